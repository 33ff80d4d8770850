// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "emblem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace app_icon {

namespace {

const QColor kTileTop(0x3a, 0x86, 0xe8);
const QColor kTileBottom(0x1c, 0x4f, 0xb0);
const QColor kCurveRed(0xe0, 0x10, 0x10);

// The plotting square spans [-kUnits, kUnits] on both axes.
constexpr double kUnits = 1.25;

constexpr int kFaintestAlpha = 32;

double parabola(double x) { return 1.6 * x * x - 0.75; }

}  // namespace

QImage drawEmblem(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double radius = size * 0.19;
    QLinearGradient tileShade(0, 0, 0, size);
    tileShade.setColorAt(0, kTileTop);
    tileShade.setColorAt(1, kTileBottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tileShade);
    painter.drawRoundedRect(QRectF(0, 0, size, size), radius, radius);

    // Whole pixels for the square and the axes, so they do not blur.
    const int inset = std::max(2, size / 8);
    const QRect square(inset, inset, size - 2 * inset, size - 2 * inset);
    painter.fillRect(square, Qt::white);

    const int axisWidth = std::max(1, size / 48);
    const int middle = inset + (square.width() - axisWidth) / 2;
    painter.fillRect(QRect(square.left(), middle, square.width(), axisWidth), Qt::black);
    painter.fillRect(QRect(middle, square.top(), axisWidth, square.height()), Qt::black);

    const double pixelsPerUnit = square.width() / (2 * kUnits);
    const QPointF origin(middle + axisWidth / 2.0, middle + axisWidth / 2.0);
    // Unit ticks only where there is room to tell them from the curve.
    if (size >= 32) {
        const int tick = std::max(2, size / 24);
        for (int unit : {-1, 1}) {
            const int along = static_cast<int>(std::lround(origin.x() + unit * pixelsPerUnit));
            painter.fillRect(QRect(along - axisWidth / 2, middle - tick, axisWidth,
                                   2 * tick + axisWidth),
                             Qt::black);
            painter.fillRect(QRect(middle - tick, along - axisWidth / 2, 2 * tick + axisWidth,
                                   axisWidth),
                             Qt::black);
        }
    }

    QPainterPath curve;
    const int steps = 64;
    for (int i = 0; i <= steps; ++i) {
        const double x = -kUnits + 2 * kUnits * i / steps;
        const QPointF point(origin.x() + x * pixelsPerUnit, origin.y() - parabola(x) * pixelsPerUnit);
        if (i == 0)
            curve.moveTo(point);
        else
            curve.lineTo(point);
    }
    painter.setClipRect(square);
    // At the smallest size a soft curve smears into the axes; a hard-edged
    // one two pixels wide reads better.
    const bool tiny = size < 24;
    painter.setRenderHint(QPainter::Antialiasing, !tiny);
    painter.setPen(QPen(kCurveRed, tiny ? 2.0 : std::max(2.0, size / 18.0), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    painter.end();

    // Readers that ignore alpha go by the AND mask, which hides only fully
    // transparent pixels; clearing those the tile barely touches keeps its
    // rounded corners there too, even at 16 pixels.
    QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < size; ++x)
            if (qAlpha(row[x]) < kFaintestAlpha)
                row[x] = qRgba(0, 0, 0, 0);
    }
    return straight;
}

}  // namespace app_icon
