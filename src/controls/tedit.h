// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/edit_history.h"

#include <QLineEdit>

namespace controls {

// A one-line text box with a sunken border: read-only for a value box,
// editable for a name box. Arriving by keyboard selects the whole text with
// the view at its start; a mouse click places the cursor instead. A
// read-only box still lets the text be selected and copied.
//
// A value box shows its whole number from the first character: where the
// number is wider than the box's text area, the box gives up its inner
// margins and then condenses its font horizontally for that value alone.
//
// A name box keeps at most maxLength() (32,767) characters and its own
// bounded undo history (see EditHistory): Qt's line edit keeps an undo
// entry per character typed or pasted and never drops one, so its history
// is emptied whenever it has grown, and undo and redo are the box's own.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(const QString& text = {}, QWidget* parent = nullptr);

    // Writes the text and shows it from its first character. Hides
    // QLineEdit::setText, which leaves the view at the text's end.
    void setText(const QString& text);

    // The name box's undo and redo, as its keys and context menu do them.
    void undoEdit();
    void redoEdit();
    bool canUndoEdit() const { return history_.canUndo(); }
    bool canRedoEdit() const { return history_.canRedo(); }
    const EditHistory& editHistory() const { return history_; }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    EditState state() const;
    void restore(const EditState& state);
    void textEdited();
    void selectionMoved();
    void forgetQtHistory();
    void queueForgettingQtHistory();
    void fitWholeText();

    EditHistory history_;
    EditState shown_;           // the state before the next edit
    qsizetype qtHistory_ = 0;   // entries Qt's own history may hold, at most
    bool writing_ = false;      // a write from code, not an edit
    bool fitting_ = false;
    bool composing_ = false;    // an input method's composition is open
    bool forgetQueued_ = false;
    int stretch_ = 0;           // the condensed font's stretch; 0: the inherited font
};

}  // namespace controls
