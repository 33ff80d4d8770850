// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/repeat_timer.h"

#include "controls/guarded_call.h"

namespace controls {

QtRepeatTimer::QtRepeatTimer()
{
    timer_.setSingleShot(true);
    // Intervals go down to 100 ms; a coarse timer could be 5 % off.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Taken out first: the call usually starts the timer again.
        auto onTimeout = std::move(onTimeout_);
        onTimeout_ = nullptr;
        if (onTimeout)
            guardedCall(onTimeout);  // called from Qt's timer dispatch
    });
}

void QtRepeatTimer::start(int intervalMs, std::function<void()> onTimeout)
{
    onTimeout_ = std::move(onTimeout);
    timer_.start(intervalMs);
}

void QtRepeatTimer::stop()
{
    timer_.stop();
    onTimeout_ = nullptr;
}

}  // namespace controls
