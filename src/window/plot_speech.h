// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

#include <QString>

namespace window {

// What a screen reader says of a plot: the panel's name, the function with
// its values and the scale, "Парабола: y = x² − 4, масштаб 20".
QString plotName(const QString& panelName, const PlotValues& values);

// Names each plot and its formula picture after the values their panel
// shows, at every redraw of the panel; the plot's description is the
// sentence that sums up its key points.
void attachPlotSpeech(const Panels& panels);

}  // namespace window
