// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

namespace controls {

// What the window's one-line text boxes share: a sunken border, the text
// line at the top, a text written from code shown from its first
// character. Arriving by keyboard selects the whole text with the view at
// its start; a mouse click places the cursor instead. The two kinds are
// TValueBox (a spinner's read-only number) and TNameBox (editable text).
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    // Writes the text and shows it from its first character. Hides
    // QLineEdit::setText, which leaves the view at the text's end.
    void setText(const QString& text);

protected:
    explicit TEdit(QWidget* parent);

    // After setText has written its text, before the view goes back to the
    // text's start.
    virtual void textWritten() {}

    // QLineEdit::setText, marked as a write from code (see writing()).
    void writeText(const QString& text);
    // True while a text from code is being written: the box's signals then
    // tell of no edit.
    bool writing() const { return writing_; }

    void focusInEvent(QFocusEvent* event) override;

private:
    bool writing_ = false;
};

}  // namespace controls
