// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/accessible_text.h"

class QAbstractSpinBox;

namespace controls {

// Qt's spin boxes (the print dialog's copies and page numbers) as a screen
// reader meets them: a spin button with a value, a range, Increase and
// Decrease, and the text of its line edit read as every box's is (see
// LineEditText). Qt's own interface reads that text through its line edit
// interface, whose word at the end of the text never returns.
class AccessibleSpinField final : public QAccessibleWidget,
                                  public LineEditText,
                                  public QAccessibleValueInterface {
public:
    explicit AccessibleSpinField(QAbstractSpinBox* spinBox);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    using LineEditText::text;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Registers the interface for QSpinBox and QDoubleSpinBox; safe to call
    // often.
    static void install();

protected:
    QLineEdit* lineEdit() const override;

private:
    QAbstractSpinBox* spinBox() const;
};

}  // namespace controls
