// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace controls {

class TUpDown;

// What a screen reader learns of a spinner and how it works one: its name,
// that it is a spin box, its value within its range, and the Increase and
// Decrease actions, which click its arrows. Setting the value moves it
// there as clicks would, clamped to the range.
class AccessibleUpDown final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleUpDown(TUpDown* spinner);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // Registers the interface with Qt's accessibility; safe to call often.
    static void install();

private:
    TUpDown* spinner() const;
};

}  // namespace controls
