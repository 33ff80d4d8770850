// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/alpha_coverage.h"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// The whole number at or below v, and the one above it (which is v's
// ceiling unless v is whole, where a pixel centre falls on the very edge of
// what a segment covers, and is covered by 0), kept within [low, high]
// (low >= -1), for v anywhere, infinity included: the segments' bounds are
// used only where being a pixel short at such an edge is harmless.
int floorWithin(double v, int low, int high)
{
    return static_cast<int>(std::clamp(v, double(low), double(high)) + 1.0) - 1;
}

int aboveWithin(double v, int low, int high)
{
    return std::min(floorWithin(v, low - 1, high) + 1, high);
}

// A bound on the columns that nothing bounds; finite, so that a slope of 0
// times a row keeps it as it is.
constexpr double kUnbounded = 1e300;

}  // namespace

// Coverage c (any value; 1 or more covers whole) of one pixel.
inline void AlphaCoverage::coverPixel(QRgb* pixel, const QRgb* first, double c, QRgb color)
{
    constexpr double kWhole = 1 - 0.5 / 255;  // from here on it rounds to a whole pixel
    if (c <= 0)
        return;
    if (c >= kWhole) {
        *pixel = color;
        return;
    }
    const QRgb kept = QRgb(255 - static_cast<int>(c * 255 + 0.5));
    const QRgb alpha = *pixel >> 24;
    if (kept < alpha) {
        if (alpha == 255)
            partial_.push_back(pixel - first);
        *pixel = (*pixel & 0xFFFFFFu) | kept << 24;
    }
}

// Each row is looked at between the columns where its centre line enters
// and leaves the rectangle around the segment: along it from reachA before
// a to reachB beyond b, across it the coverage's reach on either side.
// With X = x + 1/2 - a.x and Y = y + 1/2 - a.y, a pixel's centre lies
// X ux + Y uy along the segment and Y ux - X uy across it, so each pair of
// sides bounds X by base + slope Y; a pair parallel to the rows bounds the
// rows only. Of those columns, the ones nearest to a point between a and b
// take the distance from the segment's middle line, the others the
// distance from an end.
void AlphaCoverage::cover(QImage& image, QPointF a, QPointF b, double halfWidth, double reachA, double reachB,
                          QRgb color)
{
    const double reach = halfWidth + 0.5;
    const int width = image.width();
    const int height = image.height();
    if (!(reach > 0) || width <= 0 || height <= 0)
        return;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ux = length > 0 ? dx / length : 1.0;
    const double uy = length > 0 ? dy / length : 0.0;
    const double from = -std::clamp(reachA, 0.0, reach);
    const double to = length + std::clamp(reachB, 0.0, reach);

    const double lowY = a.y() + std::min(from * uy, to * uy) - reach * std::abs(ux);
    const double highY = a.y() + std::max(from * uy, to * uy) + reach * std::abs(ux);
    const int firstRow = aboveWithin(lowY - 0.5, 0, height);
    const int lastRow = floorWithin(highY - 0.5, -1, height - 1);

    constexpr double kParallel = 1e-9;  // nearly parallel counts as parallel: the bounds stay finite
    const bool acrossRows = std::abs(ux) > kParallel;
    struct Bound {
        double base;
        double slope;
        double at(double Y) const { return base + slope * Y; }
    };
    Bound alongLow{-kUnbounded, 0}, alongHigh{kUnbounded, 0}, acrossLow{-kUnbounded, 0}, acrossHigh{kUnbounded, 0};
    Bound middleLow = alongLow, middleHigh = alongHigh;  // the part between a and b
    if (acrossRows) {
        alongLow = {(ux > 0 ? from : to) / ux, -uy / ux};
        alongHigh = {(ux > 0 ? to : from) / ux, -uy / ux};
        middleLow = {(ux > 0 ? 0 : length) / ux, -uy / ux};
        middleHigh = {(ux > 0 ? length : 0) / ux, -uy / ux};
    }
    if (std::abs(uy) > kParallel) {
        acrossLow = {-reach / std::abs(uy), ux / uy};
        acrossHigh = {reach / std::abs(uy), ux / uy};
    }

    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    // A pixel beyond an end: the distance from that end.
    const auto coverBeyondEnd = [&](QRgb* row, int x, double Y) {
        const double X = x + 0.5 - a.x();
        const double along = X * ux + Y * uy;
        const double across = Y * ux - X * uy;
        const double beyond = along < 0 ? along : std::max(0.0, along - length);
        coverPixel(row + x, pixels, reach - std::sqrt(beyond * beyond + across * across), color);
    };
    const double toColumn = a.x() - 0.5;
    for (int y = firstRow; y <= lastRow; ++y) {
        const double Y = y + 0.5 - a.y();
        const int left = aboveWithin(std::max(alongLow.at(Y), acrossLow.at(Y)) + toColumn, 0, width);
        const int right = floorWithin(std::min(alongHigh.at(Y), acrossHigh.at(Y)) + toColumn, -1, width - 1);
        if (left > right)
            continue;
        int middleLeft = left;
        int middleRight = right;
        if (acrossRows) {
            middleLeft = aboveWithin(middleLow.at(Y) + toColumn, left, right + 1);
            middleRight = floorWithin(middleHigh.at(Y) + toColumn, left - 1, right);
        } else if (Y * uy < 0 || Y * uy > length) {
            middleLeft = right + 1;
        }
        QRgb* row = pixels + y * stride;
        int x = left;
        for (; x < middleLeft; ++x)
            coverBeyondEnd(row, x, Y);
        double across = Y * ux - (x + 0.5 - a.x()) * uy;
        for (; x <= middleRight; ++x, across -= uy)
            coverPixel(row + x, pixels, reach - std::abs(across), color);
        for (; x <= right; ++x)
            coverBeyondEnd(row, x, Y);
    }
}

// Red and blue are blended side by side in one word, green in another:
// each lane's sum stays below 2^16, and (x + (x >> 8) + 1) >> 8 is x / 255
// for every x below 65535, so each channel is rounded to the nearest (a
// blend of two bytes in 255ths is never half-way).
void AlphaCoverage::paint(QImage& image, QRgb color)
{
    if (partial_.empty())
        return;
    const QRgb overRedBlue = color & 0xFF00FFu;
    const QRgb overGreen = color & 0x00FF00u;
    const auto divide = [](QRgb lanes, QRgb mask) { return ((lanes + ((lanes >> 8) & mask) + (mask & 0x10001u)) >> 8) & mask; };
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (const qsizetype at : partial_) {
        const QRgb pixel = pixels[at];
        const QRgb level = 255 - (pixel >> 24);
        if (level == 0)
            continue;  // covered whole since
        const QRgb redBlue = (pixel & 0xFF00FFu) * (255 - level) + overRedBlue * level + 0x7F007Fu;
        const QRgb green = ((pixel >> 8) & 0xFFu) * (255 - level) + (overGreen >> 8) * level + 0x7Fu;
        pixels[at] = 0xFF000000u | divide(redBlue, 0xFF00FFu) | divide(green, 0xFFu) << 8;
    }
    partial_.clear();
}

}  // namespace plot
