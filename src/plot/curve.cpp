// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/curve.h"

#include "plot/extended.h"
#include "plot/frame.h"
#include "plot/number_text.h"
#include "plot/pixel_mapping.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace plot {

namespace {

constexpr int kCurvePenWidth = 2;

void readCoefficients(PlotState& s, const FunctionPanel& panel,
                      std::span<const std::string_view> texts)
{
    if (texts.size() < static_cast<std::size_t>(panel.coefficientCount))
        throw std::invalid_argument("too few coefficients for the " + std::string(panel.name));
    std::array<double, 4> values{};
    for (int i = 0; i < panel.coefficientCount; ++i)
        values[std::size_t(i)] = parseReal(texts[static_cast<std::size_t>(i)]);
    setCoefficients(s, std::span<const double>(values).first(std::size_t(panel.coefficientCount)));
}

// The logarithm between 0 and 1, which falls along the y axis towards
// minus infinity: one polyline from below the plot up to the vertex at
// x = 1, where the trace proper begins. Its x values are the halvings
// 0.1/2, 0.1/4, ... of the double 0.1, from the first whose vertex lies
// below the bottom row up, then the doubles nearest 0.1 to 0.9.
void traceLogarithmBelowOne(PlotState& s, Surface& surface, const FunctionPanel& panel)
{
    // The halvings stay exact while they are normal doubles: 0.1 is about
    // 1.6 * 2^-4, so that holds down to 0.1 / 2^1018. A base that does not
    // make the curve fall towards x = 0 never gets below the plot; its
    // polyline stops at the last exact halving.
    constexpr int kMostHalvings = 1018;
    constexpr double kTenths[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};

    int halvings = 0;
    do {
        s.X = std::ldexp(0.1, -++halvings);
        computeVertex(s, panel);
    } while (s.Y1 < s.H && halvings < kMostHalvings);
    surface.moveTo(s.X1, s.Y1);
    while (--halvings > 0) {
        s.X = std::ldexp(0.1, -halvings);
        computeVertex(s, panel);
        surface.lineTo(s.X1, s.Y1);
    }
    for (const double tenth : kTenths) {
        s.X = tenth;
        computeVertex(s, panel);
        surface.lineTo(s.X1, s.Y1);
    }
    s.X = 1.0;
    computeVertex(s, panel);
    surface.lineTo(s.X1, s.Y1);
}

bool onOppositeSidesOfZero(double a, double b)
{
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

}  // namespace

void computeVertex(PlotState& s, const FunctionPanel& panel)
{
    s.Y = static_cast<double>(panel.formula(s));
    s.X1 = pixelAt(s.X0, +1, roundScaled(s.DD, s.X));
    s.Y1 = pixelAt(s.Y0, -1, roundScaled(s.DD, s.Y));
}

void beginTrace(PlotState& s, Surface& surface, const FunctionPanel& panel,
                std::span<const std::string_view> coefficientTexts, Color color)
{
    surface.setPenColor(color);
    readCoefficients(s, panel, coefficientTexts);

    const long double halfWidth = static_cast<long double>(s.X0) / s.DD;
    s.X = panel.firstX == FirstX::One ? 1.0 : static_cast<double>(-halfWidth);
    s.X_MAX = static_cast<double>(halfWidth);

    computeVertex(s, panel);
    surface.setPenWidth(kCurvePenWidth);
}

void traceCurve(PlotState& s, Surface& surface, const FunctionPanel& panel,
                std::span<const std::string_view> coefficientTexts, Color color)
{
    if (s.DD == 0)
        return;
    beginTrace(s, surface, panel, coefficientTexts, color);
    if (panel.firstX == FirstX::One)
        traceLogarithmBelowOne(s, surface, panel);  // ends on the vertex at x = 1
    surface.moveTo(s.X1, s.Y1);

    double previousX = s.X;
    while (s.X < s.X_MAX) {
        computeVertex(s, panel);
        if (panel.poleAtZero && onOppositeSidesOfZero(previousX, s.X))
            surface.moveTo(s.X1, s.Y1);  // no line across the asymptote
        else
            surface.lineTo(s.X1, s.Y1);
        previousX = s.X;
        s.X = static_cast<double>(s.X + kStep);
    }
}

}  // namespace plot
