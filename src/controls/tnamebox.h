// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/edit_history.h"
#include "controls/tedit.h"

namespace controls {

// An editable box: a function's name, the credit line. It keeps at most
// maxLength() (32,767) characters and its own bounded undo history (see
// EditHistory): Qt's line edit keeps an undo entry per character typed or
// pasted and never drops one, so its history is emptied whenever it has
// grown, and undo and redo are the box's own, by keys and context menu.
class TNameBox : public TEdit {
    Q_OBJECT
public:
    explicit TNameBox(const QString& text = {}, QWidget* parent = nullptr);

    void undoEdit();
    void redoEdit();
    bool canUndoEdit() const { return history_.canUndo(); }

protected:
    void textWritten() override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    EditState state() const;
    void restore(const EditState& state);
    void textEdited();
    void selectionMoved();
    void forgetQtHistory();
    void queueForgettingQtHistory();

    EditHistory history_;
    EditState shown_;           // the state before the next edit
    qsizetype qtHistory_ = 0;   // entries Qt's own history may hold, at most
    bool composing_ = false;    // an input method's composition is open
    bool forgetQueued_ = false;
};

}  // namespace controls
