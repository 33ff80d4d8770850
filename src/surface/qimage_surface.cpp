// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/qimage_surface.h"

#include "surface/clip.h"

#include <QPen>

#include <algorithm>
#include <cstdlib>

namespace plot {

QImageSurface::QImageSurface(QSize size)
    : image_(size, QImage::Format_RGB32), penRgb_(toQRgb(kBlack)), brushRgb_(toQRgb(kWhite))
{
    image_.fill(brushRgb_);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(QPen(QColor(penRgb_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

QImageSurface::~QImageSurface()
{
    painter_.end();
}

void QImageSurface::setBrushColor(Color color)
{
    brushRgb_ = toQRgb(color);
}

void QImageSurface::clear()
{
    image_.fill(brushRgb_);
    changed();
}

void QImageSurface::setPenColor(Color color)
{
    penRgb_ = toQRgb(color);
    painter_.setPen(QPen(QColor(penRgb_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

void QImageSurface::setPenWidth(int width)
{
    penWidth_ = width;
    painter_.setPen(QPen(QColor(penRgb_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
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

// Steps along the major axis from the start pixel, stopping one short of the
// end pixel whichever way the line runs. Only the steps whose major
// coordinate lies on the bitmap are visited, so the cost is bounded by the
// bitmap's size however far away the end points are.
void QImageSurface::drawThinLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t length = std::max(std::llabs(dx), std::llabs(dy));
    if (length == 0)
        return;

    const std::int64_t major0 = xMajor ? x0 : y0;
    const std::int64_t minor0 = xMajor ? y0 : x0;
    const int majorSign = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const int minorSign = minorDelta >= 0 ? 1 : -1;
    const std::int64_t minorRun = std::llabs(minorDelta);
    const std::int64_t majorSize = xMajor ? image_.width() : image_.height();
    const std::int64_t minorSize = xMajor ? image_.height() : image_.width();

    std::int64_t first = 0;
    std::int64_t last = length - 1;
    if (majorSign > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorSize - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorSize - 1));
        last = std::min(last, major0);
    }
    if (first > last)
        return;

    // Minor offset at step t: round(t * minorRun / length), halves rounded up,
    // kept as quotient and remainder of (2 t minorRun + length) / (2 length).
    const std::int64_t denominator = 2 * length;
    const __int128 numerator = static_cast<__int128>(2 * first) * minorRun + length;
    std::int64_t quotient = static_cast<std::int64_t>(numerator / denominator);
    std::int64_t remainder = static_cast<std::int64_t>(numerator % denominator);

    for (std::int64_t t = first; t <= last; ++t) {
        const std::int64_t minor = minor0 + minorSign * quotient;
        if (minor >= 0 && minor < minorSize) {
            const std::int64_t major = major0 + majorSign * t;
            const int px = static_cast<int>(xMajor ? major : minor);
            const int py = static_cast<int>(xMajor ? minor : major);
            reinterpret_cast<QRgb*>(image_.scanLine(py))[px] = penRgb_;
        }
        remainder += 2 * minorRun;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++quotient;
        }
    }
}

// QPainter rasterises in fixed point and misbehaves far outside the device,
// so the stroke is first cut to a rectangle a little larger than the bitmap:
// the cut ends lie outside, where their caps cannot show.
void QImageSurface::drawStroke(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    const int margin = penWidth_ + 2;
    const QRect bounds = image_.rect().adjusted(-margin, -margin, margin, margin);
    if (bounds.contains(x0, y0) && bounds.contains(x1, y1)) {
        painter_.drawLine(x0, y0, x1, y1);
        return;
    }
    if (const auto clipped = clipLine(QLineF(x0, y0, x1, y1), QRectF(bounds)))
        painter_.drawLine(*clipped);
}

}  // namespace plot
