// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1_print_layout.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

// The caption's size in device pixels, set in font and wrapped to width
// (a single word wider than width sticks out, and shows in the result).
QSizeF captionSize(const QString& caption, const QFont& font, double width, QPaintDevice* device)
{
    const QFontMetricsF metrics(font, device);
    return metrics.boundingRect(QRectF(0, 0, width, 1e9), kCaptionFlags, caption).size();
}

QFont sized(const QFont& font, double points)
{
    QFont result = font;
    result.setPointSizeF(points);
    return result;
}

}  // namespace

PrintedPage layOutPrintedPage(const QString& caption, const QFont& font, const QRectF& page, QSizeF picture,
                              QPointF centre, double gap, QPaintDevice* device)
{
    constexpr double step = 0.5;
    const double full = font.pointSizeF() > 0 ? font.pointSizeF() : 12;
    const double smallest = std::min(full, kSmallestCaptionPoints);
    // The caption may take up to half the page's height before the picture;
    // the rest is the picture's.
    const double tallest = std::max(page.height() / 2 - gap, 1.0);
    const QFontMetricsF fullMetrics(sized(font, full), device);

    // Shrinking on one line first, then wrapped at the smallest size, then
    // smaller still only as long as a word or the lines do not fit.
    double points = full;
    QSizeF text(fullMetrics.horizontalAdvance(caption), fullMetrics.height());
    while (text.width() > page.width() && points - step >= smallest) {
        points -= step;
        const QFontMetricsF metrics(sized(font, points), device);
        text = QSizeF(metrics.horizontalAdvance(caption), metrics.height());
    }
    if (text.width() > page.width()) {
        text = captionSize(caption, sized(font, points), page.width(), device);
        while ((text.width() > page.width() || text.height() > tallest) && points > step) {
            points = std::max(points - step, step);
            text = captionSize(caption, sized(font, points), page.width(), device);
        }
    }
    PrintedPage laid{sized(font, points), {}, {}};

    // The picture gives way to the caption and to the page, never grows.
    const double room = std::min({1.0, page.width() / picture.width(),
                                  std::max(page.height() - text.height() - gap, 0.0) / picture.height()});
    picture *= std::max(room, 0.0);
    QRectF place(QPointF(0, 0), picture);
    place.moveCenter(centre);
    place.moveLeft(std::clamp(place.left(), page.left(), std::max(page.left(), page.right() - place.width())));
    place.moveTop(std::clamp(place.top(), page.top() + text.height() + gap,
                             std::max(page.top() + text.height() + gap, page.bottom() - place.height())));
    laid.picture = place;

    // Centred over the picture, as far as the page lets it.
    // A hair wider than its widest line, so that drawing wraps it as measured.
    QRectF over(QPointF(0, 0), QSizeF(std::min(text.width() + 2, page.width()), text.height()));
    over.moveCenter(QPointF(place.center().x(), place.top() - gap - text.height() / 2));
    over.moveLeft(std::clamp(over.left(), page.left(), page.right() - over.width()));
    laid.caption = over;
    return laid;
}
