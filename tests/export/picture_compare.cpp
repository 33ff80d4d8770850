// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_compare.h"

#include <QPainter>
#include <QSvgRenderer>

#include <functional>

namespace {

using Test = std::function<bool(QRgb)>;

// The bitmap's pure colours, and what the rendering may turn them into.
bool red(QRgb c) { return c == qRgb(255, 0, 0); }
bool black(QRgb c) { return c == qRgb(0, 0, 0); }
// Strict, for red that the copy must justify: a half-covered edge pixel on white, (255, 128, 128),
// is not strong red.
bool strongRed(QRgb c) { return qRed(c) >= 192 && qGreen(c) < 64 && qBlue(c) < 64; }
// Loose, for red that only has to leave a trace: (255, 223, 223) still passes, its red exactly 32
// above the others.
bool tintedRed(QRgb c) { return qRed(c) - qGreen(c) >= 32 && qRed(c) - qBlue(c) >= 32; }
bool nearlyBlack(QRgb c) { return qRed(c) < 64 && qGreen(c) < 64 && qBlue(c) < 64; }
// Black with the rim of a red stroke over part of it: no white shows.
bool blackUnderRed(QRgb c) { return qGreen(c) < 64 && qBlue(c) < 64 && qRed(c) < 192; }

// Searches the square around p, nine pixels at distance 1, p included; positions outside the image
// are skipped.
bool anyWithin(const QImage& image, QPoint p, int distance, const Test& test)
{
    for (int dy = -distance; dy <= distance; ++dy)
        for (int dx = -distance; dx <= distance; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (image.rect().contains(q) && test(image.pixel(q)))
                return true;
        }
    return false;
}

QString at(const char* what, QPoint p)
{
    return QStringLiteral("%1 at (%2, %3)").arg(QLatin1String(what)).arg(p.x()).arg(p.y());
}

}  // namespace

QImage renderSvg(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and whatever the SVG leaves unpainted must come out
    // white.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

QString vectorCopyProblem(const QImage& bitmap, const QImage& rendered)
{
    // The loop below reads both images at the same coordinates, so their sizes must agree first.
    if (rendered.size() != bitmap.size())
        return QStringLiteral("rendered at %1 x %2, the bitmap is %3 x %4")
            .arg(rendered.width()).arg(rendered.height()).arg(bitmap.width()).arg(bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const QPoint p(x, y);
            const QRgb mine = bitmap.pixel(p);
            const QRgb theirs = rendered.pixel(p);
            if (red(mine) && !anyWithin(rendered, p, 1, tintedRed))
                return at("red of the bitmap missing from the copy", p);
            if (strongRed(theirs) && !anyWithin(bitmap, p, 1, red))
                return at("red in the copy away from the bitmap's", p);
            // Red in either image counts, because the copy's rim may reach pixels where the bitmap
            // has none.
            const bool redNear = anyWithin(bitmap, p, 1, red) || anyWithin(rendered, p, 1, tintedRed);
            if (redNear) {
                // Beside red, black gets one pixel of play and may be tinted by the rim: (150, 0,
                // 0) still counts as black here.
                if (black(mine) && !anyWithin(rendered, p, 1, blackUnderRed))
                    return at("black of the bitmap missing from the copy", p);
                if (nearlyBlack(theirs) && !anyWithin(bitmap, p, 1, black))
                    return at("black in the copy away from the bitmap's", p);
            } else if (black(mine) != nearlyBlack(theirs) || (!black(mine) && theirs != qRgb(255, 255, 255))) {
                // With no red near there is no tolerance of place: bitmap black needs a nearly
                // black pixel, and anything else needs pure white, so even a light grey (250, 250,
                // 250) is reported.
                return at("a pixel away from the curve differs", p);
            }
        }
    }
    return {};
}
