// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/plot_export.h"
#include "files/file_target.h"
#include "window/panel.h"

#include <QStringList>

#include <optional>

class QPrinter;

namespace window {

// The plot as a worksheet figure: the same frame and units, the formula.
plotexport::Worksheet worksheetOf(const PlotValues& values, bool grid);

// The export module (SVG and printing), loaded on the first call from the
// program's library folder and kept. Throws std::runtime_error, saying
// where it was looked for and why it did not load, when it cannot be.
const plotexport::PlotExport& plotExport();

// The folders the module is looked for in, in order: the installed
// program's library folder, the program's own folder and, in a build with
// tests, the build's. Until the module has loaded they may be changed.
QStringList& plotExportFolders();

// Prints the worksheet figure of these values on one page: half a
// millimetre per pixel (a 232-pixel plot is 116 mm wide), centred on the
// sheet, the formula and the unit length under it; on a smaller page the
// whole figure shrinks to fit, and the unit length says so. Every step is
// checked (see plotexport::PlotExport::print): the failure's reason is
// returned, and a print to a file leaves no partial file. Throws
// std::runtime_error when the module cannot be loaded.
std::optional<FileFailure> printPlotValues(const PlotValues& values, QPrinter& printer, bool grid = false);

// The plot menu's "Печать…": the print dialog, window-modal over the main
// window and opened without waiting, then the print of this panel's figure
// or of a worksheet of all the panels' as they are now. Failures end in a
// message box; a file written (a print to a file, the page's SVG) is told
// as a save is (tellSaved).
void printPlot(Panel& panel, const Panels& all);

}  // namespace window
