// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace controls {

class TUpDown;

// What a screen reader learns of a spinner: its name, that it is a spin
// box, and its position within its range. The value is read-only here: the
// spinner is worked with the mouse, and its box shows the same number.
class AccessibleUpDown final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleUpDown(TUpDown* spinner);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

    // Registers the interface with Qt's accessibility; safe to call often.
    static void install();

private:
    TUpDown* spinner() const;
};

}  // namespace controls
