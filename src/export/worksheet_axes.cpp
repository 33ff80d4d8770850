// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/worksheet_axes.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <cmath>

namespace plotexport {

namespace {

// Fills the triangle with whatever pen and brush the painter holds, so drawAxes sets both first.
// The tip must differ from the back point, as the direction is their difference divided by its
// length.
void drawArrowhead(QPainter& painter, QPointF tip, QPointF back, const Paper& paper)
{
    const QPointF along = (tip - back) / std::hypot(tip.x() - back.x(), tip.y() - back.y());
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip - along * paper.px(kArrowLength);
    const double half = paper.px(kArrowHalfWidth);
    painter.drawPolygon(QPolygonF{tip, base + across * half, base - across * half});
}

}  // namespace

// Rows grow downwards, so yTip has the smaller y: in a 400 by 300 frame xTip.x is 390, yTip.y is
// 10 and yFrom.y is 290.
AxesEnds axesEnds(const plot::PlotState& frame, QSizeF size)
{
    return {QPointF(kAxisMargin, frame.Y0), QPointF(size.width() - kAxisMargin, frame.Y0),
            QPointF(frame.X0, size.height() - kAxisMargin), QPointF(frame.X0, kAxisMargin)};
}

bool tickOnXAxis(const AxesEnds& ends, double column, const Paper& paper)
{
    // The arrowhead's length is taken off at the tip only; with a tip at 390 and a 12 pixel
    // arrowhead the last tick may stand at 378.
    return column >= ends.xFrom.x() && column <= ends.xTip.x() - paper.px(kArrowLength);
}

bool tickOnYAxis(const AxesEnds& ends, double row, const Paper& paper)
{
    return row >= ends.yTip.y() + paper.px(kArrowLength) && row <= ends.yFrom.y();
}

void drawGrid(QPainter& painter, const plot::PlotState& frame, QSizeF size, const Paper& paper)
{
    // Fixed on paper and independent of DD: lines and ticks meet only when the unit is a multiple
    // or a fraction of the cell, like the lengths cellUnit lists.
    const double cell = paper.px(kCellMillimetres);
    painter.setPen(QPen(kGridColor, paper.px(kGridWidth), Qt::SolidLine, Qt::FlatCap));
    // Counted from the origin, so that the lines fall on the unit ticks.
    for (double k = std::ceil(-frame.X0 / cell); frame.X0 + k * cell <= size.width(); ++k)
        painter.drawLine(QPointF(frame.X0 + k * cell, 0), QPointF(frame.X0 + k * cell, size.height()));
    // With Y0 = 150 and a cell of 40, k starts at ceil(-3.75) = -3, which puts the first line at
    // row 30.
    for (double k = std::ceil(-frame.Y0 / cell); frame.Y0 + k * cell <= size.height(); ++k)
        painter.drawLine(QPointF(0, frame.Y0 + k * cell), QPointF(size.width(), frame.Y0 + k * cell));
}

void drawAxes(QPainter& painter, const plot::PlotState& frame, QSizeF size, const Paper& paper)
{
    const AxesEnds ends = axesEnds(frame, size);
    const QPointF origin(frame.X0, frame.Y0);
    painter.setPen(QPen(Qt::black, paper.px(kAxisWidth), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(ends.xFrom, ends.xTip);
    painter.drawLine(ends.yFrom, ends.yTip);
    painter.setBrush(Qt::black);
    // No outline, which would push the arrowheads past the axes' ends.
    painter.setPen(Qt::NoPen);
    drawArrowhead(painter, ends.xTip, origin, paper);
    drawArrowhead(painter, ends.yTip, origin, paper);
    // The unit length divides below, so scale 0 must leave here, with the axes already drawn.
    if (frame.DD <= 0)
        return;

    painter.setPen(QPen(Qt::black, paper.px(kTickWidth), Qt::SolidLine, Qt::FlatCap));
    const double half = paper.px(kTickHalf);
    // Enough units to cross the longer side from an origin anywhere in the frame: 400 pixels at DD
    // 30 give 14, or 420 pixels each way. The tick tests drop the surplus.
    const int units = int(std::max(size.width(), size.height()) / frame.DD) + 1;
    for (int k = -units; k <= units; ++k) {
        if (k == 0)
            continue;
        const double column = frame.X0 + double(k) * frame.DD;
        const double row = frame.Y0 - double(k) * frame.DD;
        if (tickOnXAxis(ends, column, paper))
            painter.drawLine(QPointF(column, frame.Y0 - half), QPointF(column, frame.Y0 + half));
        if (tickOnYAxis(ends, row, paper))
            painter.drawLine(QPointF(frame.X0 - half, row), QPointF(frame.X0 + half, row));
    }
}

}  // namespace plotexport
