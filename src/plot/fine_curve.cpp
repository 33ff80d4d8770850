// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/fine_curve.h"

#include "plot/extended.h"
#include "plot/number_text.h"
#include "plot/pixel_mapping.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace plot {

namespace {

constexpr int kCurvePenWidth = 2;

// Sub-steps a 0.1 step is split into when drawn at this scale and
// resolution: no sub-step wider than a device pixel, and none at all when
// the step spans less than one.
int subStepsPerStep(std::int32_t scale, double resolution)
{
    const double devicePixels = 0.1 * std::abs(scale) * resolution;
    return std::clamp(static_cast<int>(std::ceil(devicePixels)), 1, 4096);
}

void readCoefficients(PlotState& s, const FunctionPanel& panel, std::span<const std::string_view> texts)
{
    if (texts.size() < static_cast<std::size_t>(panel.coefficientCount))
        throw std::invalid_argument("too few coefficients for the " + std::string(panel.name));
    double* const fields[] = {&s.A, &s.B, &s.C, &s.D};
    for (int i = 0; i < panel.coefficientCount; ++i)
        *fields[i] = parseReal(texts[static_cast<std::size_t>(i)]);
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

// The vertex traceCurve places at s.X, rounded to pixels as it does.
void computeVertex(PlotState& s, const FunctionPanel& panel)
{
    s.Y = static_cast<double>(panel.formula(s));
    s.X1 = pixelAt(s.X0, +1, roundScaled(s.DD, s.X));
    s.Y1 = pixelAt(s.Y0, -1, roundScaled(s.DD, s.Y));
}

bool onOppositeSidesOfZero(double a, double b)
{
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

}  // namespace

void traceCurveFinely(PlotState& s, FineSurface& surface, const FunctionPanel& panel,
                      std::span<const std::string_view> coefficientTexts, double resolution)
{
    if (s.DD == 0)
        return;
    surface.setPenColor(kRed);
    readCoefficients(s, panel, coefficientTexts);

    const long double halfWidth = static_cast<long double>(s.X0) / s.DD;
    s.X = panel.firstX == FirstX::One ? 1.0 : static_cast<double>(-halfWidth);
    s.X_MAX = static_cast<double>(halfWidth);

    computeVertex(s, panel);
    surface.setPenWidth(kCurvePenWidth);
    const FinePoint first = pointAt(s, panel, s.X);
    surface.moveToFine(first.x, first.y);

    // The same walk as traceCurve's, so the curve starts and ends at the
    // same x; only the lines between its vertices are drawn in finer steps.
    const int subSteps = subStepsPerStep(s.DD, resolution);
    double previousX = s.X;
    while (s.X < s.X_MAX) {
        computeVertex(s, panel);
        const FinePoint vertex = pointAt(s, panel, s.X);
        if (panel.poleAtZero && onOppositeSidesOfZero(previousX, s.X)) {
            surface.moveToFine(vertex.x, vertex.y);  // no line across the asymptote
        } else {
            const long double from = previousX;
            const long double run = static_cast<long double>(s.X) - from;
            for (int k = 1; k < subSteps && run != 0; ++k) {
                const FinePoint between = pointAt(s, panel, from + run * k / subSteps);
                surface.lineToFine(between.x, between.y);
            }
            surface.lineToFine(vertex.x, vertex.y);
        }
        previousX = s.X;
        s.X = static_cast<double>(s.X + kStep);
    }
}

}  // namespace plot
