// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/plot_trace.h"

#include "controls/timage.h"
#include "plot/curve_trace.h"

namespace window {

void attachPlotTraces(const Panels& panels)
{
    for (Panel* panel : panels)
        panel->listen(Listener::Trace, [panel](const Redraw& redraw) {
            if (!panel->state.tracing)
                return;
            const PlotValues& v = redraw.values;
            panel->state.trace.drawn(v.coefficients);
            // The panel's routines have just drawn the axes and the curve;
            // without earlier curves nothing is drawn and the plot is theirs.
            plot::drawTrace(panel->plot()->canvas(), {v.family, v.size.width(), v.size.height(), v.scale,
                                                      v.coefficients, panel->state.trace.earlier()});
        });
}

void setTracing(Panel& panel, bool on)
{
    const bool hadCurves = !panel.state.trace.earlier().empty();
    panel.state.trace = {};
    panel.state.tracing = on;
    if (on)
        panel.state.trace.drawn(panel.values().coefficients);
    else if (hadCurves)
        panel.redraw();
}

void clearTrace(Panel& panel)
{
    if (panel.state.trace.earlier().empty())
        return;
    panel.state.trace.clear();
    panel.redraw();
}

}  // namespace window
