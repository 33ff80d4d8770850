// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curve_trace.h"
#include "plot/function_panel.h"
#include "plot/key_points.h"

#include <QImage>
#include <QSize>

#include <optional>
#include <string>
#include <vector>

namespace plot {

// What a panel's plot is drawn from: its family, its image's size and the
// texts of its scale box and coefficient boxes (a first); the key points
// marked over the curve, when the panel marks them; and the earlier curves
// its trace keeps, oldest first (see CurveTrace).
struct PlotTexts {
    Family family;
    QSize size;
    std::string scale;
    std::vector<std::string> coefficients;
    std::optional<KeyPoints> marks = std::nullopt;
    std::vector<Coefficients> trace = {};
};

// The plot these values give, drawn by the engine from scratch at `ratio`
// device pixels per plot pixel (1 or more), with its device pixel ratio set
// to `ratio`. At 1 it is the bitmap itself, pixel for pixel, as 32-bit RGB;
// at any other ratio the axes and ticks are crisp lines and the curve an
// antialiased stroke through the function's values, in the same frame (see
// FineImageSurface and traceCurveFinely). A trace goes under the axes and
// the curve, its curves tinted (drawTrace, drawTraceFinely); marks, when
// asked for, are drawn over the curve as on the bitmap (drawKeyPointMarks). The drawing's own plot state is
// private: nothing shared with the window's routines changes.
//
// Throws std::invalid_argument when a box's text is not a number.
QImage drawPlotAtRatio(const PlotTexts& texts, double ratio);

}  // namespace plot
