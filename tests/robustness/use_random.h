// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>
#include <vector>

// The one source of chance for a random-use stream. mt19937_64's output is
// fixed by the C++ standard, and the bounded draws below are our own, so a
// seed gives the same stream with any standard library.
class UseRandom {
public:
    explicit UseRandom(std::uint64_t seed) : engine_(seed) {}

    // 0 .. n-1; n must be positive.
    int below(int n) { return int(engine_() % std::uint64_t(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    int sign() { return chance(50) ? 1 : -1; }

    template <typename T>
    const T& pick(const std::vector<T>& items) { return items[std::size_t(below(int(items.size())))]; }

    // An index drawn with the given relative weights.
    int weighted(const std::vector<int>& weights)
    {
        int total = 0;
        for (int w : weights)
            total += w;
        int draw = below(total);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (draw < weights[i])
                return int(i);
            draw -= weights[i];
        }
        return int(weights.size()) - 1;
    }

private:
    std::mt19937_64 engine_;
};
