// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/clip.h"

#include <algorithm>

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

}  // namespace plot
