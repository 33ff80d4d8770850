// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/qimage_surface.h"

#include "surface/clip.h"
#include "surface/short_stroke.h"
#include "surface/thin_line.h"

#include <QPen>

namespace plot {

QImageSurface::QImageSurface(QSize size)
    : image_(size, QImage::Format_RGB32), penRgb_(toQRgb(kBlack)), brushRgb_(toQRgb(kWhite))
{
    image_.fill(brushRgb_);
    beginPainting();
}

QImageSurface::~QImageSurface()
{
    painter_.end();
}

void QImageSurface::beginPainting()
{
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    setPainterPen();
}

void QImageSurface::setPainterPen()
{
    painter_.setPen(QPen(QColor(penRgb_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

void QImageSurface::setBrushColor(Color color)
{
    brushRgb_ = toQRgb(color);
}

void QImageSurface::clear()
{
    image_.fill(brushRgb_);
    lastStroke_.reset();
    changed();
}

void QImageSurface::setPenColor(Color color)
{
    if (toQRgb(color) == penRgb_)
        return;
    penRgb_ = toQRgb(color);
    lastStroke_.reset();
    setPainterPen();
}

void QImageSurface::setPenWidth(int width)
{
    if (width == penWidth_)
        return;
    penWidth_ = width;
    lastStroke_.reset();
    setPainterPen();
}

void QImageSurface::moveTo(std::int32_t x, std::int32_t y)
{
    penX_ = x;
    penY_ = y;
}

void QImageSurface::lineTo(std::int32_t x, std::int32_t y)
{
    if (penWidth_ <= 1)
        drawThinLine(penX_, penY_, x, y);
    else
        drawStroke(penX_, penY_, x, y);
    penX_ = x;
    penY_ = y;
    changed();
}

void QImageSurface::changed()
{
    if (onChange_)
        onChange_();
}

void QImageSurface::drawThinLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    lastStroke_.reset();
    // scanLine() checks for a detach on every call: the pixels are reached
    // through one pointer instead.
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const QRgb rgb = penRgb_;
    forEachThinLinePixel(x0, y0, x1, y1, image_.width(), image_.height(), [bits, stride, rgb](int x, int y) {
        reinterpret_cast<QRgb*>(bits + y * stride)[x] = rgb;
    });
}

// QPainter rasterises in fixed point and misbehaves far outside the device,
// so the stroke is first cut to a rectangle a little larger than the bitmap:
// the cut ends lie outside, where their caps cannot show.
//
// An opaque aliased stroke painted again over itself leaves every pixel as
// it was: a stroke the same as the one just painted, with nothing painted
// since, is skipped. A curve traced in steps finer than a pixel repeats its
// short strokes many times over (ten times a pixel at scale 1).
void QImageSurface::drawStroke(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    const Stroke stroke{x0, y0, x1, y1};
    if (lastStroke_ == stroke)
        return;
    lastStroke_ = stroke;
    if (penWidth_ == 2 && paintShortStroke(image_, penRgb_, x0, y0, x1, y1))
        return;
    const QRect bounds = strokeBounds(image_.size(), penWidth_);
    if (bounds.contains(x0, y0) && bounds.contains(x1, y1)) {
        painter_.drawLine(x0, y0, x1, y1);
        return;
    }
    if (const auto clipped = clipLine(QLineF(x0, y0, x1, y1), QRectF(bounds)))
        painter_.drawLine(*clipped);
}

}  // namespace plot
