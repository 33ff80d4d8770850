// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

class QMenu;

namespace window {

// Fills a plot's menu with the plot actions, for that panel of all the
// window's: "Копировать рисунок", "Сохранить рисунок…", "Печать…", then the
// key-point items. The menu is named "Парабола: меню графика", and a
// screen reader is told that name once it is open (see announce).
void fillPlotMenu(QMenu& menu, Panel& panel, const Panels& all);

// Gives each plot that menu (a right-click opens it). Opening it changes
// neither what the window shows nor where the focus is.
void attachPlotMenus(const Panels& panels);

}  // namespace window
