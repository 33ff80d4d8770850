// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/qimage_surface.h"

#include "surface/clip.h"
#include "surface/thin_line.h"

#include <QPen>

namespace plot {

namespace {

// Whether a colour survives 5-6-5 storage: Qt widens a 16-bit pixel by
// repeating each channel's top bits, so a channel fits when that gives it
// back.
bool fitsSixteenBits(QRgb rgb)
{
    const auto survives = [](int channel, int bits) {
        const int kept = channel >> (8 - bits);
        return ((kept << (8 - bits)) | (kept >> (2 * bits - 8))) == channel;
    };
    return survives(qRed(rgb), 5) && survives(qGreen(rgb), 6) && survives(qBlue(rgb), 5);
}

}  // namespace

QImageSurface::QImageSurface(QSize size)
    : image_(size, QImage::Format_RGB16), penRgb_(toQRgb(kBlack)), brushRgb_(toQRgb(kWhite))
{
    image_.fill(QColor(brushRgb_));
    beginPainting();
}

QImageSurface::~QImageSurface()
{
    painter_.end();
}

void QImageSurface::useColor(QRgb rgb)
{
    if (image_.format() != QImage::Format_RGB16 || fitsSixteenBits(rgb))
        return;
    painter_.end();
    image_ = image_.convertToFormat(QImage::Format_RGB32);
    beginPainting();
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
    useColor(brushRgb_);
}

void QImageSurface::clear()
{
    image_.fill(QColor(brushRgb_));
    changed();
}

void QImageSurface::setPenColor(Color color)
{
    penRgb_ = toQRgb(color);
    useColor(penRgb_);
    setPainterPen();
}

void QImageSurface::setPenWidth(int width)
{
    penWidth_ = width;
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
    const auto walk = [&](auto pixel) {
        using Pixel = decltype(pixel);
        forEachThinLinePixel(x0, y0, x1, y1, image_.width(), image_.height(), [this, pixel](int x, int y) {
            reinterpret_cast<Pixel*>(image_.scanLine(y))[x] = pixel;
        });
    };
    if (image_.format() == QImage::Format_RGB16)
        walk(quint16((qRed(penRgb_) >> 3) << 11 | (qGreen(penRgb_) >> 2) << 5 | qBlue(penRgb_) >> 3));
    else
        walk(penRgb_);
}

// QPainter rasterises in fixed point and misbehaves far outside the device,
// so the stroke is first cut to a rectangle a little larger than the bitmap:
// the cut ends lie outside, where their caps cannot show.
void QImageSurface::drawStroke(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    const QRect bounds = strokeBounds(image_.size(), penWidth_);
    if (bounds.contains(x0, y0) && bounds.contains(x1, y1)) {
        painter_.drawLine(x0, y0, x1, y1);
        return;
    }
    if (const auto clipped = clipLine(QLineF(x0, y0, x1, y1), QRectF(bounds)))
        painter_.drawLine(*clipped);
}

}  // namespace plot
