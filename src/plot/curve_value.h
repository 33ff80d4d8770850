// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/function_panel.h"

#include <optional>
#include <span>

namespace plot {

// The value the family's curve routine computes at x for these
// coefficients (a first; missing ones count as 0), as a reading: none where
// it has no finite value (the logarithm at x <= 0, an overflow), and 0 where
// terms cancel, since what is left of them then is the rounding of the
// largest, not a value.
std::optional<double> curveValueAt(Family family, std::span<const int> coefficients, double x);

// Why the family has no value at x, in words for a pupil, where x lies
// outside its domain: "при x ≤ 0 логарифм не определён", "при x = 0
// функция не определена"; null inside it.
const char* outsideDomain(Family family, double x);

}  // namespace plot
