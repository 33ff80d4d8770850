// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

class QWidget;

namespace window {

// The panel's first control in the window's tab order that Tab would
// stop at (shown, enabled, taking the focus by Tab); null for none.
QWidget* firstTabStop(const QWidget& mainWindow, const Panel& panel);

// The panel after (or before) the one holding the focus, in the window's
// tab order and round from the last to the first; from a control outside
// the panels (the credit line), the first (or the last). Null without
// panels.
Panel* neighbourPanel(const QWidget& mainWindow, const Panels& panels, const QWidget* focus, bool forward);

// F6 and Shift+F6 in the main window move the focus to the first tab stop
// of the next and the previous panel, as Tab would arrive there: the
// order Tab walks stays as it is.
void attachPanelNavigation(QWidget& mainWindow, const Panels& panels);

}  // namespace window
