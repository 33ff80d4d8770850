// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/accessible_spin_field.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

namespace controls {

namespace {

// Presents a spin box as one control: LineEditText reads its inner line edit, while value, range
// and step come from the spin box itself. These go through Qt properties because QAbstractSpinBox
// has no value accessors of its own, so one class serves both whole and fractional boxes.
// LineEditText uses lineEdit() without a null check, so makeInterface turns down a spin box whose
// line edit can't be found by name.
QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("QSpinBox") && className != QLatin1String("QDoubleSpinBox"))
        return nullptr;
    auto* spinBox = qobject_cast<QAbstractSpinBox*>(object);
    if (!spinBox || !spinBox->findChild<QLineEdit*>(QStringLiteral("qt_spinbox_lineedit")))
        return nullptr;
    return new AccessibleSpinField(spinBox);
}

}  // namespace

AccessibleSpinField::AccessibleSpinField(QAbstractSpinBox* spinBox) : QAccessibleWidget(spinBox, QAccessible::SpinBox) {}

QAbstractSpinBox* AccessibleSpinField::spinBox() const
{
    return static_cast<QAbstractSpinBox*>(widget());
}

// The spin box's own line edit, which it keeps for its whole life.
QLineEdit* AccessibleSpinField::lineEdit() const
{
    return spinBox()->findChild<QLineEdit*>(QStringLiteral("qt_spinbox_lineedit"));
}

void* AccessibleSpinField::interface_cast(QAccessible::InterfaceType type)
{
    // Each interface is a separate base at its own address, so the pointer must be cast to that
    // base before it becomes a void*.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleSpinField::text(QAccessible::Text t) const
{
    // The text as shown, with any prefix and suffix; currentValue() gives the bare number.
    if (t == QAccessible::Value)
        return spinBox()->text();
    return QAccessibleWidget::text(t);
}

QVariant AccessibleSpinField::currentValue() const
{
    return spinBox()->property("value");
}

// The spin box keeps the value within its range.
void AccessibleSpinField::setCurrentValue(const QVariant& value)
{
    spinBox()->setProperty("value", value);
}

QVariant AccessibleSpinField::maximumValue() const
{
    return spinBox()->property("maximum");
}

QVariant AccessibleSpinField::minimumValue() const
{
    return spinBox()->property("minimum");
}

QVariant AccessibleSpinField::minimumStepSize() const
{
    return spinBox()->property("singleStep");
}

QStringList AccessibleSpinField::actionNames() const
{
    // The base's actions stay on offer, and doAction hands back to the base whatever is not a
    // step.
    return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
}

void AccessibleSpinField::doAction(const QString& actionName)
{
    // Moves by singleStep, as the arrows do, and stops at the end of the range unless the box
    // wraps.
    if (actionName == increaseAction())
        spinBox()->stepUp();
    else if (actionName == decreaseAction())
        spinBox()->stepDown();
    else
        QAccessibleWidget::doAction(actionName);
}

void AccessibleSpinField::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace controls
