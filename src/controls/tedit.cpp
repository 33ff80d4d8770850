// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tedit.h"

#include "controls/value_fit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cstdlib>

namespace controls {

namespace {

// Qt's own undo entries (one per character removed or put in, about 20
// bytes each) are let grow to this many before they are dropped: typing
// costs nothing extra, and no more than one paste's worth is ever kept.
constexpr qsizetype kQtHistoryBudget = 4096;

}  // namespace

TEdit::TEdit(const QString& text, QWidget* parent)
    : QLineEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The text line at the top of the box, as a system edit box has it: the
    // credit box, cut by the window's bottom edge, still shows its letters.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setText(text);
    connect(this, &QLineEdit::textChanged, this, &TEdit::textEdited);
    connect(this, &QLineEdit::cursorPositionChanged, this, &TEdit::selectionMoved);
    connect(this, &QLineEdit::selectionChanged, this, &TEdit::selectionMoved);
}

void TEdit::setText(const QString& text)
{
    writing_ = true;
    QLineEdit::setText(text);  // also empties Qt's undo history
    writing_ = false;
    history_.clear();
    qtHistory_ = 0;
    fitWholeText();
    setCursorPosition(0);  // the view starts at the left edge
    shown_ = state();
}

EditState TEdit::state() const
{
    EditState now{text(), cursorPosition(), cursorPosition()};
    if (hasSelectedText())
        now.anchor = now.cursor == selectionStart() ? selectionEnd() : selectionStart();
    return now;
}

void TEdit::restore(const EditState& state)
{
    writing_ = true;
    QLineEdit::setText(state.text);
    writing_ = false;
    if (state.anchor != state.cursor)
        setSelection(state.anchor, state.cursor - state.anchor);  // ends at the cursor
    else
        setCursorPosition(state.cursor);
    qtHistory_ = 0;
    shown_ = this->state();
}

// Every edit of a name box becomes a step of its own history; Qt's history
// is dropped once it may have grown past its budget.
void TEdit::textEdited()
{
    if (writing_ || isReadOnly())
        return;
    const EditState after = state();
    const qsizetype selected = std::abs(shown_.anchor - shown_.cursor);
    const qsizetype removed = std::max(selected, shown_.text.size() - after.text.size());
    const qsizetype inserted = after.text.size() - shown_.text.size() + removed;
    qtHistory_ += removed + inserted + 2;  // and a separator or two
    history_.record(shown_, after);
    shown_ = after;
    if (qtHistory_ > kQtHistoryBudget)
        queueForgettingQtHistory();
}

// Moving the cursor or the selection changes what an undo goes back to.
void TEdit::selectionMoved()
{
    if (!writing_ && text() == shown_.text)
        shown_ = state();
}

// Edits from a menu or a drop reach the box outside its own events: the
// loop comes back for those. Its own events drop the history at once.
void TEdit::queueForgettingQtHistory()
{
    if (forgetQueued_)
        return;
    forgetQueued_ = true;
    QMetaObject::invokeMethod(this, [this] {
        forgetQueued_ = false;
        forgetQtHistory();
    }, Qt::QueuedConnection);
}

// Writing the same text again is the one way Qt offers to empty its undo
// history; what the pupil sees stays as it was.
void TEdit::forgetQtHistory()
{
    if (qtHistory_ <= kQtHistoryBudget || composing_ || writing_ || isReadOnly())
        return;
    qtHistory_ = 0;  // first: writing the text sends the box events of its own
    restore(shown_);
}

bool TEdit::event(QEvent* event)
{
    const bool handled = QLineEdit::event(event);
    forgetQtHistory();
    return handled;
}

void TEdit::undoEdit()
{
    if (isReadOnly())
        return;
    if (const auto previous = history_.undo(state()))
        restore(*previous);
}

void TEdit::redoEdit()
{
    if (isReadOnly())
        return;
    if (const auto next = history_.redo(state()))
        restore(*next);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && event->matches(QKeySequence::Undo)) {
        undoEdit();
        event->accept();
    } else if (!isReadOnly() && event->matches(QKeySequence::Redo)) {
        redoEdit();
        event->accept();
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

// Qt's menu, with its Undo and Redo turned to the box's own. They are known
// by their texts: Qt names neither item.
void TEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString undoText = QLineEdit::tr("&Undo");
    const QString redoText = QLineEdit::tr("&Redo");
    for (QAction* action : menu->actions()) {
        const QString text = action->text().section(u'\t', 0, 0);
        if (isReadOnly() || (text != undoText && text != redoText))
            continue;
        const bool undo = text == undoText;
        QObject::disconnect(action, nullptr, this, nullptr);
        connect(action, &QAction::triggered, this, undo ? &TEdit::undoEdit : &TEdit::redoEdit);
        action->setEnabled(undo ? canUndoEdit() : canRedoEdit());
    }
    menu->popup(event->globalPos());
    event->accept();
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Qt selects only for Tab, Backtab and shortcuts. A popup closing gives
    // the focus back without the box having been left, so it keeps its
    // selection too. The selection runs backwards, so the cursor, and with
    // it the view, stands at the text's start.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) {
        const int length = int(text().size());
        setSelection(length, -length);
    }
}

// QLineEdit still offers itself to input methods when read-only, and takes
// what they commit: a value box must refuse that text like any other.
QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled && isReadOnly())
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void TEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    QLineEdit::inputMethodEvent(event);
    composing_ = !event->preeditString().isEmpty();
}

void TEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange) {
        history_.clear();
        shown_ = state();
    }
    if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::StyleChange)
        fitWholeText();
}

void TEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fitWholeText();
}

// A value box's number must show whole (see fitWhole); a name box's text
// scrolls instead.
void TEdit::fitWholeText()
{
    if (fitting_)
        return;
    fitting_ = true;
    ValueFit fit;
    if (isReadOnly()) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
        fit = fitWhole(text(), font(), contents.width());
    }
    setTextMargins(-fit.leftInset, 0, -fit.rightInset, 0);
    if (fit.stretch != stretch_) {
        stretch_ = fit.stretch;
        QFont condensed;  // sets nothing but the stretch: the rest is inherited
        if (stretch_)
            condensed.setStretch(stretch_);
        setFont(condensed);
    }
    fitting_ = false;
}

}  // namespace controls
