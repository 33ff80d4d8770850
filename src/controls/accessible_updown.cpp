// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/accessible_updown.h"

#include "controls/tedit.h"
#include "controls/tupdown.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// Exposes a TUpDown as a spin box with a value, a range and two actions. Reads ask the spinner
// each time, so nothing here can go stale. Changes take one of two ways: a value set by the reader
// is checked, clamped and rounded before moveTo(), while Increase and Decrease click the spinner's
// arrows.
QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("controls::TUpDown"))
        if (auto* spinner = qobject_cast<TUpDown*>(object))
            return new AccessibleUpDown(spinner);
    return nullptr;
}

}  // namespace

AccessibleUpDown::AccessibleUpDown(TUpDown* spinner) : QAccessibleWidget(spinner, QAccessible::SpinBox) {}

TUpDown* AccessibleUpDown::spinner() const
{
    return static_cast<TUpDown*>(widget());
}

void* AccessibleUpDown::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleUpDown::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return QString::number(spinner()->currentValue());
    return QAccessibleWidget::text(t);
}

QVariant AccessibleUpDown::currentValue() const
{
    return spinner()->currentValue();
}

void AccessibleUpDown::setCurrentValue(const QVariant& value)
{
    bool isNumber = false;
    const double wanted = value.toDouble(&isNumber);
    // A value that is no number leaves the spinner as it was. NaN needs its own test: it converts
    // without error and would pass through the clamp unchanged.
    if (!isNumber || std::isnan(wanted))
        return;
    // Clamped here already: a huge double does not fit an int.
    const double inRange = std::clamp(wanted, double(spinner()->min()), double(spinner()->max()));
    // Rounds to the nearest whole number, halves away from zero: 2.6 becomes 3 and 2.5 also 3.
    // With a maximum of 100, a wanted 1e12 has already become 100.
    spinner()->moveTo(int(std::lround(inRange)));
}

QStringList AccessibleUpDown::actionNames() const
{
    // These two replace the base's actions, and doAction ignores any other name.
    return {increaseAction(), decreaseAction()};
}

void AccessibleUpDown::doAction(const QString& actionName)
{
    // A click rather than a moveTo(), so the action takes the same path as the arrow.
    if (actionName == increaseAction())
        spinner()->click(TUpDown::btNext);
    else if (actionName == decreaseAction())
        spinner()->click(TUpDown::btPrev);
}

// The keys that do the same in the spinner's box.
QStringList AccessibleUpDown::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == increaseAction())
        return {QStringLiteral("+")};
    if (actionName == decreaseAction())
        return {QStringLiteral("-")};
    return {};
}

QVariant AccessibleUpDown::maximumValue() const
{
    return spinner()->max();
}

QVariant AccessibleUpDown::minimumValue() const
{
    return spinner()->min();
}

void AccessibleUpDown::install()
{
    // Registered on the first call only; later calls find the static already set.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace controls
