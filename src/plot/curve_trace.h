// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/fine_curve.h"
#include "plot/function_panel.h"
#include "plot/surface.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace plot {

// A curve's coefficients as its panel's boxes hold them, a first.
using Coefficients = std::vector<int>;

// The earlier curves of one panel while it leaves a trace: kept as their
// coefficients, not as pixels, so that a plot drawn at any size or
// resolution draws them afresh. The scale is not kept: an earlier curve is
// the same function, drawn in whatever frame the plot has now.
class CurveTrace {
public:
    // At most this many earlier curves; past it the oldest leaves first.
    static constexpr std::size_t kMostCurves = 64;

    // The panel has just drawn the curve of these coefficients. The curve
    // drawn before it, when it differs, becomes the newest earlier curve;
    // a curve drawn again is no longer earlier (it is the current one) and
    // joins the trace anew when left, so each function shows once, aged by
    // when it was last drawn.
    void drawn(const Coefficients& now);

    // Forgets the earlier curves; the current one stays the one the next
    // redraw is compared with.
    void clear() { earlier_.clear(); }

    // Oldest first.
    const std::vector<Coefficients>& earlier() const { return earlier_; }

private:
    std::vector<Coefficients> earlier_;
    std::optional<Coefficients> current_;
};

// The tint of an earlier curve of `count`: the curve's red mixed towards
// white, the newest (age 0) half way (green and blue 128 of 255), older
// ones paler in even steps up to 230 for the oldest, a step at most a
// quarter of that stretch (so two or three curves still differ plainly
// and none is lost on the white). Pure red stays the current curve's
// alone, so it reads first, and the order of the family shows in how pale
// each curve is. Mixed colours rather than transparency: the bitmap is
// opaque and exact, and crossing curves do not darken each other.
Color traceTint(std::size_t age, std::size_t count);

// A plot with a trace: its family, frame and current coefficients, and the
// earlier curves, oldest first.
struct TracedPlot {
    Family family;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t scale = 0;  // pixels per unit
    std::span<const int> current;
    std::span<const Coefficients> earlier;
};

// Draws the trace on a surface that holds the plot's axes (drawAxes): the
// earlier curves in their tints, oldest first, then the axes again over
// them (without wiping) and the current curve in red, as traceCurve draws
// it. On the bitmap the current curve may have been drawn already: an
// aliased curve drawn again leaves the same pixels, so the plot is as it
// was wherever no earlier curve runs. Without earlier curves nothing is
// drawn at all.
void drawTrace(Surface& surface, const TracedPlot& plot);

// The same on a surface at `resolution` device pixels per plot pixel, the
// curves as traceCurveFinely draws them. There the current curve is
// antialiased and must be drawn once: call it between drawAxes and the
// current curve, and leave the curve to it when it draws (earlier curves).
void drawTraceFinely(FineSurface& surface, const TracedPlot& plot, double resolution);

}  // namespace plot
