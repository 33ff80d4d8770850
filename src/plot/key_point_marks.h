// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/key_points.h"
#include "plot/plot_state.h"
#include "plot/surface.h"

#include <cstdint>

namespace plot {

// The marks' colour, a dark blue that reads as secondary beside the red
// curve and the black axes (0xBBGGRR; it fits a 16-bit bitmap exactly).
inline constexpr Color kMarkColor = 0x9C4121;

// A dot is a disc of this radius around the point's pixel: 5 pixels across.
inline constexpr std::int32_t kMarkDotRadius = 2;

// An asymptote is dashed across the whole plot: this many pixels drawn, then
// kAsymptoteGap left, starting at the plot's top or left edge.
inline constexpr std::int32_t kAsymptoteDash = 4;
inline constexpr std::int32_t kAsymptoteGap = 3;

// An axis of symmetry is dash-dotted, as a drawing marks its axes, so that
// it is not taken for an asymptote: a dash, a gap, a dot, a gap.
inline constexpr std::int32_t kAxisDash = 7;
inline constexpr std::int32_t kAxisGap = 2;

// Where a value in units falls in the frame, placed as the curve places its
// vertices: the scaled value rounded to the nearest pixel, ties to even.
std::int32_t columnOf(const PlotState& frame, long double x);
std::int32_t rowOf(const PlotState& frame, long double y);

// Whether a pixel lies on the plot's bitmap.
bool insidePlot(const PlotState& frame, std::int32_t column, std::int32_t row);

// Marks the key points that fall inside the plot with dots (a hole with an
// open circle, white inside, radius kMarkDotRadius + 1), its asymptotes with
// dashed lines and its other lines (the axis of symmetry) dash-dotted, over
// the curve already drawn, in the frame drawAxes set. A line whose pixels
// would fall on an axis (x = 0, y = 0) is drawn beside it, one pixel to the
// right or above, where it stays visible on white instead of vanishing into
// the black axis: to the right and above, as the logarithm lies right of
// its asymptote and the exponential above its own. At scale 0 there are no
// units to place them by, and nothing is drawn. Leaves the pen in the
// marks' colour at width 1.
void drawKeyPointMarks(const PlotState& frame, Surface& surface, const KeyPoints& points);

}  // namespace plot
