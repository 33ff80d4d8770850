// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/curve.h"

#include "plot/extended.h"
#include "plot/number_text.h"
#include "plot/pixel_mapping.h"

#include <stdexcept>

namespace plot {

namespace {

constexpr int kCurvePenWidth = 2;

void readCoefficients(PlotState& s, const FunctionPanel& panel,
                      std::span<const std::string_view> texts)
{
    if (texts.size() < static_cast<std::size_t>(panel.coefficientCount))
        throw std::invalid_argument("too few coefficients for the " + std::string(panel.name));
    double* const fields[] = {&s.A, &s.B, &s.C, &s.D};
    for (int i = 0; i < panel.coefficientCount; ++i)
        *fields[i] = parseReal(texts[static_cast<std::size_t>(i)]);
}

// Evaluates the formula at s.X and places the vertex.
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

void traceCurve(PlotState& s, Surface& surface, const FunctionPanel& panel,
                std::span<const std::string_view> coefficientTexts)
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
