// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/worksheet_paper.h"
#include "plot/plot_state.h"

#include <QPointF>
#include <QPolygonF>
#include <QSizeF>

#include <vector>

class QPainter;

namespace plotexport {

// What a number must not stand on: the curve's pieces and the key-point
// dots, in the frame's pixels.
struct Obstacles {
    std::vector<QPolygonF> curve;
    std::vector<QPointF> dots;
    double dotRadius = 0;  // pixels
};

// Every how many units a number is written under the ticks: 1, 2, 5, 10,
// 20, 50..., the first that leaves numbers at least `spacing` pixels apart.
int numberStep(int scale, double spacing);
// Numbers stand at least this far apart on paper (before the text scale).
inline constexpr double kNumberSpacing = 7;

// The unit numbers (every numberStep-th, with a real minus sign) and the
// letters x and y, each on a white ground a little larger than its text,
// drawn over everything else: no grid line, asymptote or curve runs
// through a digit. A number goes where nothing runs under its ground --
// below its tick (left of it on the y axis), else across the axis, else
// beside the tick -- and only where every place is taken does its ground
// cover the curve there.
void drawLabels(QPainter& painter, const plot::PlotState& frame, QSizeF size, const Paper& paper,
                const Obstacles& obstacles);

}  // namespace plotexport
