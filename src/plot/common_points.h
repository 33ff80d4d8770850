// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/intersections.h"
#include "plot/key_points.h"

namespace plot {

// Makes the common points of a plot's function with another one drawn on
// the same plot part of the plot's key points, so that whatever shows key
// points shows them too: each point inside the plot as a key point of kind
// Common, named as the tooltip names it ("точка пересечения (−1; 1)"); under
// the plot's own lines, after a blank line, the heading with a colon and
// the engine's lines ("(−1; 1)", "Графики совпадают: …"); and the summary
// followed by the comparison's sentence. A point that is also one of the
// plot's own (the vertex a tangent touches) is listed under both names.
void addCommonPoints(KeyPoints& points, const Intersections& common);

}  // namespace plot
