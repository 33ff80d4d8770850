// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

struct PlotPanel;
class TForm1;

// The panel's plot drawn again by the engine with the values its boxes show
// now, at `ratio` device pixels per plot pixel (1 or more), its device pixel
// ratio set to `ratio`: at 1 the bitmap pixel for pixel, above it crisp axes
// and ticks and a smooth curve in the same frame. For a scaled screen, and
// for pictures larger than the bitmap (2× and 4× for slides); `marked` adds
// the key points' marks, as the bitmap has them while the panel marks them.
// Throws std::invalid_argument when a box holds no number.
QImage renderPlot(const PlotPanel& panel, qreal ratio, bool marked = false);

// Lets every plot image of the window show its plot at the screen's
// resolution when the screen is scaled; at a ratio of 1 nothing changes.
void attachCrispPlots(TForm1& form);
