// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "unit1.h"
#include "window/picture_saving.h"

#include <QKeySequence>

#include <optional>

class QWidget;

// The keys of the plot menu's items, the same in every panel. None is a key
// a box uses: Ctrl+C in a box still copies its text.
QKeySequence copyPlotKeys();   // Ctrl+Shift+C
QKeySequence savePlotKeys();   // Ctrl+S
QKeySequence printPlotKeys();  // Ctrl+P

// The panel a control belongs to, by its plot; none for a control outside
// the six panels (the credit line) or for none at all.
std::optional<PlotPanel> panelOf(TForm1& form, const QWidget* control);

// Makes the plot menu's items work from the keyboard, on the panel that
// holds the focus: the three keys and the key-point window's
// (keyPointKeys) anywhere in the window, and the Menu key
// or Shift+F10 on a control without a menu of its own (the track bar),
// which opens its panel's plot menu. A box keeps its own menu.
void attachPlotKeys(TForm1& form);
