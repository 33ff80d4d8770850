// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Checks of a plot drawn at a device pixel ratio above 1, read from its
// device pixels alone: where its axes, ticks and curve must lie follows from
// the plot's size, scale, ratio and function, worked out here.

#include "plot/function_panel.h"

#include <QRgb>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace crisp {

// A plot's logical frame and the device pixels per logical pixel.
struct Frame {
    int width;
    int height;
    int scale;
    double ratio;

    int x0() const { return width / 2; }
    int y0() const { return height / 2; }
};

inline bool isDark(QRgb p) { return qRed(p) < 96 && qGreen(p) < 96 && qBlue(p) < 96; }
// How much of a pixel the red curve covers: 1 for red, 0 for white or black.
inline double redness(QRgb p) { return std::clamp((qRed(p) - qGreen(p)) / 255.0, 0.0, 1.0); }
inline bool touchedByCurve(QRgb p) { return qRed(p) - qGreen(p) > 16; }

// The function a family with these coefficients draws, in plain double
// arithmetic, written from the formulas a pupil sees.
inline std::function<double(double)> schoolFunction(plot::Family family, std::vector<double> k)
{
    k.resize(4, 0.0);
    const double a = k[0], b = k[1], c = k[2], d = k[3];
    switch (family) {
    case plot::Family::Cubic: return [=](double x) { return a * x * x * x + b * x * x + c * x + d; };
    case plot::Family::StraightLine: return [=](double x) { return a * x + b; };
    case plot::Family::Parabola: return [=](double x) { return a * x * x + b * x + c; };
    case plot::Family::Hyperbola: return [=](double x) { return a / x + b; };
    case plot::Family::Exponential: return [=](double x) { return std::pow(a, x) + b; };
    case plot::Family::Logarithmic: return [=](double x) { return std::log(x) / std::log(a) + b; };
    }
    return {};
}

// Where the curve begins on the plot, in units: the left edge, or for the
// logarithm (a > 1), which runs down along the y axis, the x where its
// graph leaves the bottom of the plot.
inline double firstCurveX(const Frame& f, plot::Family family, std::vector<double> k)
{
    if (family != plot::Family::Logarithmic)
        return -double(f.x0()) / f.scale;
    k.resize(2, 0.0);
    return std::pow(k[0], -double(f.height - 1 - f.y0()) / f.scale - k[1]);
}

}  // namespace crisp
