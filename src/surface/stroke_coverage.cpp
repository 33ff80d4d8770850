// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/stroke_coverage.h"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// Beyond the part of a join that is a chord's own (see joinReach), so
// rounding never leaves a pixel between two chords.
constexpr double kJoinMargin = 1.0 / 1024;

double cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }

bool same(QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); }

bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// How far along the chord from a to b, beyond b, the pixels lie whose
// nearest point on a line going on from b to c is b itself: those on the
// outer side of the bend, within the angle the line turns by, which reach
// reach·sin(turn) beyond b; a line that turns back on itself needs the
// whole round end.
double joinReach(QPointF a, QPointF b, QPointF c, double reach)
{
    const QPointF in = b - a;
    const QPointF out = c - b;
    const double lengths = std::sqrt(QPointF::dotProduct(in, in) * QPointF::dotProduct(out, out));
    if (!(lengths > 0) || QPointF::dotProduct(in, out) <= 0)
        return reach;
    return std::min(reach, reach * std::abs(cross(in, out)) / lengths + kJoinMargin);
}

}  // namespace

void StrokeCoverage::add(QImage& image, const QLineF& segment, double halfWidth, QRgb color)
{
    if (color != color_ && !isEmpty())
        paint(image);  // what is half done is finished in its own colour
    color_ = color;
    if (!finite(segment.p1()) || !finite(segment.p2())) {
        endLine(image);
        return;
    }
    if (open_ && (halfWidth != halfWidth_ || !same(segment.p1(), last_)))
        endLine(image);
    if (!open_) {
        open_ = true;
        halfWidth_ = halfWidth;
        start_ = end_ = segment.p1();
        endDistance2_ = 0;
        coneSet_ = false;
        hasPending_ = false;
    }
    last_ = segment.p2();
    extend(image, segment.p2());
}

// The chord goes on to the point while the point lies ahead of its end and
// in the cone of directions that keep it within kTolerance of every point it
// has passed; else the chord ends where it is and the next starts there.
void StrokeCoverage::extend(QImage& image, QPointF point)
{
    for (;;) {
        const QPointF v = point - start_;
        const double distance2 = QPointF::dotProduct(v, v);
        if (distance2 <= kTolerance * kTolerance)
            return;  // as near the start as any chord from it passes
        const bool inCone = !coneSet_ || (cross(low_, v) >= 0 && cross(v, high_) >= 0);
        if (distance2 >= endDistance2_ && inCone) {
            // The directions within kTolerance of this point, as seen from the start.
            const double sine = kTolerance / std::sqrt(distance2);
            const double cosine = std::sqrt(1 - sine * sine);
            const QPointF low(v.x() * cosine + v.y() * sine, v.y() * cosine - v.x() * sine);
            const QPointF high(v.x() * cosine - v.y() * sine, v.y() * cosine + v.x() * sine);
            if (!coneSet_ || cross(low_, low) > 0)
                low_ = low;
            if (!coneSet_ || cross(high, high_) > 0)
                high_ = high;
            coneSet_ = true;
            end_ = point;
            endDistance2_ = distance2;
            return;
        }
        emitChord(image, start_, end_);
        start_ = end_;
        endDistance2_ = 0;
        coneSet_ = false;
    }
}

void StrokeCoverage::emitChord(QImage& image, QPointF a, QPointF b)
{
    if (hasPending_) {
        const double join = joinReach(pendingA_, pendingB_, b, reach());
        pixels_.cover(image, pendingA_, pendingB_, halfWidth_, pendingReachA_, join, color_);
        pendingReachA_ = join;
    } else {
        pendingReachA_ = reach();
    }
    pendingA_ = a;
    pendingB_ = b;
    hasPending_ = true;
}

// The last chord, unless the line ends within kTolerance of where it
// already is; a line that never left its start is a dot.
void StrokeCoverage::endLine(QImage& image)
{
    if (!open_)
        return;
    open_ = false;
    if (!same(start_, end_) || !hasPending_)
        emitChord(image, start_, end_);
    pixels_.cover(image, pendingA_, pendingB_, halfWidth_, pendingReachA_, reach(), color_);
    hasPending_ = false;
}

void StrokeCoverage::paint(QImage& image)
{
    endLine(image);
    pixels_.paint(image, color_);
}

}  // namespace plot
