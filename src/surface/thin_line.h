// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace plot {

// Calls visit(x, y) for each pixel a width-1 line paints on a bitmap of the
// given size, in order from the start: the start pixel and every pixel up
// to, but not including, the end pixel, whichever way the line runs. The
// walk steps along the major axis; the minor offset at step t is
// round(t * minorRun / length) with halves rounded up. Only the steps whose
// major coordinate lies on the bitmap are walked, so the cost is bounded by
// the bitmap's size however far away the end points are.
//
// The bitmap and its vector copies share this walk, so a thin line covers
// exactly the same pixels in both.
template <typename Visit>
void forEachThinLinePixel(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, int width,
                          int height, Visit&& visit)
{
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t length = std::max(std::llabs(dx), std::llabs(dy));
    if (length == 0)
        return;

    const std::int64_t major0 = xMajor ? x0 : y0;
    const std::int64_t minor0 = xMajor ? y0 : x0;
    const int majorSign = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const int minorSign = minorDelta >= 0 ? 1 : -1;
    const std::int64_t minorRun = std::llabs(minorDelta);
    const std::int64_t majorSize = xMajor ? width : height;
    const std::int64_t minorSize = xMajor ? height : width;

    std::int64_t first = 0;
    std::int64_t last = length - 1;
    if (majorSign > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorSize - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorSize - 1));
        last = std::min(last, major0);
    }
    if (first > last)
        return;

    // The offset is kept as quotient and remainder of
    // (2 t minorRun + length) / (2 length), exact for any 32-bit end points.
    // A line that starts on the bitmap, as nearly all do, needs no 128-bit
    // division (a call into the run-time library).
    const std::int64_t denominator = 2 * length;
    std::int64_t quotient = 0;
    std::int64_t remainder = 0;
    if (first < (std::int64_t{1} << 28)) {
        const std::int64_t numerator = 2 * first * minorRun + length;  // below 2^63: minorRun < 2^33
        quotient = numerator / denominator;
        remainder = numerator % denominator;
    } else {
        const __int128 numerator = static_cast<__int128>(2 * first) * minorRun + length;
        quotient = static_cast<std::int64_t>(numerator / denominator);
        remainder = static_cast<std::int64_t>(numerator % denominator);
    }

    for (std::int64_t t = first; t <= last; ++t) {
        const std::int64_t minor = minor0 + minorSign * quotient;
        if (minor >= 0 && minor < minorSize) {
            const std::int64_t major = major0 + majorSign * t;
            visit(static_cast<int>(xMajor ? major : minor), static_cast<int>(xMajor ? minor : major));
        }
        remainder += 2 * minorRun;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++quotient;
        }
    }
}

}  // namespace plot
