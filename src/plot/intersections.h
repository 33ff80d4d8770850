// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The common points of two panels' functions inside a plot, for drawing
// one panel's curve over another's plot and listing where they meet. The
// texts are in the notation of the key points (key_points.h): exact where
// school algebra gives the points (two lines, a line or a parabola with a
// parabola, a hyperbola with either, a cubic with a line or a parabola by
// its rational zeros, an exponential or a logarithm with a constant), else
// decimals to two places after "≈".

#include "plot/exact.h"
#include "plot/function_panel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plot {

// A function as its panel shows it: the family and the coefficients from
// the boxes, a first (missing ones count as 0).
struct PanelFunction {
    Family family;
    std::vector<int> coefficients;
};

// The part of the plane the plot shows, in units: x from the left edge to
// the right one, y from the bottom edge to the top one, ends included.
struct PlotRange {
    long double left, right, bottom, top;
};

// ±(width/2)/scale across and ±(height/2)/scale up and down, as the axes
// place the origin at (width/2; height/2). At scale 0 there are no units:
// the range is the origin alone.
PlotRange plotRange(std::int32_t width, std::int32_t height, std::int32_t scale);

// Crossing: the curves pass through each other. Touching: they meet
// without crossing (a double zero of the difference, a tangent line).
enum class CommonPointKind { Crossing, Touching };

struct CommonPoint {
    CommonPointKind kind;
    long double x, y;  // in units, for marks and the tooltip
    // Whether the text gives the point in closed form ("(1 − √3; 4 − 2√3)",
    // "(log₂ 3; 5)"), or only as decimals found numerically ("≈ (−0,77; 0,59)").
    bool exact;
    // The exact coordinates where they are a fraction or a square root of
    // one; empty for the others (y is exact also beside a point found
    // numerically when one function is a constant).
    std::optional<exact::Surd> exactX, exactY;
    // "(−1; 1)", "(1 − √3; 4 − 2√3) ≈ (−0,73; 0,54)", "(log₂ 3; 5) ≈ (1,58; 5)",
    // "≈ (−0,77; 0,59)"
    std::string text;
    std::string name;  // for the tooltip: "точка пересечения (−1; 1)", "точка касания (1; 1)"
};

// CommonPoints: one or more inside the plot. NoneInside: the curves do
// not meet inside the plot. Coincide: one function, the same graph (the
// hyperbola y = 5 beside the line y = 5 lacks only the point at x = 0, as
// the lines say). Undefined: one of them is nowhere defined (a base of 0).
enum class Relation { CommonPoints, NoneInside, Coincide, Undefined };

struct Intersections {
    Relation relation;
    std::vector<CommonPoint> points;  // inside the plot, in ascending x
    std::string heading;              // "Точки пересечения с графиком y = x + 2"
    // Under the heading, for the key-point window: one point a line,
    // "(−1; 1)", "(1; 1) — точка касания"; or one statement, "Графики
    // совпадают", "Внутри рисунка общих точек нет".
    std::vector<std::string> lines;
    // One sentence for a screen reader: "Точки пересечения с графиком
    // y = x + 2: (−1; 1); (2; 4)".
    std::string summary;
};

// The common points of own (the plot's panel) and other inside range.
// Never throws; points found numerically are every crossing inside the
// range that a grid of 4096 steps across it separates, and every touching
// point where the difference comes within rounding of 0.
Intersections intersections(const PanelFunction& own, const PanelFunction& other, const PlotRange& range);

}  // namespace plot
