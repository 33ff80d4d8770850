// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/function_panel.h"

#include <span>
#include <string>
#include <vector>

namespace plot {

// What a pupil is meant to read off a plot: zeros, intercepts, vertices,
// extrema, inflection points and asymptotes, worked out exactly from the
// integer coefficients. The texts are UTF-8 in Russian school notation:
// decimal comma, points as (x; y), a true minus sign (U+2212), fractions
// reduced and written "−1/2", radicals simplified and written
// "(−1 + √5)/2", "1 − √3", "2√3/9", long numbers grouped by thin spaces.
// A value with no closed form is a decimal to two places after "≈". A line
// names a quantity and gives it after a colon ("Вершина: (1; −1)") or is a
// sentence; items of a list are parted by semicolons, since a decimal
// comma may stand inside one. Coefficients are called by the letters of
// the panel's formula, also where the setting falls back to another family.

// Hole: a point the graph lacks, though the line it lies on runs through
// it (the hyperbola with a = 0 at x = 0); marked as an open circle.
// Common: a point the graph shares with another panel's graph drawn on the
// same plot (addCommonPoints).
enum class KeyPointKind { Zero, YIntercept, Vertex, Maximum, Minimum, Inflection, Point, Hole, Common };

struct KeyPoint {
    KeyPointKind kind;
    long double x, y;  // in units (for tooltips and markers)
    std::string name;  // "вершина (1; −1)", "нуль функции x = 2", "пересечение с осью y (0; −4)"
    // Everything the point is, kind first: a vertex on the x axis is also a
    // zero, and its name then names both.
    std::vector<KeyPointKind> kinds = {};
};

struct Asymptote {
    bool vertical;  // x = at, else y = at
    long double at;
    std::string name;  // "асимптота y = 1"
};

// A line the marks draw that is no asymptote, dash-dotted as a drawing's
// axes are: the parabola's axis of symmetry.
enum class GuideKind { AxisOfSymmetry };

struct GuideLine {
    GuideKind kind;
    bool vertical;  // x = at, else y = at
    long double at;
    std::string name;  // "ось симметрии x = 1/2"
};

struct KeyPoints {
    std::string title;               // "Парабола y = x² − 4"
    std::vector<std::string> lines;  // the key-point window's text, one statement a line
    std::vector<KeyPoint> points;    // each distinct point once (a point that is two
                                     // things at once carries both names, kind of the first)
    std::vector<Asymptote> asymptotes;
    std::vector<GuideLine> guides;   // the lines drawn that are no asymptotes
    std::string summary;             // one sentence for the whole plot
};

// coefficients as the panel's boxes hold them, a first; missing ones count
// as 0. Integers the spinners never reach are answered as well (a base of
// 0 or 1, a = 0 in any family, a zero 3⁻⁴⁰ written as that power) up to a
// magnitude of 1000; beyond it the result says only that no key points are
// worked out. Never throws.
KeyPoints keyPoints(Family family, std::span<const int> coefficients);

// The formula with the coefficients put in, as a teacher writes it on the
// board: "y = 2x² − x + 1" (no 1 before x, no "+ −", terms that are 0 left
// out), "y = 1/x + 1", "y = 2ˣ + 1", "y = log₂ x + 1", "y = lg x" for base
// 10. Missing coefficients count as 0.
std::string formulaText(Family family, std::span<const int> coefficients);

}  // namespace plot
