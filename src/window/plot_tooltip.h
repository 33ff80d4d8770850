// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

#include <QPoint>
#include <QString>

namespace window {

// The tooltip over a pixel of the plot: the point's coordinates in units and
// the function's value at its x, with a decimal comma and two decimals,
// "x = 1,25; y = 3,10 — на кривой y(1,25) = 2,84"; a value too large or too
// small for two decimals in short scientific form, "y(23,00) ≈ 1,0·10²³"
// (see plot::valueText), and terms that cancel give 0, not their rounding.
// Where the function is not defined, and at scale 0, where there is no
// unit, it says so in words.
QString pointText(const PlotValues& values, QPoint pixel);

// A pointer this many pixels or nearer to a key point, or to an asymptote's
// line, is taken to be at it.
inline constexpr int kKeyPointReach = 4;

// The names of what lies within reach of a pixel of the plot, one a line:
// the key points drawn at the nearest pixel holding any (several points may
// share it), else the asymptotes within reach, nearest first. Only what
// lies inside the plot counts; empty when nothing is near, and at scale 0.
QString keyPointNamesNear(const PlotValues& values, QPoint pixel);

// The plot's tooltip: the names of what is near the pointer, if anything,
// on lines above the point read off as pointText gives it.
QString plotToolTip(const PlotValues& values, QPoint pixel);

// Gives every panel's plot that tooltip, for the values its boxes show;
// while the plot is the one last saved, a line under it says where it went
// (savedText).
void attachPlotToolTips(const Panels& panels);

}  // namespace window
