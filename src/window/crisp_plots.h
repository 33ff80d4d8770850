// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

#include <QImage>

#include <vector>

namespace window {

// The plot of these values drawn again by the engine at `ratio` device
// pixels per plot pixel (1 or more), its device pixel ratio set to `ratio`:
// at 1 the bitmap pixel for pixel, above it crisp axes and ticks and a
// smooth curve in the same frame. For a scaled screen, and for pictures
// larger than the bitmap (2× and 4× for slides); `marked` adds the key
// points' marks, as the bitmap has them while the panel marks them, and
// `trace` the earlier curves under the curve (the panel's
// state.trace.earlier()), as the bitmap has them while it leaves a trace.
QImage renderPlot(const PlotValues& values, qreal ratio, bool marked = false,
                  const std::vector<plot::Coefficients>& trace = {});

// Lets every plot show its plot at the screen's resolution when the screen
// is scaled; at a ratio of 1 nothing changes.
void attachCrispPlots(const Panels& panels);

}  // namespace window
