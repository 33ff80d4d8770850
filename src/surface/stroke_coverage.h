// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "surface/alpha_coverage.h"

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRgb>

namespace plot {

// Antialiased wide lines with round ends and joins, drawn on a 32-bit RGB
// image segment by segment and finished at once. Each pixel is covered by
// halfWidth + 1/2 - d within 0 and 1, d the distance of its centre from the
// line, so where segments overlap, as they do at every join, a pixel is
// covered once: the line keeps one width and one shade along a bending path
// (a painter filling the joins one over another thickens its edges at every
// bend). Until paint() the pixels it covers partly are not finished (see
// AlphaCoverage).
//
// A curve comes as hundreds of segments a device pixel long. Consecutive
// segments (each starting where the last ended, of the same width) are one
// line, and its points are taken as few longer chords that stay within
// kTolerance of every point (a sleeve of that width around each chord), so
// no pixel's coverage moves by more than kTolerance; each chord covers only
// the pixels nearer to it than to its neighbours, so the work follows the
// line's area, not its number of segments.
class StrokeCoverage {
public:
    // Device pixels a chord may pass from the points it stands for: a
    // 256th of the coverage, at most one step of a colour channel.
    static constexpr double kTolerance = 1.0 / 256;

    // The segment, in device pixels, with halfWidth on each side, in the
    // colour; a segment of zero length is a round dot. A segment whose ends
    // are not all finite is left out. The image is the same for every
    // segment until paint().
    void add(QImage& image, const QLineF& segment, double halfWidth, QRgb color);
    bool isEmpty() const { return !open_ && pixels_.isEmpty(); }

    // Finishes what was added on the image, then starts afresh.
    void paint(QImage& image);

private:
    double reach() const { return halfWidth_ + 0.5; }
    void extend(QImage& image, QPointF point);
    void emitChord(QImage& image, QPointF a, QPointF b);
    void endLine(QImage& image);

    AlphaCoverage pixels_;
    QRgb color_ = 0;
    bool open_ = false;  // a line is being gathered
    double halfWidth_ = 0;
    QPointF last_;  // where its last segment ended

    // The chord being stretched, from start_ to end_, and the directions it
    // may still take and stay near every point it passes (low_ to high_,
    // turning as the cross product counts positive).
    QPointF start_;
    QPointF end_;
    double endDistance2_ = 0;
    bool coneSet_ = false;
    QPointF low_;
    QPointF high_;

    // The last chord made, covered once the next shows how the line turns.
    bool hasPending_ = false;
    QPointF pendingA_;
    QPointF pendingB_;
    double pendingReachA_ = 0;
};

}  // namespace plot
