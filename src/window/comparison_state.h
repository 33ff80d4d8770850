// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/compared_curve.h"
#include "plot/intersections.h"

#include <QPointer>

#include <optional>

namespace window {

class Panel;

// What a panel keeps of its comparison with another panel (comparison.h).
struct Comparison {
    // The panel whose curve this plot shows under its own; none while the
    // pupil compares with none ("нет"), as at the start.
    QPointer<Panel> with;
    // As they were at this panel's last redraw, worked out once for it: the
    // other panel's curve in its colour, and where the two graphs meet
    // inside this plot. Empty while there is nothing to compare (none
    // chosen, or a box of the other panel holds no number).
    std::optional<plot::ComparedCurve> curve;
    std::optional<plot::Intersections> common;
};

}  // namespace window
