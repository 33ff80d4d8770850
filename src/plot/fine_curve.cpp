// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/fine_curve.h"

#include "plot/curve.h"
#include "plot/extended.h"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// Sub-steps a run of x is split into when drawn at this scale and
// resolution: no sub-step wider than a device pixel, and none at all when
// the run spans less than one.
int subStepsFor(long double run, std::int32_t scale, double resolution)
{
    const long double devicePixels = std::abs(run) * std::abs(scale) * resolution;
    return static_cast<int>(std::clamp(std::ceil(devicePixels), 1.0L, 4096.0L));
}

// The point of the curve at x, in plot pixels with fractions.
struct FinePoint {
    double x;
    double y;
};

FinePoint pointAt(const PlotState& s, const FunctionPanel& panel, long double x)
{
    PlotState at = s;
    at.X = static_cast<double>(x);
    const long double y = panel.formula(at);
    return {static_cast<double>(s.X0 + s.DD * static_cast<long double>(at.X)),
            static_cast<double>(s.Y0 - s.DD * y)};
}

// A line along the curve from x = from to the vertex at s.X, through
// sub-steps about a device pixel apart.
void lineAlong(const PlotState& s, FineSurface& surface, const FunctionPanel& panel, long double from,
               double resolution)
{
    const long double run = static_cast<long double>(s.X) - from;
    const int subSteps = subStepsFor(run, s.DD, resolution);
    for (int k = 1; k < subSteps && run != 0; ++k) {
        const FinePoint between = pointAt(s, panel, from + run * k / subSteps);
        surface.lineToFine(between.x, between.y);
    }
    const FinePoint vertex = pointAt(s, panel, s.X);
    surface.lineToFine(vertex.x, vertex.y);
}

// The logarithm between 0 and 1, as traceCurve draws it: from the first
// halving of 0.1 whose vertex lies below the bottom row, up through the
// halvings and the tenths to x = 1; each part of it traced in sub-steps.
// The halvings keep the steep part near the y axis finely sampled in y.
void traceLogarithmBelowOneFinely(PlotState& s, FineSurface& surface, const FunctionPanel& panel,
                                  double resolution)
{
    constexpr int kMostHalvings = 1018;  // the last exact halving, as traceCurve
    constexpr double kTenths[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
    int halvings = 0;
    do {
        s.X = std::ldexp(0.1, -++halvings);
        computeVertex(s, panel);
    } while (s.Y1 < s.H && halvings < kMostHalvings);
    const FinePoint start = pointAt(s, panel, s.X);
    surface.moveToFine(start.x, start.y);
    long double from = s.X;
    const auto lineTo = [&](double x) {
        s.X = x;
        lineAlong(s, surface, panel, from, resolution);
        from = x;
    };
    while (--halvings > 0)
        lineTo(std::ldexp(0.1, -halvings));
    for (const double tenth : kTenths)
        lineTo(tenth);
    computeVertex(s, panel);
}

bool onOppositeSidesOfZero(double a, double b)
{
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

}  // namespace

void traceCurveFinely(PlotState& s, FineSurface& surface, const FunctionPanel& panel,
                      std::span<const std::string_view> coefficientTexts, double resolution, Color color)
{
    if (s.DD == 0)
        return;
    beginTrace(s, surface, panel, coefficientTexts, color);
    if (panel.firstX == FirstX::One) {
        traceLogarithmBelowOneFinely(s, surface, panel, resolution);  // ends on the vertex at x = 1
    } else {
        const FinePoint first = pointAt(s, panel, s.X);
        surface.moveToFine(first.x, first.y);
    }

    // The same walk as traceCurve's, so the curve starts and ends at the
    // same x; only the lines between its vertices are drawn in finer steps.
    double previousX = s.X;
    while (s.X < s.X_MAX) {
        computeVertex(s, panel);
        if (panel.poleAtZero && onOppositeSidesOfZero(previousX, s.X)) {
            const FinePoint vertex = pointAt(s, panel, s.X);
            surface.moveToFine(vertex.x, vertex.y);  // no line across the asymptote
        } else {
            lineAlong(s, surface, panel, previousX, resolution);
        }
        previousX = s.X;
        s.X = static_cast<double>(s.X + kStep);
    }
}

}  // namespace plot
