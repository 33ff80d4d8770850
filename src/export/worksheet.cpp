// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/worksheet.h"

#include "plot/frame.h"
#include "export/worksheet_curve.h"

#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>

#include <cmath>

namespace plotexport {

namespace {

// The engine's axes stop this far from the edges; the worksheet's too.
constexpr double kAxisMargin = 10;
constexpr double kTickHalf = 3;
constexpr double kArrowLength = 7;
constexpr double kArrowHalfWidth = 2.5;
// Numbers keep this far from either end of an axis, clear of the arrowhead
// and the letter.
constexpr double kNumberRoom = 8;
constexpr int kNumberSize = 7;  // pixels of the figure
constexpr int kLetterSize = 9;

const QColor kGrid(200, 200, 200);

QString numberText(int value)
{
    return value < 0 ? QStringLiteral("\u2212") + QString::number(-value) : QString::number(value);
}

QFont fontOf(int pixels, bool italic = false)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixels);
    font.setItalic(italic);
    return font;
}

void drawGrid(QPainter& painter, const plot::PlotState& f, double width, double height)
{
    const int every = f.DD >= 8 ? 1 : numberStep(f.DD);
    painter.setPen(QPen(kGrid, 0.25));
    const double spacing = double(every) * f.DD;
    for (double x = f.X0 - std::floor(f.X0 / spacing) * spacing; x <= width; x += spacing)
        painter.drawLine(QPointF(x, 0), QPointF(x, height));
    for (double y = f.Y0 - std::floor(f.Y0 / spacing) * spacing; y <= height; y += spacing)
        painter.drawLine(QPointF(0, y), QPointF(width, y));
}

void drawArrowhead(QPainter& painter, QPointF tip, QPointF back)
{
    const QPointF along = (tip - back) / std::hypot(tip.x() - back.x(), tip.y() - back.y());
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip - along * kArrowLength;
    painter.drawPolygon(QPolygonF{tip, base + across * kArrowHalfWidth, base - across * kArrowHalfWidth});
}

void drawAxesAndNumbers(QPainter& painter, const plot::PlotState& f, double width, double height)
{
    const QPointF origin(f.X0, f.Y0);
    const QPointF xEnd(width - kAxisMargin, f.Y0), yEnd(f.X0, kAxisMargin);
    painter.setPen(QPen(Qt::black, 0.6, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(kAxisMargin, f.Y0), xEnd);
    painter.drawLine(QPointF(f.X0, height - kAxisMargin), yEnd);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    drawArrowhead(painter, xEnd, origin);
    drawArrowhead(painter, yEnd, origin);

    painter.setPen(Qt::black);
    painter.setFont(fontOf(kLetterSize, true));
    painter.drawText(QRectF(xEnd.x() - 12, f.Y0 + 3, 12, 12), Qt::AlignRight | Qt::AlignTop, QStringLiteral("x"));
    painter.drawText(QRectF(f.X0 + 5, yEnd.y() - 2, 12, 12), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("y"));
    if (f.DD <= 0)
        return;

    painter.setFont(fontOf(kNumberSize));
    painter.setPen(QPen(Qt::black, 0.5, Qt::SolidLine, Qt::FlatCap));
    const int step = numberStep(f.DD);
    painter.drawText(QRectF(f.X0 - 22, f.Y0 + 2, 20, 10), Qt::AlignRight | Qt::AlignTop, QStringLiteral("0"));
    const int units = int(std::max(width, height) / f.DD) + 1;
    for (int k = -units; k <= units; ++k) {
        if (k == 0)
            continue;
        const double column = f.X0 + double(k) * f.DD;
        const double row = f.Y0 - double(k) * f.DD;
        if (column >= kAxisMargin && column <= xEnd.x() - kArrowLength) {
            painter.drawLine(QPointF(column, f.Y0 - kTickHalf), QPointF(column, f.Y0 + kTickHalf));
            if (k % step == 0 && column >= kAxisMargin + kNumberRoom && column <= xEnd.x() - kNumberRoom)
                painter.drawText(QRectF(column - 15, f.Y0 + 3, 30, 10), Qt::AlignHCenter | Qt::AlignTop,
                                 numberText(k));
        }
        if (row >= yEnd.y() + kArrowLength && row <= height - kAxisMargin) {
            painter.drawLine(QPointF(f.X0 - kTickHalf, row), QPointF(f.X0 + kTickHalf, row));
            if (k % step == 0 && row >= yEnd.y() + kNumberRoom && row <= height - kAxisMargin - kNumberRoom)
                painter.drawText(QRectF(f.X0 - 34, row - 5, 30, 10), Qt::AlignRight | Qt::AlignVCenter,
                                 numberText(k));
        }
    }
}

}  // namespace

std::vector<QPolygonF> curvePieces(const Worksheet& sheet)
{
    const plot::PlotState frame = plot::frameFor(sheet.size.width(), sheet.size.height(), sheet.scale);
    if (frame.DD <= 0)
        return {};
    return tracedCurve(plot::functionPanel(sheet.family), frame, sheet.coefficients,
                       QRectF(QPointF(0, 0), QSizeF(sheet.size)));
}

int numberStep(int scale)
{
    if (scale <= 0)
        return 1;
    for (int step = 1;; step *= 10)
        for (const int multiple : {1, 2, 5})
            if (multiple * step * scale >= kNumberSpacing)
                return multiple * step;
}

QString unitLengthText(const Worksheet& sheet, double millimetresPerPixel)
{
    if (sheet.scale <= 0)
        return {};
    QString length = QLocale(QLocale::Russian, QLocale::Russia).toString(sheet.scale * millimetresPerPixel, 'f', 1);
    if (length.endsWith(QStringLiteral(",0")))
        length.chop(2);
    return QStringLiteral("единичный отрезок — %1 мм").arg(length);
}

QString captionOf(const Worksheet& sheet, double millimetresPerPixel)
{
    const QString unit = unitLengthText(sheet, millimetresPerPixel);
    return unit.isEmpty() ? sheet.formula : sheet.formula + QStringLiteral(", ") + unit;
}

void drawWorksheet(QPainter& painter, const Worksheet& sheet, double millimetresPerPixel)
{
    const plot::PlotState frame = plot::frameFor(sheet.size.width(), sheet.size.height(), sheet.scale);
    const double width = sheet.size.width(), height = sheet.size.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, width, height + kCaptionHeight), Qt::white);
    if (sheet.grid && frame.DD > 0)
        drawGrid(painter, frame, width, height);
    drawAxesAndNumbers(painter, frame, width, height);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::red, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& piece : curvePieces(sheet))
        painter.drawPolyline(piece);

    // The formula, and under it the unit length: both fit the figure's width.
    painter.setPen(Qt::black);
    painter.setFont(fontOf(kLetterSize));
    painter.drawText(QRectF(0, height + 2, width, 11), Qt::AlignCenter, sheet.formula);
    painter.setFont(fontOf(kNumberSize));
    if (const QString unit = unitLengthText(sheet, millimetresPerPixel); !unit.isEmpty())
        painter.drawText(QRectF(0, height + 13, width, 10), Qt::AlignCenter, unit);
    painter.restore();
}

}  // namespace plotexport
