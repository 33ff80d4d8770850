// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/fine_image_surface.h"

#include "surface/clip.h"
#include "surface/rgb.h"


#include <algorithm>
#include <cmath>
#include <tuple>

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
      brushRgb_(toQRgb(kWhite))
{
    image_.setDevicePixelRatio(ratio);
    setPenWidth(penWidth_);
    fill();
}

// A drawing starts with clear(): the picture is filled once, not twice.
void FineImageSurface::fill()
{
    if (blank_ && blankRgb_ == brushRgb_)
        return;
    image_.fill(brushRgb_);
    blank_ = true;
    blankRgb_ = brushRgb_;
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
    fill();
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
    const double margin = 2.0 * penWidth_ * ratio_ + 2.0;
    strokeBounds_ = QRectF(-margin, -margin, image_.width() + 2 * margin, image_.height() + 2 * margin);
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
    moveToFine(x, y);
}

void FineImageSurface::moveToFine(double x, double y)
{
    pen_ = QPointF(x, y);
    penDevice_ = toDevice(x, y);
}

QPointF FineImageSurface::toDevice(double x, double y) const
{
    return QPointF(tame(x * ratio_), tame(y * ratio_));
}

// Each line is cut to a rectangle a stroke's width beyond the picture
// (strokeBounds_) first, so far-away ends cost nothing; the cut ends lie
// outside, where their round caps cannot show. Most lines of a curve lie
// wholly inside it or wholly beyond one side, and need no cutting.
void FineImageSurface::lineToFine(double x, double y)
{
    const QPointF from = penDevice_;
    moveToFine(x, y);
    const QPointF to = penDevice_;
    const QRectF& bounds = strokeBounds_;
    if ((from.x() < bounds.left() && to.x() < bounds.left()) || (from.x() > bounds.right() && to.x() > bounds.right())
        || (from.y() < bounds.top() && to.y() < bounds.top()) || (from.y() > bounds.bottom() && to.y() > bounds.bottom()))
        return;
    blank_ = false;
    const auto inside = [&bounds](QPointF p) {
        return p.x() >= bounds.left() && p.x() <= bounds.right() && p.y() >= bounds.top() && p.y() <= bounds.bottom();
    };
    if (inside(from) && inside(to))
        pending_.add(image_, QLineF(from, to), penWidth_ * ratio_ / 2, penRgb_);
    else if (const auto clipped = clipLine(QLineF(from, to), bounds))
        pending_.add(image_, *clipped, penWidth_ * ratio_ / 2, penRgb_);
}

void FineImageSurface::strokePending() { pending_.paint(image_); }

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

    // The band's edges, in device pixels: [left, right) and [top, bottom).
    double left, right, top, bottom;
    if (y0 == y1) {
        std::tie(left, right) = along(x0, x1);
        top = across(y0);
        bottom = top + width;
    } else if (x0 == x1) {
        std::tie(top, bottom) = along(y0, y1);
        left = across(x0);
        right = left + width;
    } else {
        const QPointF half(0.5, 0.5);
        const QLineF slanted(toDevice(x0 + half.x(), y0 + half.y()), toDevice(x1 + half.x(), y1 + half.y()));
        const auto clipped = clipLine(slanted, QRectF(image_.rect()).adjusted(-2 * ratio_, -2 * ratio_,
                                                                               2 * ratio_, 2 * ratio_));
        if (clipped) {
            blank_ = false;
            pending_.add(image_, *clipped, ratio_ / 2, penRgb_);
            strokePending();
        }
        return;
    }
    // Filled here rather than by a painter: beginning one costs more than
    // the few hundred pixels of a tick.
    const auto within = [](double edge, int size) { return static_cast<int>(std::clamp(edge, 0.0, double(size))); };
    const int fromX = within(left, image_.width());
    const int toX = within(right, image_.width());
    const int fromY = within(top, image_.height());
    const int toY = within(bottom, image_.height());
    if (fromX >= toX || fromY >= toY)
        return;
    blank_ = false;
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = fromY; y < toY; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride) + fromX, toX - fromX, penRgb_);
}

}  // namespace plot
