// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <limits>

namespace plot {

// The curves are traced in x87 extended precision: the step, every
// expression and every scaled product rely on its 64-bit mantissa.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended type");
static_assert(std::numeric_limits<long double>::is_iec559);

// The extended value nearest 0.1 (mantissa 0xCCCCCCCCCCCCCCCD), which is not
// the double nearest 0.1: x advances by this and is then stored as a double.
inline constexpr long double kStep = 0.1L;

}  // namespace plot
