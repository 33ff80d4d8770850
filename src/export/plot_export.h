// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/function_panel.h"
#include "files/file_target.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace plotexport {

// A panel's plot as a worksheet figure: the panel's family and values, and
// how the formula reads ("y = x² − 4").
struct Worksheet {
    plot::Family family;
    QSize size;  // the plot image's, in pixels: the figure's frame
    int scale = 0;  // pixels per unit
    std::vector<int> coefficients;  // a first
    QString formula;
    bool grid = false;  // a light grid at the units
};

// Saving a plot as SVG and printing it, built as a module of its own that
// the program loads on first use: Qt Svg and Qt PrintSupport are loaded
// only with it. A printer's failure is returned; a figure that cannot be
// made at all is thrown as std::runtime_error.
class PlotExport {
public:
    virtual ~PlotExport() = default;

    // The worksheet figure as an SVG document, half a millimetre to a pixel
    // of the plot (a 232-pixel plot is 116 mm wide), its caption under it.
    virtual QByteArray worksheetSvg(const Worksheet& sheet) const = 0;

    // Prints the figure on one page of the printer, centred on the sheet,
    // shrunk as a whole (caption too) to fit a smaller page. Every step of
    // the job is checked, and a print to a PDF file is written whole or not
    // at all (printDocument); the reason of a failure is returned.
    virtual std::optional<FileFailure> print(const Worksheet& sheet, QPrinter& printer) const = 0;

    // Opens the print dialog window-modal over parent, without waiting; its
    // "Рисунок" tab chooses the grid, and a file it cannot print to is
    // refused in it (PrintTargetDialog). After the pupil's OK it prints,
    // and tells a failure to `failed`: what was not done ("Рисунок не
    // напечатан в файл «…».") and why.
    virtual void openPrintDialog(const Worksheet& sheet, const QString& documentName, QWidget* parent,
                                 std::function<void(const QString& text, const FileFailure& failure)> failed)
        const = 0;
};

}  // namespace plotexport

// The module's one exported symbol: its PlotExport, which lives as long as
// the module stays loaded.
extern "C" {
using KrivogramPlotExportEntry = const plotexport::PlotExport* (*)();
}
inline constexpr const char* kPlotExportEntry = "krivogramPlotExport";
