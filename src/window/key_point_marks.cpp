// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/key_point_marks.h"

#include "controls/timage.h"
#include "plot/frame.h"
#include "plot/key_point_marks.h"

namespace window {

void attachKeyPointMarks(const Panels& panels)
{
    for (Panel* panel : panels)
        panel->listen(Listener::Marks, [panel](const Redraw& redraw) {
            if (!panel->state.marking)
                return;
            const PlotValues& v = redraw.values;
            // The frame the panel's axes routine has just drawn in.
            const plot::PlotState frame = plot::frameFor(v.size.width(), v.size.height(), v.scale);
            plot::drawKeyPointMarks(frame, panel->plot()->canvas(), redraw.keyPoints);
        });
}

void setMarking(Panel& panel, bool on)
{
    panel.state.marking = on;
    panel.redraw();
}

}  // namespace window
