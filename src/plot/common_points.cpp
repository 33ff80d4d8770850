// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/common_points.h"

namespace plot {

// Only appends, so the plot's own points and lines keep their places in front; the ". " is left
// out when the summary is still empty, so the text never starts with it.
void addCommonPoints(KeyPoints& points, const Intersections& common)
{
    for (const CommonPoint& point : common.points)
        points.points.push_back({KeyPointKind::Common, point.x, point.y, point.name, {KeyPointKind::Common}});
    points.lines.emplace_back();
    points.lines.push_back(common.heading + ":");
    points.lines.insert(points.lines.end(), common.lines.begin(), common.lines.end());
    points.summary += (points.summary.empty() ? "" : ". ") + common.summary;
}

}  // namespace plot
