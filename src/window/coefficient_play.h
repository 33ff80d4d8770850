// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/repeat_timer.h"
#include "window/panel.h"

#include <QObject>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace controls {
class TUpDown;
}

namespace window {

// One of a panel's values played through its whole range and back, a step
// every kStepMs, each step a click on its spinner's arrow (the box, the
// plot, the key points, a screen reader's text all follow, as after the
// pupil's click). From the value it starts at it goes up to the top of the
// range, down to the bottom and up again to where it started (from the top,
// down and back up), and stops there.
//
// While it plays, Space in the main window pauses and resumes it; Escape,
// any mouse click on the panel (its plot, a box, a spinner, the panel
// itself) and closing the main window stop it, the value left where it is.
// A click on one of the panel's spinners stops it and then steps as a click
// does. It deletes itself once stopped.
class CoefficientPlay final : public QObject {
public:
    static constexpr int kStepMs = 250;  // about 4 steps a second

    CoefficientPlay(Panel& panel, controls::TUpDown& spinner, std::unique_ptr<controls::RepeatTimer> timer);
    ~CoefficientPlay() override;

    controls::TUpDown& spinner() const { return spinner_; }
    bool paused() const { return paused_; }
    void togglePause();
    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step();

    Panel& panel_;
    controls::TUpDown& spinner_;
    std::unique_ptr<controls::RepeatTimer> timer_;
    std::vector<int> ends_;  // the values still to reach, in order
    bool paused_ = false;
    bool stopped_ = false;
};

// Starts playing the panel's value of that spinner (controls().spinners:
// the coefficients, a first, then the scale), stopping whatever the panel
// played before. Kept in the panel's state.play while it plays.
CoefficientPlay& playValue(Panel& panel, std::size_t spinner);

// For tests: what makes the timer of every play started from now on; none
// brings back Qt's timer.
void setPlayTimerMaker(std::function<std::unique_ptr<controls::RepeatTimer>()> make);

}  // namespace window
