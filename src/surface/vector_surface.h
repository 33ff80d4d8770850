// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/surface.h"

#include <QColor>
#include <QRect>
#include <QSize>

class QPainter;

namespace plot {

// A drawing surface that paints vector shapes on any painter (an SVG
// generator, a printer), in the pixel coordinates of a bitmap of the given
// size; the painter's transform places and scales them. It makes the same
// picture as the bitmap surface, crisp at any size:
//
// - a width-1 line becomes filled rectangles over exactly the pixels the
//   bitmap paints for it (its start pixel up to, not including, its end);
// - a wider line becomes the filled outline of a stroke with square caps,
//   cut where the bitmap cuts it;
// - nothing is drawn outside the bitmap's rectangle, whatever the painter's
//   clip: every shape is cut to it here, since not every paint device
//   honours clipping.
//
// A fresh surface has a black pen of width 1 and a white brush; it paints
// nothing until told to. While it draws it owns the painter's pen and brush.
class VectorSurface final : public Surface {
public:
    VectorSurface(QPainter& painter, QSize size);

    void setBrushColor(Color color) override;
    void clear() override;
    void setPenColor(Color color) override;
    void setPenWidth(int width) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;

private:
    void drawThinLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    void drawStroke(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    void fillWith(const QColor& color);

    QPainter& painter_;
    QRect rect_;
    QColor pen_;
    QColor brush_;
    QColor fill_;  // the painter's brush, as last set here; invalid: not set yet
    int penWidth_ = 1;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
};

}  // namespace plot
