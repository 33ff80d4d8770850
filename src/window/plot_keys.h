// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

class QWidget;

namespace window {

// Makes the plot menu's items work from the keyboard, on the panel that
// holds the focus: each item's keys anywhere in the main window (a control
// outside the panels, the credit line, beeps), and the Menu key or
// Shift+F10 on a control without a menu of its own (the track bar), which
// opens its panel's plot menu. A box keeps its own menu.
void attachPlotKeys(QWidget& mainWindow, const Panels& panels);

}  // namespace window
