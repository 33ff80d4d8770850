// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/short_stroke.h"

#include <QPainter>
#include <QPen>

#include <array>
#include <cstdlib>

namespace plot {

namespace {

// A stroke two pixels wide with square caps reaches at most two pixels
// beyond its ends; the scratch bitmap leaves room for more.
constexpr int kScratchHalf = 4;
constexpr int kScratchSize = 2 * kScratchHalf + 1;
constexpr int kMostPixels = kScratchSize * kScratchSize;

struct Stamp {
    int count = 0;
    std::array<std::int8_t, kMostPixels> dx{};
    std::array<std::int8_t, kMostPixels> dy{};
};

// The pixels of the stroke from the scratch's centre to its neighbour
// (dx, dy), relative to the centre, as QPainter paints them.
Stamp learnStamp(int dx, int dy)
{
    QImage scratch(kScratchSize, kScratchSize, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(Qt::black), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawLine(kScratchHalf, kScratchHalf, kScratchHalf + dx, kScratchHalf + dy);
    }
    Stamp stamp;
    for (int y = 0; y < kScratchSize; ++y)
        for (int x = 0; x < kScratchSize; ++x)
            if (scratch.pixel(x, y) != qRgb(255, 255, 255)) {
                stamp.dx[static_cast<std::size_t>(stamp.count)] = static_cast<std::int8_t>(x - kScratchHalf);
                stamp.dy[static_cast<std::size_t>(stamp.count)] = static_cast<std::int8_t>(y - kScratchHalf);
                ++stamp.count;
            }
    return stamp;
}

using Stamps = std::array<Stamp, 9>;  // indexed by (dy + 1) * 3 + (dx + 1)

const Stamps& stamps()
{
    static const Stamps learned = [] {
        Stamps result;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                result[static_cast<std::size_t>((dy + 1) * 3 + dx + 1)] = learnStamp(dx, dy);
        return result;
    }();
    return learned;
}

}  // namespace

bool paintShortStroke(QImage& image, QRgb rgb, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                      std::int32_t y1)
{
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    if (std::llabs(dx) > 1 || std::llabs(dy) > 1)
        return false;
    const Stamp& stamp = stamps()[static_cast<std::size_t>((dy + 1) * 3 + dx + 1)];
    const std::int64_t width = image.width();
    const std::int64_t height = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int i = 0; i < stamp.count; ++i) {
        const std::int64_t x = x0 + std::int64_t{stamp.dx[static_cast<std::size_t>(i)]};
        const std::int64_t y = y0 + std::int64_t{stamp.dy[static_cast<std::size_t>(i)]};
        if (x >= 0 && x < width && y >= 0 && y < height)
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = rgb;
    }
    return true;
}

}  // namespace plot
