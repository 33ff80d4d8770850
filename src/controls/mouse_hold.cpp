// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/mouse_hold.h"

#include <QApplication>
#include <QMouseEvent>

#include <utility>

namespace controls {

MouseHold::MouseHold(QWidget* control, std::function<void()> onTaken)
    : control_(control)
    , onTaken_(std::move(onTaken))
{
}

void MouseHold::begin(Qt::MouseButton button)
{
    // A second press with no release between still has filters installed; they come off before
    // window_ is overwritten.
    end();
    held_ = true;
    button_ = button;
    // Blocking, activation and hiding reach every widget of the window; being
    // unmapped only shows on the window itself, as it stops being exposed.
    control_->installEventFilter(this);
    // Null while the window has no native handle; unmapping then goes unnoticed, but the control's
    // own events still end the hold.
    window_ = control_->window()->windowHandle();
    if (window_)
        window_->installEventFilter(this);
}

void MouseHold::end()
{
    if (!held_)
        return;
    held_ = false;
    control_->removeEventFilter(this);
    if (window_)
        window_->removeEventFilter(this);
    window_ = nullptr;
}

bool MouseHold::taken()
{
    if (!held_)
        return false;
    const QWidget* popup = QApplication::activePopupWidget();
    const QWidget* grabber = QWidget::mouseGrabber();
    // A control inside the active popup, or one holding the grab itself, has lost nothing.
    if ((popup && popup != control_->window()) || (grabber && grabber != control_)) {
        lose();
        return true;
    }
    return false;
}

void MouseHold::lose()
{
    // Ended first, so the callback sees held() false and may call begin() again.
    end();
    if (onTaken_)
        onTaken_();
}

bool MouseHold::eventFilter(QObject* watched, QEvent* event)
{
    if (!held_)
        return false;
    if (watched == window_) {
        // Expose also comes when the window appears, so isExposed() tells which way it went.
        if (event->type() == QEvent::Expose && !window_->isExposed())
            lose();
        return false;
    }
    switch (event->type()) {
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        lose();
        break;
    case QEvent::MouseMove:
        // buttons() is the full set still down: with left held, pressing right too keeps the hold.
        if (!(static_cast<QMouseEvent*>(event)->buttons() & button_))
            lose();
        break;
    default:
        break;
    }
    // False lets the control handle the event as usual.
    return false;
}

}  // namespace controls
