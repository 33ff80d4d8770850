// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/accessible_text.h"

namespace controls {

class TValueBox;

// A value box with its spinner, as the one spin button a pupil works: the
// box has the focus, its name ("Парабола: коэффициент a") and its text,
// and takes the spinner's value, range and Increase and Decrease actions.
// A screen reader speaks the new value of the focused spin button when its
// value changes (the spinner tells the box's interface, see TUpDown); the
// value, range and actions are the spinner's own (AccessibleUpDown).
// Without a spinner the box is a read-only text.
class AccessibleValueBox final : public AccessibleTextBox, public QAccessibleValueInterface {
public:
    explicit AccessibleValueBox(TValueBox* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override;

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
    // The spinner's own interface, which does the work; null without one.
    QAccessibleInterface* spinner() const;
};

}  // namespace controls
