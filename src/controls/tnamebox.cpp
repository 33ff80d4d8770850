// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tnamebox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <cstdlib>

namespace controls {

namespace {

// Qt's own undo entries (one per character removed or put in, about 20
// bytes each) are let grow to this many before they are dropped: typing
// costs nothing extra, and no more than one paste's worth is ever kept.
constexpr qsizetype kQtHistoryBudget = 4096;

}  // namespace

TNameBox::TNameBox(const QString& text, QWidget* parent)
    : TEdit(parent)
{
    setText(text);
    connect(this, &QLineEdit::textChanged, this, &TNameBox::textEdited);
    connect(this, &QLineEdit::cursorPositionChanged, this, &TNameBox::selectionMoved);
    connect(this, &QLineEdit::selectionChanged, this, &TNameBox::selectionMoved);
}

// A text from code starts a new history, from the cursor at its start.
void TNameBox::textWritten()
{
    history_.clear();
    qtHistory_ = 0;
    shown_ = EditState{text(), 0, 0};
}

EditState TNameBox::state() const
{
    EditState now{text(), cursorPosition(), cursorPosition()};
    if (hasSelectedText())
        now.anchor = now.cursor == selectionStart() ? selectionEnd() : selectionStart();
    return now;
}

void TNameBox::restore(const EditState& state)
{
    writeText(state.text);
    if (state.anchor != state.cursor)
        setSelection(state.anchor, state.cursor - state.anchor);  // ends at the cursor
    else
        setCursorPosition(state.cursor);
    qtHistory_ = 0;
    shown_ = this->state();
}

// Every edit becomes a step of the box's own history; Qt's history is
// dropped once it may have grown past its budget.
void TNameBox::textEdited()
{
    if (writing())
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
void TNameBox::selectionMoved()
{
    if (!writing() && text() == shown_.text)
        shown_ = state();
}

// Edits from a menu or a drop reach the box outside its own events: the
// loop comes back for those. Its own events drop the history at once.
void TNameBox::queueForgettingQtHistory()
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
void TNameBox::forgetQtHistory()
{
    if (qtHistory_ <= kQtHistoryBudget || composing_ || writing())
        return;
    qtHistory_ = 0;  // first: writing the text sends the box events of its own
    restore(shown_);
}

bool TNameBox::event(QEvent* event)
{
    const bool handled = TEdit::event(event);
    forgetQtHistory();
    return handled;
}

void TNameBox::undoEdit()
{
    if (const auto previous = history_.undo(state()))
        restore(*previous);
}

void TNameBox::redoEdit()
{
    if (const auto next = history_.redo(state()))
        restore(*next);
}

void TNameBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Undo)) {
        undoEdit();
        event->accept();
    } else if (event->matches(QKeySequence::Redo)) {
        redoEdit();
        event->accept();
    } else {
        TEdit::keyPressEvent(event);
    }
}

// Qt's menu, with its Undo and Redo turned to the box's own. They are known
// by their texts: Qt names neither item.
void TNameBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString undoText = QLineEdit::tr("&Undo");
    const QString redoText = QLineEdit::tr("&Redo");
    for (QAction* action : menu->actions()) {
        const QString text = action->text().section(u'\t', 0, 0);
        if (text != undoText && text != redoText)
            continue;
        const bool undo = text == undoText;
        QObject::disconnect(action, nullptr, this, nullptr);
        connect(action, &QAction::triggered, this, undo ? &TNameBox::undoEdit : &TNameBox::redoEdit);
        action->setEnabled(undo ? history_.canUndo() : history_.canRedo());
    }
    menu->popup(event->globalPos());
    event->accept();
}

void TNameBox::inputMethodEvent(QInputMethodEvent* event)
{
    TEdit::inputMethodEvent(event);
    composing_ = !event->preeditString().isEmpty();
}

}  // namespace controls
