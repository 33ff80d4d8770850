// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/worksheet_paper.h"
#include "plot/plot_state.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

class QPainter;

namespace plotexport {

// The engine's axes stop this far from the frame's edges, in its pixels;
// the worksheet's too.
inline constexpr double kAxisMargin = 10;

// The ends of the axes in the frame: from the left and bottom margin to the
// arrowheads' tips.
struct AxesEnds {
    QPointF xFrom, xTip, yFrom, yTip;
};
AxesEnds axesEnds(const plot::PlotState& frame, QSizeF size);

// The exercise book's cell on paper, and its lines: thick and dark enough
// (over 3:1 against white) for a printer to keep, clearly lighter and
// thinner than the axes.
inline constexpr double kCellMillimetres = 5;
inline constexpr double kGridWidth = 0.25;
inline const QColor kGridColor{0x8c, 0x8c, 0x8c};

// Lines every cell, through the origin, across the whole frame.
void drawGrid(QPainter& painter, const plot::PlotState& frame, QSizeF size, const Paper& paper);

// The axes with their arrowheads and a tick at every unit between their
// ends (none at scale 0).
void drawAxes(QPainter& painter, const plot::PlotState& frame, QSizeF size, const Paper& paper);

// Whether a tick at this column (x axis) or row (y axis) is drawn.
bool tickOnXAxis(const AxesEnds& ends, double column, const Paper& paper);
bool tickOnYAxis(const AxesEnds& ends, double row, const Paper& paper);

}  // namespace plotexport
