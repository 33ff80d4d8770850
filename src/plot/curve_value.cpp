// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/curve_value.h"

#include "plot/frame.h"

#include <cmath>

namespace plot {

namespace {

// The sum of the magnitudes of the terms that make the value at state.X:
// the scale of the rounding the sum carries.
long double termsMagnitude(Family family, const PlotState& s, long double value)
{
    const long double x = s.X;
    switch (family) {
    case Family::Cubic:
        return std::abs(s.A * x * x * x) + std::abs(s.B * x * x) + std::abs(s.C * x) + std::abs(s.D);
    case Family::StraightLine: return std::abs(s.A * x) + std::abs(s.B);
    case Family::Parabola: return std::abs(s.A * x * x) + std::abs(s.B * x) + std::abs(s.C);
    case Family::Hyperbola:
    case Family::Exponential:
    case Family::Logarithmic:
        // The function's own term is the value less the constant.
        return std::abs(value - s.B) + std::abs(s.B);
    }
    return std::abs(value);
}

}  // namespace

std::optional<double> curveValueAt(Family family, std::span<const int> coefficients, double x)
{
    PlotState state;
    state.X = x;
    setCoefficients(state, coefficients);
    const long double value = functionPanel(family).formula(state);
    if (!std::isfinite(value) || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    const long double noise = 1e-15L * termsMagnitude(family, state, value);
    return std::abs(value) <= noise ? 0.0 : static_cast<double>(value);
}

const char* outsideDomain(Family family, double x)
{
    if (family == Family::Logarithmic && x <= 0)
        return "при x ≤ 0 логарифм не определён";
    if (family == Family::Hyperbola && x == 0)
        return "при x = 0 функция не определена";
    return nullptr;
}

}  // namespace plot
