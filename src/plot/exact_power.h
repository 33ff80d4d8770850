// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Powers and logarithms that school algebra gives exactly: 2⁻³ = 1/8,
// 8^(2/3) = 4, log₈ 4 = 2/3, log₁₂₈ 2 = 1/7.

#include "plot/exact.h"

#include <cstdint>
#include <optional>

namespace plot::exact {

// n^p for p >= 0, or nothing when the result leaves 62 bits.
std::optional<std::int64_t> power(std::int64_t n, std::int64_t p);

// n = root^exponent with the largest such exponent (n >= 2): 64 = 2⁶,
// 12 = 12¹.
struct PerfectPower {
    std::int64_t root;
    std::int64_t exponent;
};
PerfectPower perfectPower(std::int64_t n);

// The exponent e with base^e = x when it is rational (base >= 2, x > 0):
// both are then powers of one number, and so is x's numerator and its
// denominator. Nothing when the logarithm is irrational.
std::optional<Rational> rationalLogarithm(std::int64_t base, Rational x);

// base^x (base >= 1) when it is a fraction or a square root of one:
// 2⁻³ = 1/8, 8^(2/3) = 4, 2^(1/2) = √2, 2^(−1/2) = √2/2, 12^(1/2) = 2√3.
// Nothing for a root of a higher order (2^(1/3)) or past 62 bits.
std::optional<Surd> exactPower(std::int64_t base, Rational x);

}  // namespace plot::exact
