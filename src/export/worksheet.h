// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/plot_export.h"
#include "plot/plot_state.h"

#include <QPolygonF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

namespace plotexport {

// The curve in the frame's pixel coordinates (fractions of a pixel, y
// growing downwards) as pieces of polyline: sampled more finely where it
// bends, broken where the function is undefined (the hyperbola's pole, the
// logarithm for x ≤ 0) and cut at the frame's edges. None at scale 0.
std::vector<QPolygonF> curvePieces(const Worksheet& sheet);

// The length of one unit on paper, with a decimal comma ("единичный
// отрезок — 12,5 мм"); with the grid, how it stands to the cells
// ("… — 10 мм (2 клетки)", "… — 2,5 мм (в клетке 2 единицы)"). None at
// scale 0. The caption is the formula and it:
// "y = x² − 4, единичный отрезок — 10 мм".
QString unitLengthText(const Worksheet& sheet, double millimetresPerPixel);
QString captionOf(const Worksheet& sheet, double millimetresPerPixel);

// What a figure shows: the curve (the plain figure), nothing but the axes,
// the grid and the caption (the pupil's task), or the curve with its key
// points marked and listed under the caption (the answer).
enum class FigureContent { Curve, Blank, Answer };

struct FigureOptions {
    double millimetresPerPixel = 0.5;  // the figure's size on paper
    FigureContent content = FigureContent::Curve;
    QString label;  // before the formula: "1)"
    // How wide the caption and the list may be, centred under the frame, in
    // millimetres; 0: as wide as the frame. A caption wider is set smaller.
    double textWidth = 0;
    // Room under the caption for the answer's list, in millimetres; below
    // 0: as much as the list needs. The list a line a point, or flowing.
    double listRoom = -1;
    bool flowingList = false;
};

// The height of the caption (the formula over the unit length) and of the
// answer's list, in the figure's pixels.
double captionHeight(const FigureOptions& options);
double answerHeight(const Worksheet& sheet, const FigureOptions& options);

// The figure's size in its pixels: the frame, with the caption and, for an
// answer, the list under it (as wide as the frame; text may reach out to
// textWidth either side).
QSizeF figureSize(const Worksheet& sheet, const FigureOptions& options);

// Draws the figure with the frame's top-left corner at the painter's
// origin, one painter unit to a pixel of the plot; lines and text take
// their sizes on paper from options.millimetresPerPixel. The grid (when the
// sheet has it) goes under everything, the trace (when it has one) under
// the curve, the curve under the axes (so an
// axis stays whole where the curve runs along it), the numbers and letters
// over everything, each on its own white ground.
void drawWorksheet(QPainter& painter, const Worksheet& sheet, const FigureOptions& options);

}  // namespace plotexport
