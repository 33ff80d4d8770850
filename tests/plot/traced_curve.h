// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/axes.h"
#include "plot/curve.h"
#include "recording_surface.h"
#include "start_plots.h"

#include <string>
#include <string_view>
#include <vector>

// One panel traced by the engine on its own plot size: the frame, then the
// curve, with the curve's moves and lines as they came. The logarithm's
// polyline between 0 and 1 is kept apart: curve starts, for every family,
// with the move to the first vertex of the trace in steps of 0.1.
struct Trace {
    plot::PlotState state;
    std::vector<RecordingSurface::Op> belowOne;  // the logarithm left of x = 1
    std::vector<RecordingSurface::Op> curve;     // from the stepped trace's first move on

    // The vertices the loop visits: everything after the opening move.
    std::vector<RecordingSurface::Op> vertices() const { return {curve.begin() + 1, curve.end()}; }

    std::vector<RecordingSurface::Op> moves() const
    {
        std::vector<RecordingSurface::Op> result;
        for (const auto& op : curve)
            if (op.kind == RecordingSurface::Kind::MoveTo)
                result.push_back(op);
        return result;
    }
};

inline Trace trace(plot::Family family, int scale, const std::vector<std::string>& coefficients,
                   plot::PlotState state = {})
{
    using Kind = RecordingSurface::Kind;
    const QSize size = startPlot(family).place.size();
    RecordingSurface surface(&state);
    plot::drawAxes(state, surface, size.width(), size.height(), std::to_string(scale));
    const std::size_t curveStart = surface.ops().size();
    const std::vector<std::string_view> texts(coefficients.begin(), coefficients.end());
    plot::traceCurve(state, surface, plot::functionPanel(family), texts);

    Trace result{state, {}, {}};
    const auto& ops = surface.ops();
    // The stepped trace begins with a move at x = 1 (the logarithm) or at
    // the left edge; before it, the logarithm draws its part below 1.
    bool stepped = family != plot::Family::Logarithmic;
    for (std::size_t i = curveStart; i < ops.size(); ++i) {
        if (ops[i].kind != Kind::MoveTo && ops[i].kind != Kind::LineTo)
            continue;
        stepped = stepped || (ops[i].kind == Kind::MoveTo && ops[i].stateX == 1.0);
        (stepped ? result.curve : result.belowOne).push_back(ops[i]);
    }
    return result;
}
