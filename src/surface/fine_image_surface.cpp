// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/fine_image_surface.h"

#include "surface/clip.h"
#include "surface/rgb.h"


#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// Coordinates are cut down to this before clipping: far enough beyond any
// picture that a line's direction within it does not visibly change, near
// enough that the arithmetic stays exact to well below a pixel.
constexpr double kFar = 1e12;

double tame(double v)
{
    if (std::isnan(v))
        return kFar;
    return std::clamp(v, -kFar, kFar);
}

int deviceExtent(int plotPixels, double ratio)
{
    return static_cast<int>(std::ceil(plotPixels * ratio - 1e-9));
}

// A position moveTo set, back as the pixel it was.
std::int32_t toPixel(double v)
{
    return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// The device pixel edge nearest a position, as a whole number.
double snap(double v) { return std::floor(v + 0.5); }

}  // namespace

FineImageSurface::FineImageSurface(QSize plotSize, double ratio)
    : ratio_(ratio),
      image_(deviceExtent(plotSize.width(), ratio), deviceExtent(plotSize.height(), ratio),
             QImage::Format_RGB32),
      penRgb_(toQRgb(kBlack)),
      brushRgb_(toQRgb(kWhite)),
      pending_(image_.size())
{
    image_.fill(QColor(brushRgb_));
    image_.setDevicePixelRatio(ratio);
}

int FineImageSurface::lineWidth(double ratio)
{
    return std::max(1, static_cast<int>(snap(ratio)));
}

QImage FineImageSurface::image()
{
    strokePending();
    return image_;
}

void FineImageSurface::setBrushColor(Color color) { brushRgb_ = toQRgb(color); }

void FineImageSurface::clear()
{
    strokePending();
    image_.fill(QColor(brushRgb_));
}

void FineImageSurface::setPenColor(Color color)
{
    strokePending();
    penRgb_ = toQRgb(color);
}

void FineImageSurface::setPenWidth(int width)
{
    strokePending();
    penWidth_ = width;
}

void FineImageSurface::moveTo(std::int32_t x, std::int32_t y) { moveToFine(x, y); }

void FineImageSurface::lineTo(std::int32_t x, std::int32_t y)
{
    if (penWidth_ > 1) {
        lineToFine(x, y);
        return;
    }
    strokePending();
    drawCrispLine(toPixel(pen_.x()), toPixel(pen_.y()), x, y);
    pen_ = QPointF(x, y);
}

void FineImageSurface::moveToFine(double x, double y) { pen_ = QPointF(x, y); }

QPointF FineImageSurface::toDevice(double x, double y) const
{
    return QPointF(tame(x * ratio_), tame(y * ratio_));
}

// Each line is cut to a rectangle a stroke's width beyond the picture
// first, so far-away ends cost nothing; the cut ends lie outside, where
// their round caps cannot show.
void FineImageSurface::lineToFine(double x, double y)
{
    const QLineF line(toDevice(pen_.x(), pen_.y()), toDevice(x, y));
    pen_ = QPointF(x, y);
    const double margin = 2.0 * penWidth_ * ratio_ + 2.0;
    const QRectF bounds = QRectF(image_.rect()).adjusted(-margin, -margin, margin, margin);
    if (const auto clipped = clipLine(line, bounds))
        pending_.add(*clipped, penWidth_ * ratio_ / 2);
}

void FineImageSurface::strokePending() { pending_.paint(image_, penRgb_); }

// The bitmap's width-1 line covers its start pixel and every pixel up to,
// but not including, its end pixel; here it covers the device pixels of
// those plot pixels along it and a band of lineWidth() device pixels across.
// A slanted line, which the axes never draw, is an antialiased line one
// plot pixel wide between the centres of its first and last pixels.
void FineImageSurface::drawCrispLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    if (x0 == x1 && y0 == y1)
        return;
    const int width = lineWidth(ratio_);
    const auto along = [this](std::int32_t from, std::int32_t to) {
        // The plot pixels covered, as edges: [from, to) or (to, from].
        const double first = from < to ? from : double(to) + 1;
        const double last = from < to ? to : double(from) + 1;
        return std::pair{snap(first * ratio_), snap(last * ratio_)};
    };
    const auto across = [this, width](std::int32_t at) { return snap((at + 0.5) * ratio_ - width / 2.0); };

    QRectF band;
    if (y0 == y1) {
        const auto [left, right] = along(x0, x1);
        band = QRectF(left, across(y0), right - left, width);
    } else if (x0 == x1) {
        const auto [top, bottom] = along(y0, y1);
        band = QRectF(across(x0), top, width, bottom - top);
    } else {
        const QPointF half(0.5, 0.5);
        const QLineF slanted(toDevice(x0 + half.x(), y0 + half.y()), toDevice(x1 + half.x(), y1 + half.y()));
        const auto clipped = clipLine(slanted, QRectF(image_.rect()).adjusted(-2 * ratio_, -2 * ratio_,
                                                                               2 * ratio_, 2 * ratio_));
        if (clipped) {
            pending_.add(*clipped, ratio_ / 2);
            strokePending();
        }
        return;
    }
    // Filled here rather than by a painter: beginning one costs more than
    // the few hundred pixels of a tick.
    const QRect inside = band.intersected(QRectF(image_.rect())).toRect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image_.scanLine(y)) + inside.left(), inside.width(), penRgb_);
}

}  // namespace plot
