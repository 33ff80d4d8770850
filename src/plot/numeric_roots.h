// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The zeros of a continuous function on an interval where no formula gives
// them: a fine grid of the function's signs, each change of sign narrowed
// by bisection; and the points where the function touches 0 without
// changing sign, found where |f| has a local minimum on the grid and the
// minimum, narrowed by golden-section search, is 0 to within rounding.

#include <functional>
#include <vector>

namespace plot {

struct NumericRoot {
    long double x;
    bool touching;  // f keeps its sign on both sides
};

// The zeros of f in [from, to], in ascending order. An open end (f is not
// defined there: a pole, the logarithm's x = 0) is approached by a grid
// that halves its distance to the end down to 2⁻²⁰⁰ of the interval's
// length, so a zero right beside it is found and the end itself is never
// evaluated; f must be finite everywhere inside. size(x) is the magnitude
// of the terms f(x) is the difference of: where f touches 0, what is left
// of it is rounding, at most 10⁻¹² of that (plus 10⁻¹²).
using RealFunction = std::function<long double(long double)>;
std::vector<NumericRoot> numericRoots(const RealFunction& f, const RealFunction& size, long double from,
                                      long double to, bool fromOpen, bool toOpen);

}  // namespace plot
