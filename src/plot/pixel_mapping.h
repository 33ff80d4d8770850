// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace plot {

// round(scale * v): the product of an integer scale and a stored double is
// formed in x87 extended precision, where it is exact for any scale below
// 2^11, and rounded to the nearest integer with ties to even. Results beyond
// the 64-bit range saturate instead of faulting.
std::int64_t roundScaled(std::int32_t scale, double value);

// origin + offset (direction +1) or origin - offset (direction -1),
// saturated to the 32-bit range, so a far-away vertex keeps its direction.
std::int32_t pixelAt(std::int32_t origin, int direction, std::int64_t offset);

}  // namespace plot
