// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Two functions on one plane: a panel's plot shows another panel's current
// curve under its own red one, in the other panel's colour, and the points
// the two graphs share join the plot's key points (listed, marked, named
// by the tooltip, spoken). The plot follows the other panel live.

#include "plot/compared_curve.h"
#include "plot/key_points.h"
#include "window/crisp_plots.h"
#include "window/panel.h"

#include <QColor>

#include <optional>
#include <vector>

namespace window {

// Chooses the panel whose curve the plot shows under its own (none: the
// plot as it is without comparing), and redraws the plot.
void setComparison(Panel& panel, Panel* with);

// Works out the panel's comparison for a redraw with these values, once a
// redraw (Panel::drawn calls it before the listeners hear): the other
// panel's curve as its boxes show it now, in its colour (comparedColor),
// and the common points inside this plot. Nothing while the panel compares
// with none, or a box of the other panel holds no number.
void compareAnew(Panel& panel, const PlotValues& values);

// The key points of the panel's plot for these values: its own, and while
// it is compared, the common points of its last redraw (addCommonPoints).
plot::KeyPoints shownKeyPoints(const Panel& panel, const PlotValues& values);

// What a picture of the panel's plot shows over and under its curve as the
// plot now shows it: its trace, the compared curve, and while the panel
// marks, the marks with the common points.
PlotLayers plotLayersOf(const Panel& panel);

// The same for values other than the panel's last redraw (a picture taken
// earlier, a plot of another size): the common points are worked out for
// the plot these values give.
PlotLayers plotLayersFor(const PlotValues& values, bool marked, const std::optional<plot::ComparedCurve>& compared,
                         const std::vector<plot::Coefficients>& trace);

// The colour a panel's curve is drawn in on another panel's white plot:
// the panel's own colour where it stands out from white by 3:1 or more
// (what a line of a drawing needs to be seen), else the lightest darker
// shade of it that does (its red, green and blue scaled down alike, so its
// hue stays): the straight line's yellow, the parabola's green and the
// exponential's orange would hardly show on white.
plot::Color comparedColor(const QColor& panelColor);

// Draws each compared curve under its plot's curve, and redraws the plots
// compared with a panel when that panel redraws (one step: a plot that
// follows another does not pass its redraw on, so two panels compared with
// each other redraw once each).
void attachComparisons(const Panels& panels);

}  // namespace window
