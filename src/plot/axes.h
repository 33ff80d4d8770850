// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/plot_state.h"
#include "plot/surface.h"

#include <cstdint>
#include <string_view>

namespace plot {

// Sets the frame of a plot of the given size at the scale written in
// scaleText (pixels per unit), wipes the surface with its brush and draws
// both axes with a tick at every whole unit. The vertical axis's ticks use
// the count taken from the width, and ticks run out to N units even past
// the ends of the axes, which stop 10 pixels short of each edge.
//
// At scale 0 there is no unit to mark: the axes are drawn without ticks and
// N and I keep their values.
void drawAxes(PlotState& state, Surface& surface, std::int32_t width, std::int32_t height,
              std::string_view scaleText);

}  // namespace plot
