// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace controls {

// What a screen reader reads of a one-line box, for every QLineEdit of the
// program: ours and those in Qt's dialogs (the save dialog's file name, the
// print dialog's fields). Qt 6.4's own answer to "the word at the end of
// the text" never returns, freezing the program; and it reports text
// attributes as empty runs, after which Orca drops the text's last
// character. Here every piece of text is found in one pass (see
// text_segments.h), and the attributes run over the whole text.
class LineEditText : public QAccessibleTextInterface {
public:
    // The text a reader gets: the box's text, or a star for each character
    // of a password.
    QString shownText() const;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    virtual QLineEdit* lineEdit() const = 0;

private:
    int offsetFor(int offset) const;
};

// A line edit as an editable text. Edits from a reader go through the box
// as typing does (its length limit, its undo); a read-only box takes none.
class AccessibleTextBox : public QAccessibleWidget,
                          public LineEditText,
                          public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextBox(QLineEdit* box, QAccessible::Role role = QAccessible::EditableText);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;

    using LineEditText::text;  // the text interface's text(start, end)

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

    // Registers the interface for every QLineEdit; safe to call often.
    static void install();

protected:
    QLineEdit* lineEdit() const override;
};

}  // namespace controls
