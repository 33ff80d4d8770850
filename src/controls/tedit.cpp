// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tedit.h"

#include "controls/accessible_roles.h"

#include <QFocusEvent>

#include <utility>

namespace controls {

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The text line at the top of the box, as a system edit box has it: the
    // credit box, cut by the window's bottom edge, still shows its letters.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    installAccessibleRoles();
}

void TEdit::setText(const QString& text)
{
    writeText(text);  // also empties Qt's undo history
    textWritten();
    setCursorPosition(0);  // the view starts at the left edge
}

void TEdit::writeText(const QString& text)
{
    const bool nested = std::exchange(writing_, true);
    QLineEdit::setText(text);
    writing_ = nested;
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

}  // namespace controls
