// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

#include <QString>

namespace window {

// What a screen reader says of a plot: the panel's name, the function with
// its values and the scale, "Парабола: y = x² − 4, масштаб 20".
QString plotName(const QString& panelName, const PlotValues& values);

// The plot's description: the sentence that sums up its key points, then,
// while the plot is the one saved, where it went ("Сохранено в …").
QString plotDescription(const plot::KeyPoints& points, const PanelState& state);

// Names and describes the plot after the values the panel's boxes show
// now, for a change that is no redraw (the plot saved). A box that holds no
// number leaves them as they were.
void renewPlotSpeech(Panel& panel);

// Names each plot and its formula picture after the values their panel
// shows, at every redraw of the panel; the plot's description is
// plotDescription.
void attachPlotSpeech(const Panels& panels);

}  // namespace window
