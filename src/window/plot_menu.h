// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "unit1.h"
#include "window/picture_saving.h"

#include <QString>

#include <vector>

class QWidget;

// The six panels whose plots can be taken out of the window, in its order.
std::vector<PlotPanel> plotPanels(TForm1& form);

// Gives each plot image its context menu ("Копировать рисунок",
// "Сохранить рисунок…", "Печать…", then the key-point items) and the tooltip
// that reads a point off its plot and names a key point near it. Neither
// changes what the window shows or where the focus is.
void attachPlotTools(TForm1& form);

// What the menu's items do; dialogs and message boxes open without waiting,
// window-modal over parent, so no handler sits in an event loop of its own.
// Failures end in a message box, never in the handler's caller.
void copyPlot(const PlotPanel& panel, QWidget* parent);
void savePlot(const PlotPanel& panel, QWidget* parent);
void printPlot(const PlotPanel& panel, QWidget* parent);

// The texts of the save dialog's choices of format: the exact bitmap, the
// plot at 2× and 4× for slides, the worksheet figure with or without a grid.
QString pngFilter();
QString png2xFilter();
QString png4xFilter();
QString svgFilter();
QString svgGridFilter();
