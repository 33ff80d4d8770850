// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Another panel's curve drawn on a plot under the plot's own, for comparing
// two functions on one plane: the other function traced in this plot's
// frame (its size and scale), in a colour of its own.

#include "plot/fine_curve.h"
#include "plot/function_panel.h"
#include "plot/plot_state.h"
#include "plot/surface.h"

#include <vector>

namespace plot {

struct ComparedCurve {
    Family family;
    std::vector<int> coefficients;  // as the other panel's boxes hold them, a first; missing ones count as 0
    Color color;
};

// Traces the curve over the frame drawAxes set, as traceCurve traces a
// panel's own (the same vertices, the same pen width, the same gap at the
// hyperbola's pole), in its colour. The frame is read, not changed: the
// trace runs on a copy of it. Nothing at scale 0.
void traceComparedCurve(const PlotState& frame, Surface& surface, const ComparedCurve& curve);

// The same for a surface finer than the bitmap, as traceCurveFinely traces.
void traceComparedCurveFinely(const PlotState& frame, FineSurface& surface, const ComparedCurve& curve,
                              double resolution);

}  // namespace plot
