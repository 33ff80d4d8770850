// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/clip.h"

#include <algorithm>
#include <cmath>

namespace plot {

std::optional<QLineF> clipLine(const QLineF& line, const QRectF& rect)
{
    const double dx = line.dx();
    const double dy = line.dy();
    double enter = 0.0;
    double leave = 1.0;

    // Each edge limits the parameter range: p * t <= q keeps the point inside.
    const auto limit = [&](double p, double q) {
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) {
            if (t > leave)
                return false;
            enter = std::max(enter, t);
        } else {
            if (t < enter)
                return false;
            leave = std::min(leave, t);
        }
        return true;
    };

    if (!limit(-dx, line.x1() - rect.left()) || !limit(dx, rect.right() - line.x1())
        || !limit(-dy, line.y1() - rect.top()) || !limit(dy, rect.bottom() - line.y1()))
        return std::nullopt;
    return QLineF(line.x1() + enter * dx, line.y1() + enter * dy,
                  line.x1() + leave * dx, line.y1() + leave * dy);
}

QRect strokeBounds(QSize size, int penWidth)
{
    const int margin = penWidth + 2;
    return QRect(QPoint(0, 0), size).adjusted(-margin, -margin, margin, margin);
}

QPolygonF strokeOutline(const QLineF& line, double width)
{
    const double half = width / 2;
    const double length = line.length();
    // Along the segment and across it, each half the width long.
    const QPointF along = length > 0 ? QPointF(line.dx(), line.dy()) * (half / length) : QPointF(half, 0);
    const QPointF across(-along.y(), along.x());
    const QPointF start = line.p1() - along;
    const QPointF end = line.p2() + along;
    return QPolygonF({start + across, end + across, end - across, start - across});
}

namespace {

// Keeps the part of a polygon on the inner side of one edge of a rectangle:
// inside(p) tells a point's side, cross(a, b) where a segment meets the edge.
template <typename Inside, typename Cross>
QPolygonF keepInside(const QPolygonF& polygon, Inside inside, Cross cross)
{
    QPolygonF kept;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& current = polygon[i];
        const QPointF& previous = polygon[(i + polygon.size() - 1) % polygon.size()];
        if (inside(current)) {
            if (!inside(previous))
                kept << cross(previous, current);
            kept << current;
        } else if (inside(previous)) {
            kept << cross(previous, current);
        }
    }
    return kept;
}

QPointF atX(const QPointF& a, const QPointF& b, double x)
{
    return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
}

QPointF atY(const QPointF& a, const QPointF& b, double y)
{
    return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
}

}  // namespace

QPolygonF clipConvexPolygon(const QPolygonF& polygon, const QRectF& rect)
{
    const double left = rect.left(), right = rect.right(), top = rect.top(), bottom = rect.bottom();
    QPolygonF result = polygon;
    result = keepInside(result, [&](QPointF p) { return p.x() >= left; },
                        [&](QPointF a, QPointF b) { return atX(a, b, left); });
    result = keepInside(result, [&](QPointF p) { return p.x() <= right; },
                        [&](QPointF a, QPointF b) { return atX(a, b, right); });
    result = keepInside(result, [&](QPointF p) { return p.y() >= top; },
                        [&](QPointF a, QPointF b) { return atY(a, b, top); });
    result = keepInside(result, [&](QPointF p) { return p.y() <= bottom; },
                        [&](QPointF a, QPointF b) { return atY(a, b, bottom); });
    // Fewer than three corners left is a sliver along an edge: no area.
    return result.size() >= 3 ? result : QPolygonF();
}

}  // namespace plot
