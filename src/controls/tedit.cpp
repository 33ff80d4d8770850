#include "controls/tedit.h"

#include <QFocusEvent>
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

}  // namespace controls
