// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/key_point_marks.h"

#include "plot/pixel_mapping.h"

#include <algorithm>
#include <initializer_list>

namespace plot {

namespace {

// A width-1 line from (x0; y) up to, not including, (x1; y).
void row(Surface& surface, std::int32_t y, std::int32_t x0, std::int32_t x1)
{
    surface.moveTo(x0, y);
    surface.lineTo(x1, y);
}

// A filled disc of radius 2: three rows of five pixels between two of three.
void dot(Surface& surface, std::int32_t x, std::int32_t y)
{
    row(surface, y - 2, x - 1, x + 2);
    for (std::int32_t dy = -1; dy <= 1; ++dy)
        row(surface, y + dy, x - 2, x + 3);
    row(surface, y + 2, x - 1, x + 2);
}

// An open circle of radius 3 around a point the graph lacks: the disc of a
// dot wiped white, so the curve through it shows its gap, and a ring round
// it: 3 pixels at the top, bottom and each side, one at each corner.
void hole(Surface& surface, std::int32_t x, std::int32_t y)
{
    surface.setPenColor(kWhite);
    dot(surface, x, y);
    surface.setPenColor(kMarkColor);
    for (const int side : {-3, 3}) {
        row(surface, y + side, x - 1, x + 2);          // top and bottom
        for (std::int32_t dy = -1; dy <= 1; ++dy)      // left and right
            row(surface, y + dy, x + side, x + side + 1);
    }
    for (const int dy : {-2, 2})
        for (const int dx : {-2, 2})
            row(surface, y + dy, x + dx, x + dx + 1);  // the corners
}

// A line of pixels from 0 to length at a fixed column (vertical) or row,
// drawn in runs: each pair in the pattern is a run drawn and a gap left.
void patterned(Surface& surface, bool vertical, std::int32_t at, std::int32_t length,
               std::initializer_list<std::int32_t> pattern)
{
    for (std::int32_t from = 0; from < length;)
        for (auto run = pattern.begin(); run != pattern.end() && from < length; run += 2) {
            const std::int32_t to = std::min(from + *run, length);
            if (vertical) {
                surface.moveTo(at, from);
                surface.lineTo(at, to);
            } else {
                surface.moveTo(from, at);
                surface.lineTo(to, at);
            }
            from += *run + *(run + 1);
        }
}

// A vertical line at x or a horizontal one at y, where it is drawn: beside
// an axis it would hide under, else on its own pixels; nothing when it lies
// outside the plot.
void line(const PlotState& frame, Surface& surface, bool vertical, long double at,
          std::initializer_list<std::int32_t> pattern)
{
    if (vertical) {
        std::int32_t column = columnOf(frame, at);
        if (column == frame.X0)
            ++column;
        if (column >= 0 && column < frame.W)
            patterned(surface, true, column, frame.H, pattern);
    } else {
        std::int32_t y = rowOf(frame, at);
        if (y == frame.Y0)
            --y;
        if (y >= 0 && y < frame.H)
            patterned(surface, false, y, frame.W, pattern);
    }
}

}  // namespace

std::int32_t columnOf(const PlotState& frame, long double x)
{
    return pixelAt(frame.X0, +1, roundScaled(frame.DD, static_cast<double>(x)));
}

std::int32_t rowOf(const PlotState& frame, long double y)
{
    return pixelAt(frame.Y0, -1, roundScaled(frame.DD, static_cast<double>(y)));
}

bool insidePlot(const PlotState& frame, std::int32_t column, std::int32_t row)
{
    return column >= 0 && column < frame.W && row >= 0 && row < frame.H;
}

void drawKeyPointMarks(const PlotState& frame, Surface& surface, const KeyPoints& points)
{
    if (frame.DD == 0)
        return;
    surface.setPenColor(kMarkColor);
    surface.setPenWidth(1);
    for (const Asymptote& asymptote : points.asymptotes)
        line(frame, surface, asymptote.vertical, asymptote.at, {kAsymptoteDash, kAsymptoteGap});
    for (const GuideLine& guide : points.guides)
        line(frame, surface, guide.vertical, guide.at, {kAxisDash, kAxisGap, 1, kAxisGap});
    // The dots last, so a line's dash never cuts into one.
    for (const KeyPoint& point : points.points) {
        const std::int32_t x = columnOf(frame, point.x), y = rowOf(frame, point.y);
        if (!insidePlot(frame, x, y))
            continue;
        if (point.kind == KeyPointKind::Hole)
            hole(surface, x, y);
        else
            dot(surface, x, y);
    }
}

}  // namespace plot
