// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPointF>
#include <QRgb>

#include <vector>

namespace plot {

// The coverage of a wide line while it is being drawn on a 32-bit RGB image.
// A pixel the line covers whole takes its colour at once. A pixel it covers
// partly keeps its colour, and the coverage, in 255ths, is kept in its alpha
// byte, which the format ignores (0xFF otherwise), as 255 minus the coverage;
// painting blends those pixels and makes them opaque again. So nothing of
// the picture's size is made or cleared for a line, and painting costs no
// more than the pixels partly covered.
class AlphaCoverage {
public:
    // Covers the pixels whose centres lie within halfWidth + 1/2 of the
    // segment from a to b (in device pixels), each by halfWidth + 1/2 - d
    // (d its centre's distance from the segment) within 0 and 1, keeping
    // the larger where the line already covers a pixel. Only the pixels
    // whose centres fall, along the segment, between reachA before a and
    // reachB beyond b are looked at: where the line goes on from an end in
    // another segment, the pixels further on are that segment's. A segment
    // of zero length is a round dot.
    void cover(QImage& image, QPointF a, QPointF b, double halfWidth, double reachA, double reachB, QRgb color);

    bool isEmpty() const { return partial_.empty(); }

    // Blends the colour over each partly covered pixel, then starts afresh.
    void paint(QImage& image, QRgb color);

private:
    void coverPixel(QRgb* pixel, const QRgb* first, double c, QRgb color);

    std::vector<qsizetype> partial_;  // the pixels partly covered, each once, by index
};

}  // namespace plot
