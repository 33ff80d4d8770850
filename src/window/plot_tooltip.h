// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/key_points.h"
#include "window/panel.h"

#include <QPoint>
#include <QPointF>
#include <QString>

namespace window {

// The tooltip over a pixel of the plot: the point's coordinates in units and
// the function's value at its x, with a decimal comma and two decimals,
// "x = 1,25; y = 3,10 — на кривой y(1,25) = 2,84"; a value too large or too
// small for two decimals in short scientific form, "y(23,00) ≈ 1,0·10²³"
// (see plot::valueText), and terms that cancel give 0, not their rounding.
// Where the function is not defined, and at scale 0, where there is no
// unit, it says so in words.
QString pointText(const PlotValues& values, QPointF pixel);

// A pointer this many pixels or nearer to a key point, or to an asymptote's
// line, is taken to be at it.
inline constexpr int kKeyPointReach = 4;

// Where a plot draws a point given in units: on the nearest whole pixel, as
// the panel's bitmap marks it, or exactly, as a picture drawn larger than
// the frame does (the large view, where a frame's pixel is several).
enum class Placing { WholePixels, Exact };

// The names of what lies within reach of a pixel of the plot, one a line:
// the key points drawn at the nearest pixel holding any (several points may
// share it), else the asymptotes within reach, nearest first. Only what
// lies inside the plot counts; empty when nothing is near, and at scale 0.
// The pixel and the reach are in the frame's pixels, fractions of one for
// a picture drawn larger.
QString keyPointNamesNear(const PlotValues& values, QPointF pixel, double reach = kKeyPointReach,
                          Placing placing = Placing::WholePixels);
// The same among these key points (the plot's own with the common points of
// a comparison, shownKeyPoints).
QString keyPointNamesNear(const PlotValues& values, QPointF pixel, const plot::KeyPoints& points,
                          double reach = kKeyPointReach, Placing placing = Placing::WholePixels);

// The plot's tooltip: the names of what is near the pointer, if anything,
// on lines above the point read off as pointText gives it.
QString plotToolTip(const PlotValues& values, QPointF pixel, double reach = kKeyPointReach,
                    Placing placing = Placing::WholePixels);
QString plotToolTip(const PlotValues& values, QPointF pixel, const plot::KeyPoints& points,
                    double reach = kKeyPointReach, Placing placing = Placing::WholePixels);

// Gives every panel's plot that tooltip, for the values its boxes show and
// the key points the plot shows (the common points of its last redraw too);
// while the plot is the one last saved, a line under it says where it went
// (savedText).
void attachPlotToolTips(const Panels& panels);

}  // namespace window
