// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/function_panel.h"
#include "plot/plot_state.h"
#include "plot/surface.h"

#include <span>
#include <string_view>

namespace plot {

// Traces the family's curve in `color` (red, the panel's own curve, unless
// told otherwise) over the frame that drawAxes has just set, as a polyline through vertices 0.1 unit apart from the first x up to
// the last accumulated x still below the right edge. coefficientTexts holds
// the texts of the panel's coefficient boxes, a first (at least
// panel.coefficientCount of them); coefficients the family does not read
// keep their values in the state.
//
// At scale 0 the frame has no units and nothing is traced or read.
void traceCurve(PlotState& state, Surface& surface, const FunctionPanel& panel,
                std::span<const std::string_view> coefficientTexts, Color color = kRed);

// The start both traces share (traceCurve, traceCurveFinely): the pen in
// the curve's colour and two pixels wide, the coefficients read into the state, X at the first
// x and X_MAX at the right edge, and the first vertex placed. Call only at
// a scale other than 0. Throws std::invalid_argument for a text that is not
// a number, as traceCurve does.
void beginTrace(PlotState& state, Surface& surface, const FunctionPanel& panel,
                std::span<const std::string_view> coefficientTexts, Color color = kRed);

// Evaluates the family's formula at state.X into Y and places the vertex:
// X1 and Y1, the nearest pixel, ties to even.
void computeVertex(PlotState& state, const FunctionPanel& panel);

}  // namespace plot
