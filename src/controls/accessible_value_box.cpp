// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/accessible_value_box.h"

#include "controls/tupdown.h"
#include "controls/tvaluebox.h"

namespace controls {

namespace {

// Presents a TValueBox and its spinner to assistive technology as one control. Each query looks
// the spinner's interface up afresh and forwards values, range and actions to it, so no state is
// kept here. Without a spinner the value calls yield nothing, while actions and other interfaces
// fall back to the text box's. Qt reaches this code through the factory below once install() has
// registered it.
QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    // Qt asks with the class name from the meta-object, namespace included, and then with each
    // base class's name, so a subclass is served too.
    if (className == QLatin1String("controls::TValueBox"))
        if (auto* box = qobject_cast<TValueBox*>(object))
            return new AccessibleValueBox(box);
    return nullptr;
}

}  // namespace

AccessibleValueBox::AccessibleValueBox(TValueBox* box) : AccessibleTextBox(box) {}

QAccessibleInterface* AccessibleValueBox::spinner() const
{
    // The cast holds because the constructor takes nothing but a TValueBox.
    TUpDown* spinner = static_cast<TValueBox*>(widget())->spinner();
    return spinner ? QAccessible::queryAccessibleInterface(spinner) : nullptr;
}

QAccessible::Role AccessibleValueBox::role() const
{
    return spinner() ? QAccessible::SpinBox : QAccessible::EditableText;
}

void* AccessibleValueBox::interface_cast(QAccessible::InterfaceType type)
{
    // The result travels as a void pointer, so it must be converted to the value interface's own
    // subobject first; a plain this would point at the wrong base.
    if (type == QAccessible::ValueInterface && spinner())
        return static_cast<QAccessibleValueInterface*>(this);
    return AccessibleTextBox::interface_cast(type);
}

QVariant AccessibleValueBox::currentValue() const
{
    QAccessibleInterface* other = spinner();
    // An invalid QVariant stands for "no value" when there is no spinner.
    return other && other->valueInterface() ? other->valueInterface()->currentValue() : QVariant();
}

void AccessibleValueBox::setCurrentValue(const QVariant& value)
{
    if (QAccessibleInterface* other = spinner(); other && other->valueInterface())
        other->valueInterface()->setCurrentValue(value);
}

QVariant AccessibleValueBox::maximumValue() const
{
    QAccessibleInterface* other = spinner();
    return other && other->valueInterface() ? other->valueInterface()->maximumValue() : QVariant();
}

QVariant AccessibleValueBox::minimumValue() const
{
    QAccessibleInterface* other = spinner();
    return other && other->valueInterface() ? other->valueInterface()->minimumValue() : QVariant();
}

QStringList AccessibleValueBox::actionNames() const
{
    QAccessibleInterface* other = spinner();
    return other && other->actionInterface() ? other->actionInterface()->actionNames()
                                             : AccessibleTextBox::actionNames();
}

void AccessibleValueBox::doAction(const QString& actionName)
{
    QAccessibleInterface* other = spinner();
    // The same test as in actionNames(), so a listed name is carried out by the interface that
    // listed it.
    if (other && other->actionInterface())
        other->actionInterface()->doAction(actionName);
    else
        AccessibleTextBox::doAction(actionName);
}

QStringList AccessibleValueBox::keyBindingsForAction(const QString& actionName) const
{
    QAccessibleInterface* other = spinner();
    return other && other->actionInterface() ? other->actionInterface()->keyBindingsForAction(actionName)
                                             : AccessibleTextBox::keyBindingsForAction(actionName);
}

void AccessibleValueBox::install()
{
    // The initialiser of a local static runs on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace controls
