// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curve_trace.h"
#include "plot/function_panel.h"
#include "files/file_target.h"

#include <QByteArray>
#include <QPageLayout>
#include <QSize>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace plotexport {

// A panel's plot as a worksheet figure: the panel's family and values, how
// the formula reads ("y = x² − 4"), and the earlier curves of its trace,
// oldest first, drawn paler under the curve (none unless the trace is
// asked for).
struct Worksheet {
    plot::Family family;
    QSize size;  // the plot image's, in pixels: the figure's frame
    int scale = 0;  // pixels per unit
    std::vector<int> coefficients;  // a first
    QString formula;
    bool grid = false;  // the exercise book's 5 mm cells, a unit a whole number of them
    std::vector<plot::Coefficients> trace = {};
};

// A worksheet: figures laid out in a grid on the page, perPage to a page
// (1, 2, 4 or 6; a 1 centres the figure on the sheet), each with its
// caption. The plain figure shows the curve; the pupil's task leaves it out
// (the numbered axes, the grid and the formula to draw it by); the answer
// marks the key points, dashes the asymptotes and lists the points under
// the caption. With both task and answer, the task's pages come first and
// the answer's follow, figure for figure in the same places.
struct Sheet {
    std::vector<Worksheet> figures;  // in the order they fill the pages
    int perPage = 1;
    bool numbered = false;  // captions "1) y = x² − 4"
    bool task = false;
    bool answer = false;
};

// Told of a file the print dialog has written whole: its path as written
// to, and a widget of the dialog the pupil is still in (the page's SVG is
// saved with the print dialog open), or null once the dialog has closed (a
// print to a file). It must not throw: it is called from Qt's event loop.
using WrittenFile = std::function<void(const QString& path, QWidget* openDialog)>;

// Saving a plot as SVG and printing it, built as a module of its own that
// the program loads on first use: Qt Svg and Qt PrintSupport are loaded
// only with it. A printer's failure is returned; a figure that cannot be
// made at all is thrown as std::runtime_error.
class PlotExport {
public:
    virtual ~PlotExport() = default;

    // The worksheet figure as an SVG document, half a millimetre to a pixel
    // of the plot (a 232-pixel plot is 116 mm wide), its caption under it;
    // with the grid, its unit the nearest whole number of 5 mm cells (at
    // small scales, a cell a whole number of units).
    virtual QByteArray worksheetSvg(const Worksheet& sheet) const = 0;

    // Prints the figure on one page of the printer, centred on the sheet,
    // smaller to fit a smaller page (a worksheet of the one figure). Every step of
    // the job is checked, and a print to a PDF file is written whole or not
    // at all (printDocument); the reason of a failure is returned.
    virtual std::optional<FileFailure> print(const Worksheet& sheet, QPrinter& printer) const = 0;

    // Prints a worksheet, page after page (see Sheet), checked as print is.
    // Each figure's unit is as on a single figure, 10 mm at 20 pixels a
    // unit, unless the figure must be smaller to fit its place: then it is
    // the largest that fits and a ruler reads, and with the grid a whole
    // number of 5 mm cells, or a cell a whole number of units (see
    // figureMillimetresPerPixel); each caption says it.
    virtual std::optional<FileFailure> printSheet(const Sheet& sheet, QPrinter& printer) const = 0;

    // The worksheet's page as an SVG document of the paper's size, laid out
    // as printSheet lays it out on a printer of that page layout. Throws
    // std::runtime_error when the worksheet takes more than one page.
    virtual QByteArray sheetSvg(const Sheet& sheet, const QPageLayout& page) const = 0;

    // Opens the print dialog window-modal over parent, without waiting; its
    // "Рисунок" tab chooses the grid and the worksheet ("Лист": how many
    // figures a page, this panel's or all of them, the pupil's task, the
    // answer, and the page saved as SVG), and a file it cannot print to is
    // refused in it (PrintTargetDialog). panels are the six panels'
    // figures in the window's order, `current` the one printed from. After
    // the pupil's OK it prints, and tells a failure to `failed`: what was
    // not done ("Рисунок не напечатан в файл «…».") and why. Each file
    // written whole, a print to a file or the page's SVG, is told to
    // `written`.
    virtual void openPrintDialog(const std::vector<Worksheet>& panels, std::size_t current,
                                 const QString& documentName, QWidget* parent,
                                 std::function<void(const QString& text, const FileFailure& failure)> failed,
                                 WrittenFile written) const = 0;
};

}  // namespace plotexport

// The module's one exported symbol: its PlotExport, which lives as long as
// the module stays loaded.
extern "C" {
using KrivogramPlotExportEntry = const plotexport::PlotExport* (*)();
}
inline constexpr const char* kPlotExportEntry = "krivogramPlotExport";
