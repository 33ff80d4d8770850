// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

class QWidget;

namespace window {

// Gives the main window and its panels every feature beyond the form's own:
// the plots' menus, keys and tooltips, their key-point marks and windows,
// their names for screen readers, what a screen reader is told after a
// step or a save, F6 between the panels, their crisp drawing on a scaled
// screen and the large view for the board. Call once, before the plots are
// first drawn.
void attachFeatures(QWidget& mainWindow, const Panels& panels);

}  // namespace window
