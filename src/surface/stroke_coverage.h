// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QLineF>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <vector>

namespace plot {

// An antialiased wide line with round ends and joins, gathered segment by
// segment and painted at once. Each pixel takes the coverage of the segment
// nearest its centre, so where segments overlap, as they do at every join,
// a pixel is covered once: the line keeps one width and one shade along a
// bending path (a painter filling the joins one over another thickens its
// edges at every bend).
class StrokeCoverage {
public:
    explicit StrokeCoverage(QSize size) : size_(size) {}

    // The segment with halfWidth device pixels on each side; a segment of
    // zero length is a round dot.
    void add(const QLineF& segment, double halfWidth);
    bool isEmpty() const { return dirty_.isEmpty(); }

    // Blends the colour over the image (32-bit RGB, of the coverage's size)
    // by the coverage gathered, then starts afresh.
    void paint(QImage& image, QRgb color);

private:
    void addPiece(QPointF a, QPointF b, double halfWidth);

    QSize size_;
    std::vector<float> coverage_;  // row by row, made on first use
    QRect dirty_;                  // where coverage_ may be nonzero
};

}  // namespace plot
