// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "crisp_plot.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace crisp {

// One axis, read across a band around where it must lie: a run of dark
// pixels of one width everywhere along it, ticks as longer runs of one
// width, each centred within half a device pixel of a whole unit. Places
// the curve touches and the crossing with the other axis are passed over.
// Returns the problems found, and the axis's and ticks' widths.
struct AxisReading {
    QStringList problems;
    int width = 0;
    int tickWidth = 0;
    int ticks = 0;
};

inline AxisReading readAxis(const QImage& image, const Frame& f, bool horizontal)
{
    AxisReading out;
    const double r = f.ratio;
    const int at = horizontal ? f.y0() : f.x0();      // the axis's logical row or column
    const int other = horizontal ? f.x0() : f.y0();   // where the other axis crosses it
    const int logicalLength = horizontal ? f.width : f.height;
    const int acrossSize = horizontal ? image.height() : image.width();
    const auto pixel = [&](int along, int across) {
        return horizontal ? image.pixel(along, across) : image.pixel(across, along);
    };
    const QString name = horizontal ? QStringLiteral("x axis") : QStringLiteral("y axis");

    const double centre = (at + 0.5) * r;
    const int lo = std::max(0, int(std::floor(centre - 5 * r)));
    const int hi = std::min(acrossSize - 1, int(std::ceil(centre + 5 * r)));
    // The axis covers logical pixels 10 to length - 11: device [10 r, (length - 10) r).
    const int first = int(std::ceil(10 * r)) + 1;
    const int last = int(std::floor((logicalLength - 10) * r)) - 2;
    const double crossing = (other + 0.5) * r;

    std::optional<std::pair<int, int>> band;
    std::vector<bool> skipped(std::size_t(last + 2), false);
    std::vector<std::pair<int, int>> tickColumns;  // contiguous runs along the axis
    for (int along = first; along <= last; ++along) {
        bool curve = false;
        std::vector<int> dark;
        for (int a = lo; a <= hi; ++a) {
            curve = curve || touchedByCurve(pixel(along, a));
            if (isDark(pixel(along, a)))
                dark.push_back(a);
        }
        if (curve || std::abs(along + 0.5 - crossing) <= 4 * r) {
            skipped[std::size_t(along)] = true;
            continue;
        }
        if (dark.empty() || dark.back() - dark.front() + 1 != int(dark.size())) {
            out.problems << QStringLiteral("%1 broken at %2").arg(name).arg(along);
            continue;
        }
        const std::pair<int, int> run{dark.front(), dark.back()};
        const int length = run.second - run.first + 1;
        if (length <= 2 * r + 1) {
            if (!band)
                band = run;
            else if (*band != run)
                out.problems << QStringLiteral("%1 across %2..%3 at %4, %5..%6 elsewhere")
                                    .arg(name).arg(run.first).arg(run.second).arg(along)
                                    .arg(band->first).arg(band->second);
            continue;
        }
        // A tick: from 3 logical pixels before the axis to 3 after it.
        if (std::abs(run.first - (at - 3) * r) > 1 || std::abs(run.second + 1 - (at + 3) * r) > 1)
            out.problems << QStringLiteral("%1: tick at %2 runs %3..%4").arg(name).arg(along).arg(run.first).arg(run.second);
        if (!tickColumns.empty() && tickColumns.back().second == along - 1)
            tickColumns.back().second = along;
        else
            tickColumns.push_back({along, along});
    }
    if (!band) {
        out.problems << name + QStringLiteral(" not found");
        return out;
    }
    out.width = band->second - band->first + 1;
    if (std::abs((band->first + band->second + 1) / 2.0 - centre) > 0.5 + 1e-9)
        out.problems << QStringLiteral("%1 centred at %2, not %3").arg(name)
                            .arg((band->first + band->second + 1) / 2.0).arg(centre);

    // Every tick at a whole unit, and every whole unit that can be seen
    // along the axis has its tick.
    std::vector<double> expected;
    if (f.scale > 0) {
        const int n = f.x0() / f.scale;
        for (int i = -n; i <= n; ++i)
            expected.push_back((other + i * f.scale + 0.5) * r);
    }
    std::vector<bool> found(expected.size(), false);
    for (const auto& [from, to] : tickColumns) {
        // A tick cut short by the curve or the end of the reading is only partly seen.
        if (from == first || to == last || skipped[std::size_t(from - 1)] || skipped[std::size_t(to + 1)])
            continue;
        const int width = to - from + 1;
        if (out.tickWidth == 0)
            out.tickWidth = width;
        else if (width != out.tickWidth)
            out.problems << QStringLiteral("%1: tick at %2 is %3 wide, another %4").arg(name).arg(from).arg(width).arg(out.tickWidth);
        const double middle = (from + to + 1) / 2.0;
        const auto near = std::find_if(expected.begin(), expected.end(),
                                       [&](double e) { return std::abs(e - middle) <= 0.5 + 1e-9; });
        if (near == expected.end())
            out.problems << QStringLiteral("%1: a tick centred at %2 is at no whole unit").arg(name).arg(middle);
        else
            found[std::size_t(near - expected.begin())] = true;
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int from = int(std::floor(expected[i] - 2 * r - 1));
        const int to = int(std::ceil(expected[i] + 2 * r + 1));
        if (from < first || to > last)
            continue;
        bool hidden = false;
        for (int along = from; along <= to; ++along)
            hidden = hidden || skipped[std::size_t(along)];
        if (!hidden && !found[i])
            out.problems << QStringLiteral("%1: no tick at %2").arg(name).arg(expected[i]);
    }
    out.ticks = int(tickColumns.size());
    return out;
}

}  // namespace crisp
