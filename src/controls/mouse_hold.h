// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace controls {

// Watches a control while a mouse button is held down on it (an arrow held
// to repeat, a thumb dragged, a channel held to page) and tells it when
// something has taken the mouse away. The release it waits for then goes
// elsewhere or nowhere, so waiting for it would repeat or drag on for ever:
// a modal box opens (the error box of the control's own redraw too), a popup
// opens, another widget grabs the mouse, the window loses activation, is
// hidden or is unmapped, or a mouse event shows the button no longer down.
class MouseHold final : public QObject {
public:
    // onTaken runs once the hold has ended because the mouse was taken.
    MouseHold(QWidget* control, std::function<void()> onTaken);

    void begin(Qt::MouseButton button);  // the press
    void end();                          // the release, or the control let go itself
    bool held() const { return held_; }

    // Ends the hold, and says so, when the mouse has been taken in a way that
    // sends the control no event (a popup, another widget's grab): for
    // controls to check before each repeat.
    bool taken();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lose();

    QWidget* control_;
    std::function<void()> onTaken_;
    QPointer<QWindow> window_;
    Qt::MouseButton button_ = Qt::NoButton;
    bool held_ = false;
};

}  // namespace controls
