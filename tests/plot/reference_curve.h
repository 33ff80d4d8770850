// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/function_panel.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

// The curve a family must trace, worked out from the definitions alone, to
// hold the engine against: written independently of it, so a slip in the
// engine's arithmetic does not hide behind the same slip here.
//
// - x starts at -(X0 / DD) (the logarithm at 1) and advances by the extended
//   value nearest 0.1 until it is no longer below X0 / DD; x and y are
//   stored as doubles, every expression is evaluated in extended precision;
// - a vertex lies at X0 + round(DD x), Y0 - round(DD y), the exact product
//   rounded half to even, and one beyond the 32-bit range at its limit;
// - the hyperbola's pen is lifted where x has changed sign since the last
//   vertex, so no line joins the branches.
namespace reference {

using Real = long double;
static_assert(std::numeric_limits<Real>::digits == 64, "the reference needs the 64-bit mantissa");

// Mantissa 0xCCCCCCCCCCCCCCCD, exponent -67: the extended value nearest 0.1.
inline constexpr Real kTenth = 0xCCCCCCCCCCCCCCCDp-67L;

struct Vertex {
    bool penDown;  // false: moved to, true: a line drawn to it
    std::int32_t column;
    std::int32_t row;
    double x;
    double y;
};

// y at x, each family's expression in the order it is written.
inline Real y(plot::Family family, Real x, const std::array<double, 4>& k)
{
    const Real a = k[0], b = k[1], c = k[2], d = k[3];
    switch (family) {
    case plot::Family::Cubic: return ((x * a) * x) * x + (x * b) * x + x * c + d;
    case plot::Family::StraightLine: return x * a + b;
    case plot::Family::Parabola: return (x * a) * x + x * b + c;
    case plot::Family::Hyperbola: return a / x + b;
    case plot::Family::Exponential: return std::exp(std::log(a) * x) + b;
    case plot::Family::Logarithmic: return std::log(x) / std::log(a) + b;
    }
    return std::numeric_limits<Real>::quiet_NaN();
}

// origin + direction * round(scale * v); the product of an integer below
// 2^11 and a double fits the 64-bit mantissa, so it is exact here.
inline std::int32_t pixel(int origin, int direction, int scale, double v)
{
    const Real product = Real(scale) * v;
    Real rounded = std::floor(product);
    const Real rest = product - rounded;
    if (rest > 0.5L || (rest == 0.5L && std::fmod(rounded, 2.0L) != 0))
        rounded += 1;
    const Real at = origin + direction * rounded;
    constexpr Real kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr Real kHighest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(at < kLowest ? kLowest : at > kHighest ? kHighest : at);
}

// The opening move, then every vertex of the loop.
inline std::vector<Vertex> curve(plot::Family family, int width, int height, int scale,
                                 const std::array<double, 4>& coefficients)
{
    const int x0 = width / 2;
    const int y0 = height / 2;
    const Real halfWidth = Real(x0) / scale;
    const double xMax = double(halfWidth);
    double x = family == plot::Family::Logarithmic ? 1.0 : double(-halfWidth);

    auto vertexAt = [&](bool penDown) {
        const double v = double(y(family, x, coefficients));
        return Vertex{penDown, pixel(x0, +1, scale, x), pixel(y0, -1, scale, v), x, v};
    };
    std::vector<Vertex> result{vertexAt(false)};
    double previous = x;
    while (x < xMax) {
        const bool acrossThePole = family == plot::Family::Hyperbola && previous * x < 0;
        result.push_back(vertexAt(!acrossThePole));
        previous = x;
        x = double(x + kTenth);
    }
    return result;
}

}  // namespace reference
