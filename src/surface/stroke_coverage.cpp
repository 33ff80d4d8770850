// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/stroke_coverage.h"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// Long segments are taken in pieces no longer than this, so the box around
// each piece, where its pixels are looked at, stays small.
constexpr double kPieceLength = 8.0;

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
    const QPointF q = a + t * d - p;
    return std::sqrt(q.x() * q.x() + q.y() * q.y());  // within the picture: no overflow to guard
}

}  // namespace

void StrokeCoverage::add(const QLineF& segment, double halfWidth)
{
    if (coverage_.empty())
        coverage_.assign(std::size_t(size_.width()) * std::size_t(size_.height()), 0.0f);
    const int pieces = std::max(1, int(std::ceil(segment.length() / kPieceLength)));
    for (int i = 0; i < pieces; ++i)
        addPiece(segment.pointAt(double(i) / pieces), segment.pointAt(double(i + 1) / pieces), halfWidth);
}

// A pixel whose centre lies d from the line's middle is covered by
// halfWidth + 1/2 - d, within 0 and 1: the share of it on the line's side
// of an edge that runs straight across the pixel.
void StrokeCoverage::addPiece(QPointF a, QPointF b, double halfWidth)
{
    const double reach = halfWidth + 1;
    const QRect box = QRect(QPoint(int(std::floor(std::min(a.x(), b.x()) - reach)),
                                   int(std::floor(std::min(a.y(), b.y()) - reach))),
                            QPoint(int(std::ceil(std::max(a.x(), b.x()) + reach)),
                                   int(std::ceil(std::max(a.y(), b.y()) + reach))))
                      & QRect(QPoint(0, 0), size_);
    if (box.isEmpty())
        return;
    dirty_ |= box;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        float* row = coverage_.data() + std::size_t(y) * std::size_t(size_.width());
        for (int x = box.left(); x <= box.right(); ++x) {
            const double d = distanceToSegment(QPointF(x + 0.5, y + 0.5), a, b);
            const float c = float(std::clamp(halfWidth + 0.5 - d, 0.0, 1.0));
            row[x] = std::max(row[x], c);
        }
    }
}

void StrokeCoverage::paint(QImage& image, QRgb color)
{
    if (dirty_.isEmpty())
        return;
    const auto mix = [](int under, int over, float c) { return int(std::lround(under + (over - under) * c)); };
    for (int y = dirty_.top(); y <= dirty_.bottom(); ++y) {
        float* row = coverage_.data() + std::size_t(y) * std::size_t(size_.width());
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = dirty_.left(); x <= dirty_.right(); ++x) {
            const float c = row[x];
            if (c <= 0)
                continue;
            const QRgb under = pixels[x];
            pixels[x] = qRgb(mix(qRed(under), qRed(color), c), mix(qGreen(under), qGreen(color), c),
                             mix(qBlue(under), qBlue(color), c));
            row[x] = 0;
        }
    }
    dirty_ = QRect();
}

}  // namespace plot
