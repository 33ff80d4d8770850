// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/repeat_timer.h"

#include <functional>
#include <utility>

// A spinner's repeat timer on time that only moves when the test says so.
class ManualTime final : public controls::RepeatTimer {
public:
    void start(int intervalMs, std::function<void()> onTimeout) override
    {
        due_ = now_ + intervalMs;
        onTimeout_ = std::move(onTimeout);
    }
    void stop() override { onTimeout_ = nullptr; }

    int now() const { return now_; }

    // Fires every timeout due up to ms, in order, then stops the clock at ms.
    void advanceTo(int ms)
    {
        while (onTimeout_ && due_ <= ms) {
            now_ = due_;
            auto onTimeout = std::move(onTimeout_);
            onTimeout_ = nullptr;
            onTimeout();
        }
        now_ = ms;
    }

private:
    int now_ = 0;
    int due_ = 0;
    std::function<void()> onTimeout_;
};
