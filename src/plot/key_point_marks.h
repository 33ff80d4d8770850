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

// Where a value in units falls in the frame, placed as the curve places its
// vertices: the scaled value rounded to the nearest pixel, ties to even.
std::int32_t columnOf(const PlotState& frame, long double x);
std::int32_t rowOf(const PlotState& frame, long double y);

// Whether a pixel lies on the plot's bitmap.
bool insidePlot(const PlotState& frame, std::int32_t column, std::int32_t row);

// Marks the key points that fall inside the plot with dots and its
// asymptotes with dashed lines, over the curve already drawn, in the frame
// drawAxes set. At scale 0 there are no units to place them by, and nothing
// is drawn. Leaves the pen in the marks' colour at width 1.
void drawKeyPointMarks(const PlotState& frame, Surface& surface, const KeyPoints& points);

}  // namespace plot
