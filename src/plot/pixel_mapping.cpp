// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/pixel_mapping.h"

#include "plot/extended.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plot {

std::int64_t roundScaled(std::int32_t scale, double value)
{
    constexpr long double kLimit = 0x1p63L;
    const long double rounded = std::rintl(static_cast<long double>(scale) * value);
    if (std::isnan(rounded))
        return std::numeric_limits<std::int64_t>::min();  // what the x87 stores for NaN
    if (rounded >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (rounded < -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

std::int32_t pixelAt(std::int32_t origin, int direction, std::int64_t offset)
{
    // Clamping the offset first keeps the 64-bit sum from overflowing; any
    // offset this large lands at the 32-bit limit either way.
    constexpr std::int64_t kFar = std::int64_t{1} << 40;
    const std::int64_t sum = origin + direction * std::clamp(offset, -kFar, kFar);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace plot
