// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The whole check of a plot drawn at a ratio above 1, for the engine's
// picture and for what the window paints alike.

#include "crisp_axes.h"
#include "crisp_curve.h"

#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace crisp {

// What is wrong with a crisp plot of this function, empty when nothing is:
// both axes and every tick one line width, a whole pixel or more and no
// wider than the ratio rounded up, ticks at the exact units; the curve
// where the function lies, of an even width (within a quarter of a pixel
// in every gentle column measured).
inline QStringList plotProblems(const QImage& image, const Frame& frame, plot::Family family,
                                const std::vector<double>& coefficients)
{
    const AxisReading xAxis = readAxis(image, frame, true);
    const AxisReading yAxis = readAxis(image, frame, false);
    QStringList problems = xAxis.problems + yAxis.problems;
    const int width = xAxis.width;
    if (yAxis.width != width || xAxis.tickWidth != width || yAxis.tickWidth != width)
        problems << QStringLiteral("axes %1 and %2 wide, ticks %3 and %4")
                        .arg(width).arg(yAxis.width).arg(xAxis.tickWidth).arg(yAxis.tickWidth);
    if (width < std::max(1.0, std::floor(frame.ratio)) || width > std::ceil(frame.ratio))
        problems << QStringLiteral("axes %1 pixels wide at ratio %2").arg(width).arg(frame.ratio);
    if (xAxis.ticks == 0 || yAxis.ticks == 0)
        problems << QStringLiteral("no ticks");

    const double firstX = firstCurveX(frame, family, coefficients);
    const CurveReading curve = readCurve(image, frame, schoolFunction(family, coefficients), firstX,
                                         double(frame.x0()) / frame.scale);
    problems += curve.problems;
    if (curve.redPixels == 0)
        problems << QStringLiteral("no curve");
    if (std::abs(curve.worstWidthError) > 0.25)
        problems << QStringLiteral("curve width off by %1 over %2 columns")
                        .arg(curve.worstWidthError).arg(curve.widthColumns);
    return problems;
}

}  // namespace crisp
