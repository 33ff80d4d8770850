// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

namespace controls {

// A one-line text box with a sunken border: read-only for a value box,
// editable for a name box. Arriving by keyboard selects the whole text; a
// mouse click places the cursor instead. A read-only box still lets the text
// be selected and copied.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(const QString& text = {}, QWidget* parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

}  // namespace controls
