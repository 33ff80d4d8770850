// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/function_panel.h"
#include "plot/plot_state.h"

#include <QPolygonF>
#include <QRectF>

#include <vector>

namespace plotexport {

// How far, in pixels of the frame, a straight piece of the traced curve may
// lie from the function between its two ends.
inline constexpr double kCurveTolerance = 0.05;

// The family's curve over the frame (its X0, Y0 and DD, which must be
// positive), with the given coefficients (a first), as polylines in pixel
// coordinates cut at `clip`. Samples start about two pixels apart and are
// halved wherever the curve bends away from the straight piece between
// them; where the formula has no finite value, and across a pole at x = 0,
// the curve is broken.
std::vector<QPolygonF> tracedCurve(const plot::FunctionPanel& panel, const plot::PlotState& frame,
                                   const std::vector<int>& coefficients, const QRectF& clip);

}  // namespace plotexport
