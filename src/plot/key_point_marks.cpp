// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/key_point_marks.h"

#include "plot/pixel_mapping.h"

#include <algorithm>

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

// Dashes along one line of pixels from 0 to length, at a fixed column
// (vertical) or row.
void dashes(Surface& surface, bool vertical, std::int32_t at, std::int32_t length)
{
    for (std::int32_t from = 0; from < length; from += kAsymptoteDash + kAsymptoteGap) {
        const std::int32_t to = std::min(from + kAsymptoteDash, length);
        if (vertical) {
            surface.moveTo(at, from);
            surface.lineTo(at, to);
        } else {
            surface.moveTo(from, at);
            surface.lineTo(to, at);
        }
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
    for (const Asymptote& line : points.asymptotes) {
        if (line.vertical) {
            const std::int32_t column = columnOf(frame, line.at);
            if (column >= 0 && column < frame.W)
                dashes(surface, true, column, frame.H);
        } else {
            const std::int32_t y = rowOf(frame, line.at);
            if (y >= 0 && y < frame.H)
                dashes(surface, false, y, frame.W);
        }
    }
    // The dots last, so an asymptote's dash never cuts into one.
    for (const KeyPoint& point : points.points) {
        const std::int32_t x = columnOf(frame, point.x), y = rowOf(frame, point.y);
        if (insidePlot(frame, x, y))
            dot(surface, x, y);
    }
}

}  // namespace plot
