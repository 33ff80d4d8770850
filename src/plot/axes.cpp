// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/axes.h"

#include "plot/frame.h"
#include "plot/number_text.h"

namespace plot {

namespace {

// Sets up a plot's frame, wipes the surface and draws the two axes with their unit ticks. The
// frame is written into the shared state first, because the lines, the tick spacing and the tick
// count are read back from it. The loop's counters live in that state too, so they outlast the
// call.
constexpr std::int32_t kAxisMargin = 10;
constexpr std::int32_t kTickHalf = 3;

void line(Surface& surface, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    surface.moveTo(x0, y0);
    surface.lineTo(x1, y1);
}

}  // namespace

void drawAxes(PlotState& s, Surface& surface, std::int32_t width, std::int32_t height,
              std::string_view scaleText)
{
    surface.setPenColor(kBlack);
    setFrame(s, width, height, parseInteger(scaleText));
    surface.clear();
    surface.setPenWidth(1);
    line(surface, s.X0, kAxisMargin, s.X0, s.H - kAxisMargin);
    line(surface, kAxisMargin, s.Y0, s.W - kAxisMargin, s.Y0);

    // Has to come before the division by DD below.
    if (s.DD == 0)
        return;
    // Whole units only: X0 = 200 at DD = 30 gives N = 6, so the last ticks lie 180 pixels from the
    // origin.
    s.N = s.X0 / s.DD;
    for (s.I = 0; s.I <= s.N; ++s.I) {
        const std::int32_t offset = s.I * s.DD;
        line(surface, s.X0 + offset, s.Y0 - kTickHalf, s.X0 + offset, s.Y0 + kTickHalf);
        line(surface, s.X0 - offset, s.Y0 - kTickHalf, s.X0 - offset, s.Y0 + kTickHalf);
        line(surface, s.X0 - kTickHalf, s.Y0 + offset, s.X0 + kTickHalf, s.Y0 + offset);
        line(surface, s.X0 - kTickHalf, s.Y0 - offset, s.X0 + kTickHalf, s.Y0 - offset);
    }
}

}  // namespace plot
