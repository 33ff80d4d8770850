// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/worksheet_paper.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace plotexport {

namespace {

// Text is set in a font of this pixel size and scaled to the size wanted.
constexpr int kBaseEm = 100;

QFont baseFont(bool italic)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(kBaseEm);
    font.setItalic(italic);
    return font;
}

}  // namespace

double Paper::textScale() const
{
    // Half a millimetre per pixel is the full size: 0.45 gives 0.9, while 0.3 would give 0.6 and
    // is held at 0.8. A figure larger than that keeps 1.0, so its text never grows.
    return std::clamp(mmPerPx_ / 0.5, 0.8, 1.0);
}

QSizeF textSize(const QString& text, double em, bool italic)
{
    const QFontMetricsF metrics(baseFont(italic));
    return QSizeF(metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()) * (em / kBaseEm);
}

void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text, double em, bool italic)
{
    const double k = em / kBaseEm;
    painter.save();
    painter.setFont(baseFont(italic));
    painter.scale(k, k);
    // The painter's scale applies to the box as well as the glyphs, so dividing the box by k
    // cancels it out and rect stays in the caller's units.
    painter.drawText(QRectF(rect.topLeft() / k, rect.size() / k), flags, text);
    painter.restore();
}

double wrappedHeight(const QString& text, double em, double width)
{
    const double k = em / kBaseEm;
    const QFontMetricsF metrics(baseFont(false));
    // The huge height leaves width as the only limit on the wrapping.
    return metrics.boundingRect(QRectF(0, 0, width / k, 1e7), Qt::TextWordWrap, text).height() * k;
}

}  // namespace plotexport
