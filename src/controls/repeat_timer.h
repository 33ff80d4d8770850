// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>

#include <functional>

namespace controls {

// A single-shot timer for auto-repeating buttons. Kept behind an interface so
// that tests can drive time themselves instead of sleeping.
class RepeatTimer {
public:
    virtual ~RepeatTimer() = default;

    // Calls onTimeout once, intervalMs from now; replaces any pending call.
    virtual void start(int intervalMs, std::function<void()> onTimeout) = 0;
    virtual void stop() = 0;
};

// The real thing: a QTimer on the GUI thread.
class QtRepeatTimer final : public RepeatTimer {
public:
    QtRepeatTimer();

    void start(int intervalMs, std::function<void()> onTimeout) override;
    void stop() override;

private:
    QTimer timer_;
    std::function<void()> onTimeout_;
};

}  // namespace controls
