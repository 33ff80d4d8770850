// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/plot_state.h"

#include <cstdint>
#include <span>

namespace plot {

// The frame of a plot of this size at this scale, as the axes routine sets
// it: the origin at the middle of the image (W div 2, H div 2), DD pixels a
// unit on both axes. Only W, H, X0, Y0 and DD are written: N and I belong
// to the drawing of the ticks.
void setFrame(PlotState& state, std::int32_t width, std::int32_t height, std::int32_t scale);

// A fresh state holding only that frame: for whatever places points on a
// plot without drawing it (the tooltip, the worksheet figure, the marks).
PlotState frameFor(std::int32_t width, std::int32_t height, std::int32_t scale);

// Puts a family's coefficients, a first, into A, B, C and D (at most four);
// the fields after the last one given keep their values, as the curve
// routines leave a coefficient their family does not read.
void setCoefficients(PlotState& state, std::span<const double> coefficients);
void setCoefficients(PlotState& state, std::span<const int> coefficients);

}  // namespace plot
