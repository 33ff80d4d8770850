// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/function_panel.h"
#include "plot/plot_state.h"
#include "plot/surface.h"

#include <span>
#include <string_view>

namespace plot {

// A surface that also takes points between pixels, in the same pixel
// coordinates as Surface: a plot drawn at a finer resolution than its
// bitmap. moveToFine and lineToFine share the current position with moveTo
// and lineTo; a fine line is drawn with the pen's width, in plot pixels,
// centred on the line through its end points.
class FineSurface : public Surface {
public:
    virtual void moveToFine(double x, double y) = 0;
    virtual void lineToFine(double x, double y) = 0;
};

// The curve traceCurve draws, traced for a surface with `resolution` device
// pixels per plot pixel: the same frame, the same first and last x, the same
// lines left out (across the hyperbola's pole), but each vertex placed where
// the function's value falls rather than on the nearest pixel, and each 0.1
// step divided into sub-steps of about one device pixel across, evaluated
// with the family's formula. The state ends as traceCurve leaves it. The
// colour is red unless told otherwise, as traceCurve's.
//
// At scale 0 the frame has no units and nothing is traced or read.
void traceCurveFinely(PlotState& state, FineSurface& surface, const FunctionPanel& panel,
                      std::span<const std::string_view> coefficientTexts, double resolution,
                      Color color = kRed);

}  // namespace plot
