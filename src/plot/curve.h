// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/function_panel.h"
#include "plot/plot_state.h"
#include "plot/surface.h"

#include <span>
#include <string_view>

namespace plot {

// Traces the family's curve in red over the frame that drawAxes has just
// set, as a polyline through vertices 0.1 unit apart from the first x up to
// the last accumulated x still below the right edge. coefficientTexts holds
// the texts of the panel's coefficient boxes, a first (at least
// panel.coefficientCount of them); coefficients the family does not read
// keep their values in the state.
//
// At scale 0 the frame has no units and nothing is traced or read.
void traceCurve(PlotState& state, Surface& surface, const FunctionPanel& panel,
                std::span<const std::string_view> coefficientTexts);

}  // namespace plot
