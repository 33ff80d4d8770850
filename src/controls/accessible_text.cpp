// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/accessible_text.h"

#include "controls/text_segments.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace controls {

namespace {

// Turns a QLineEdit into text that a screen reader can walk by character, word, sentence or line,
// and edit. LineEditText does the reading and reaches its box only through lineEdit(), so a text
// box and a spin box can share it; AccessibleTextBox adds state, names and edits. Offsets count
// characters of shownText(), while cursor and selection come from the box itself. The two fit
// together because a password is shown with exactly as many stars as it has characters.
TextUnit unitOf(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary: return TextUnit::Character;
    case QAccessible::WordBoundary: return TextUnit::Word;
    case QAccessible::SentenceBoundary: return TextUnit::Sentence;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary: break;
    }
    // A box holds one line, so paragraph, line and no boundary all use the same unit.
    return TextUnit::Line;
}

// Both offsets are written even when there is no piece, which a negative start marks; the text is
// then empty. For "one two" and a piece from 4 to 7 the result is "two", with offsets 4 and 7.
QString cut(const QString& text, const TextPiece& piece, int* startOffset, int* endOffset)
{
    *startOffset = piece.start;
    *endOffset = piece.end;
    return piece.start < 0 ? QString() : text.mid(piece.start, piece.end - piece.start);
}

// Matching the name QLineEdit also covers its subclasses, since Qt climbs to that name when
// nothing answers for a more derived one.
QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLineEdit"))
        return nullptr;
    auto* box = qobject_cast<QLineEdit*>(object);
    // A spin box's own line edit is read through the spin box, as Qt has it.
    if (!box || box->objectName() == QLatin1String("qt_spinbox_lineedit"))
        return nullptr;
    return new AccessibleTextBox(box);
}

}  // namespace

// Every read of the text goes through here, so a password never leaves as plain text: "abc" is
// given as "***", also while a PasswordEchoOnEdit box is being edited. NoEcho gives nothing, not
// even the length.
QString LineEditText::shownText() const
{
    const QLineEdit* box = lineEdit();
    switch (box->echoMode()) {
    case QLineEdit::Normal: return box->text();
    case QLineEdit::NoEcho: return QString();
    case QLineEdit::Password:
    case QLineEdit::PasswordEchoOnEdit: break;
    }
    return QString(box->text().size(), u'*');
}

// -1 stands for the text's length, -2 for the cursor.
int LineEditText::offsetFor(int offset) const
{
    if (offset == -1)
        return characterCount();
    if (offset == -2)
        return cursorPosition();
    return offset;
}

// With nothing selected, or an index other than 0, both offsets are the cursor's, which makes an
// empty range.
void LineEditText::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const QLineEdit* box = lineEdit();
    if (selectionIndex != 0 || !box->hasSelectedText()) {
        *startOffset = *endOffset = box->cursorPosition();
        return;
    }
    *startOffset = box->selectionStart();
    *endOffset = box->selectionEnd();
}

int LineEditText::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

// A line edit holds a single selection, so adding one replaces the one before.
void LineEditText::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditText::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        lineEdit()->deselect();
}

// QLineEdit takes a start and a signed length. An end before the start therefore selects
// backwards: 5 to 2 becomes start 5, length -3, and leaves the cursor at 2.
void LineEditText::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int length = characterCount();
    const int start = std::clamp(startOffset, 0, length);
    lineEdit()->setSelection(start, std::clamp(endOffset, 0, length) - start);
}

int LineEditText::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void LineEditText::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

QString LineEditText::text(int startOffset, int endOffset) const
{
    const QString shown = shownText();
    const int start = std::clamp(startOffset, 0, int(shown.size()));
    // The end is held at or after the start, as a negative length would make mid() run to the end
    // of the text. Asking for 5 to 2 gives an empty string.
    const int end = std::clamp(endOffset, start, int(shown.size()));
    return shown.mid(start, end - start);
}

QString LineEditText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const
{
    // One copy of the text serves both the search and the cut, so the offsets fit the string
    // returned.
    const QString shown = shownText();
    return cut(shown, pieceBefore(shown, offsetFor(offset), unitOf(boundaryType)), startOffset, endOffset);
}

QString LineEditText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const
{
    const QString shown = shownText();
    return cut(shown, pieceAfter(shown, offsetFor(offset), unitOf(boundaryType)), startOffset, endOffset);
}

QString LineEditText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                   int* startOffset, int* endOffset) const
{
    const QString shown = shownText();
    return cut(shown, pieceAt(shown, offsetFor(offset), unitOf(boundaryType)), startOffset, endOffset);
}

int LineEditText::characterCount() const
{
    return int(shownText().size());
}

// From the cursor, whose place on screen the box tells, by the widths of
// the characters between.
QRect LineEditText::characterRect(int offset) const
{
    const QLineEdit* box = lineEdit();
    const QString shown = shownText();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    const QFontMetrics metrics(box->font());
    const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int cursorAt = std::clamp(box->cursorPosition(), 0, int(shown.size()));
    // The box tells only where its cursor is, so the character is placed by the difference of two
    // prefix widths. With the cursor at x 30 after 3 characters of 8 pixels each, offset 5 lies at
    // 30 + 40 - 24 = 46.
    const int x = cursor.x() + metrics.horizontalAdvance(shown.left(offset))
                  - metrics.horizontalAdvance(shown.left(cursorAt));
    // At least one pixel wide, so that a character without an advance still has a place.
    const int width = std::max(1, metrics.horizontalAdvance(shown.mid(offset, 1)));
    return QRect(box->mapToGlobal(QPoint(x, cursor.y())), QSize(width, metrics.height()));
}

int LineEditText::offsetAtPoint(const QPoint& point) const
{
    QLineEdit* box = lineEdit();
    return box->cursorPositionAt(box->mapFromGlobal(point));
}

// The start is set last, so the cursor stays there.
void LineEditText::scrollToSubstring(int startIndex, int endIndex)
{
    setCursorPosition(endIndex);
    setCursorPosition(startIndex);
}

// The boxes have one look for all their text: one run over the whole of it,
// which a reader would otherwise cut short at the offset it asked.
QString LineEditText::attributes(int offset, int* startOffset, int* endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

AccessibleTextBox::AccessibleTextBox(QLineEdit* box, QAccessible::Role role) : QAccessibleWidget(box, role) {}

QLineEdit* AccessibleTextBox::lineEdit() const
{
    return static_cast<QLineEdit*>(widget());
}

// A reader gets the edit interface only through this cast; without it the box could be read but
// not edited.
void* AccessibleTextBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleTextBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (lineEdit()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    // Any echo mode but Normal counts, in step with what shownText() hides.
    state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

QString AccessibleTextBox::text(QAccessible::Text t) const
{
    QString said;
    if (t == QAccessible::Value)
        said = shownText();
    if (said.isEmpty())
        said = QAccessibleWidget::text(t);
    // The placeholder is the last resort, so a description set on the widget wins over it.
    if (said.isEmpty() && t == QAccessible::Description)
        said = lineEdit()->placeholderText();
    return said;
}

void AccessibleTextBox::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // Goes through replaceText(), so a read-only or disabled box refuses a new value too.
    replaceText(0, characterCount(), text);
}

void AccessibleTextBox::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

// An empty range drops any selection and moves the cursor to the offset, so the text goes in there
// and nothing is overwritten.
void AccessibleTextBox::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

// As typing over a selection: the box's length limit, validator and undo
// apply.
void AccessibleTextBox::replaceText(int startOffset, int endOffset, const QString& text)
{
    QLineEdit* box = lineEdit();
    // insert() called from code does not heed read-only, so the refusal has to be made here.
    if (box->isReadOnly() || !box->isEnabled())
        return;
    const int length = int(box->text().size());
    const int start = std::clamp(startOffset, 0, length);
    // A reversed range shrinks to an insertion at its start: 5 to 2 becomes 5 to 5.
    const int end = std::clamp(endOffset, start, length);
    box->setSelection(start, end - start);
    box->insert(text);
}

void AccessibleTextBox::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace controls
