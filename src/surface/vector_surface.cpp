// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/vector_surface.h"

#include "surface/clip.h"
#include "surface/rgb.h"
#include "surface/thin_line.h"

#include <QPainter>

#include <functional>
#include <optional>

namespace plot {

namespace {

// Gathers the pixels of a thin line, in the order of its walk, into as few
// rectangles as possible: neighbours along a row or a column join one run.
class PixelRuns {
public:
    explicit PixelRuns(std::function<void(const QRect&)> fill) : fill_(std::move(fill)) {}
    ~PixelRuns() { flush(); }

    PixelRuns(const PixelRuns&) = delete;
    PixelRuns& operator=(const PixelRuns&) = delete;

    void add(int x, int y)
    {
        if (run_ && extends(*run_, x, y)) {
            *run_ = run_->united(QRect(x, y, 1, 1));
            return;
        }
        flush();
        run_ = QRect(x, y, 1, 1);
    }

private:
    static bool extends(const QRect& run, int x, int y)
    {
        const bool row = run.height() == 1 && y == run.top() && (x == run.left() - 1 || x == run.right() + 1);
        const bool column = run.width() == 1 && x == run.left() && (y == run.top() - 1 || y == run.bottom() + 1);
        return row || column;
    }

    void flush()
    {
        if (run_)
            fill_(*run_);
        run_.reset();
    }

    std::function<void(const QRect&)> fill_;
    std::optional<QRect> run_;
};

}  // namespace

VectorSurface::VectorSurface(QPainter& painter, QSize size)
    : painter_(painter), rect_(QPoint(0, 0), size), pen_(toQRgb(kBlack)), brush_(toQRgb(kWhite))
{
}

void VectorSurface::setBrushColor(Color color)
{
    brush_ = QColor(toQRgb(color));
}

void VectorSurface::clear()
{
    fillWith(brush_);
    painter_.drawRect(rect_);
}

void VectorSurface::setPenColor(Color color)
{
    pen_ = QColor(toQRgb(color));
}

void VectorSurface::setPenWidth(int width)
{
    penWidth_ = width;
}

void VectorSurface::moveTo(std::int32_t x, std::int32_t y)
{
    penX_ = x;
    penY_ = y;
}

void VectorSurface::lineTo(std::int32_t x, std::int32_t y)
{
    if (penWidth_ <= 1)
        drawThinLine(penX_, penY_, x, y);
    else
        drawStroke(penX_, penY_, x, y);
    penX_ = x;
    penY_ = y;
}

void VectorSurface::drawThinLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    fillWith(pen_);
    PixelRuns runs([this](const QRect& run) { painter_.drawRect(run); });
    forEachThinLinePixel(x0, y0, x1, y1, rect_.width(), rect_.height(), [&runs](int x, int y) { runs.add(x, y); });
}

void VectorSurface::drawStroke(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    const QRect bounds = strokeBounds(rect_.size(), penWidth_);
    QLineF line(x0, y0, x1, y1);
    if (!bounds.contains(x0, y0) || !bounds.contains(x1, y1)) {
        const auto clipped = clipLine(line, QRectF(bounds));
        if (!clipped)
            return;
        line = *clipped;
    }
    const QPolygonF shape = clipConvexPolygon(strokeOutline(line, penWidth_), QRectF(rect_));
    if (shape.isEmpty())
        return;
    fillWith(pen_);
    painter_.drawPolygon(shape);
}

// Every shape is a filled area without an outline. The painter is told only
// when the colour changes: a vector device writes out each change of its
// state, and a plot is hundreds of shapes in two or three colours.
void VectorSurface::fillWith(const QColor& color)
{
    if (fill_ == color)
        return;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color);
    fill_ = color;
}

}  // namespace plot
