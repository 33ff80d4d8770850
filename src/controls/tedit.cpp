// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tedit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <limits>

namespace controls {

TEdit::TEdit(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A name box takes text of any length, not just Qt's default 32767.
    setMaxLength(std::numeric_limits<int>::max());
    // Until it is entered, a text longer than the box shows from its start.
    setCursorPosition(0);
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Qt selects only for Tab, Backtab and shortcuts. A popup closing gives
    // the focus back without the box having been left, so it keeps its
    // selection too.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
        selectAll();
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
}

}  // namespace controls
