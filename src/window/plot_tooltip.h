// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/key_points.h"
#include "plot/plot_state.h"
#include "window/plot_texts.h"

#include <QPoint>
#include <QString>

// The key points of the function a panel's values set.
plot::KeyPoints keyPointsOf(const PlotValues& values);

// One sentence for the whole plot: "Парабола y = x² − 4: ветви вверх,
// вершина (0; −4), …", for whoever cannot see the plot.
QString plotSummary(const PlotValues& values);

// The text of the key-point window: the title, a blank line, then one
// statement a line.
QString keyPointListText(const plot::KeyPoints& points);

// The frame the axes routine sets for these values: the origin at the
// middle of the image, DD pixels a unit.
plot::PlotState plotFrame(const PlotValues& values);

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
