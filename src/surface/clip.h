// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <optional>

namespace plot {

// The part of a segment inside a rectangle (Liang-Barsky), or nothing when
// the segment misses it. Exact for end points anywhere in the 32-bit range.
std::optional<QLineF> clipLine(const QLineF& line, const QRectF& rect);

// Where a stroke of the given width on a bitmap of the given size is cut
// before it is drawn: a little beyond the bitmap on every side, so the cut
// ends lie outside, where their caps cannot show.
QRect strokeBounds(QSize size, int penWidth);

// The outline of a stroke of the given width along a segment, with square
// caps reaching half the width beyond both ends; a segment of zero length
// gives an upright square centred on its point.
QPolygonF strokeOutline(const QLineF& line, double width);

// The part of a convex polygon inside a rectangle (Sutherland-Hodgman); empty
// when nothing of it lies inside.
QPolygonF clipConvexPolygon(const QPolygonF& polygon, const QRectF& rect);

}  // namespace plot
