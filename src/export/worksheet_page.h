// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/plot_export.h"
#include "export/worksheet.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <limits>
#include <vector>

class QPainter;

namespace plotexport {

// The size on paper of a figure's pixel, at most `most` millimetres: half a
// millimetre when that fits (a unit of 10 mm at 20 pixels a unit). A figure
// that must be smaller gets the largest unit that fits and a ruler reads:
// whole millimetres from 5 mm, halves below, tenths below 1 mm. With the
// grid the unit is, of the lengths that fit, the one nearest by ratio to
// the wanted one among whole numbers of 5 mm cells and, for small scales
// and places, a half, fifth, tenth, 20th, 50th or 100th of a cell (a cell
// then holds that many units).
double figureMillimetresPerPixel(const Worksheet& sheet,
                                 double most = std::numeric_limits<double>::infinity());

// One figure on a page: where its frame's top-left corner goes, in
// millimetres from the printable area's corner, and how it is drawn.
struct PlacedFigure {
    Worksheet sheet;
    FigureOptions options;
    QPointF at;
};

struct SheetPage {
    QString heading;  // "Задание", "Ответы" when the sheet has an answer
    QPointF headingAt;  // its top-left corner, in millimetres as `at`
    std::vector<PlacedFigure> figures;
};

// The sheet's pages on paper of this size (millimetres) whose printable
// area is `printable` (millimetres from the paper's corner). The figures
// fill a grid of equal places, in columns and rows chosen to give each the
// most room (six on a portrait sheet: two columns, three rows); a single
// figure a page is centred on the sheet, as far as the printable area lets
// it.
std::vector<SheetPage> layOutSheet(const Sheet& sheet, QSizeF paper, const QRectF& printable);

// How many pages the sheet takes, whatever the paper.
int sheetPageCount(const Sheet& sheet);

// Draws a page with the painter's origin at the printable area's corner,
// at this many painter units to a millimetre.
void drawSheetPage(QPainter& painter, const SheetPage& page, double dotsPerMillimetre);

// The document's title: the caption of a single figure, else the formulas.
QString sheetTitle(const std::vector<SheetPage>& pages);

}  // namespace plotexport
