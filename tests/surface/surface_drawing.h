// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pieces the bitmap surface's tests share: its colours as pixels, the
// pixels a drawing left, and one line drawn with a given pen width.
#include "surface/qimage_surface.h"

#include <QImage>
#include <QLine>
#include <QList>
#include <QPoint>

namespace surface_test {

constexpr QRgb kWhitePixel = 0xFFFFFFFF;
constexpr QRgb kBlackPixel = 0xFF000000;
constexpr QRgb kRedPixel = 0xFFFF0000;

inline QList<QPoint> painted(const QImage& image)
{
    QList<QPoint> result;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhitePixel)
                result.append(QPoint(x, y));
    return result;
}

inline void drawLine(plot::QImageSurface& surface, int width, QLine line)
{
    surface.setPenWidth(width);
    surface.moveTo(line.x1(), line.y1());
    surface.lineTo(line.x2(), line.y2());
}

}  // namespace surface_test
