// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_controls.h"

#include <algorithm>

using controls::TEdit;

int WindowControls::boxIndex(const QWidget* widget) const
{
    const auto at = std::find(boxes.begin(), boxes.end(), widget);
    return at == boxes.end() ? -1 : int(at - boxes.begin());
}

int WindowControls::trackBarIndex(const QWidget* widget) const
{
    for (std::size_t i = 0; i < trackBars.size(); ++i)
        if (trackBars[i].bar == widget)
            return int(i);
    return -1;
}

WindowControls windowControls(TForm1& f)
{
    WindowControls c;
    c.panels.assign(f.panels().begin(), f.panels().end());
    for (int p = 0; p < int(c.panels.size()); ++p) {
        const window::Panel& panel = *c.panels[std::size_t(p)];
        for (std::size_t s = 0; s < panel.controls().spinners.size(); ++s) {
            TEdit* box = s < panel.controls().coefficientBoxes.size() ? panel.controls().coefficientBoxes[s] : panel.controls().scaleBox;
            c.spinners.push_back({panel.controls().spinners[s], box, p});
            c.boxes.push_back(box);
        }
        c.trackBars.push_back({panel.controls().trackBar, panel.controls().scaleBox, p});
    }
    c.valueBoxCount = int(c.boxes.size());
    for (TEdit* box : {f.Edit20, f.Edit23, f.Edit21, f.Edit24, f.Edit22, f.Edit25, f.Edit26})
        c.boxes.push_back(box);

    // The window's tab sequence as the pupil meets it; the straight line's
    // panel alone starts with its coefficient boxes.
    c.tabStops = {f.m,  f.TrackBar1, f.Edit1,  f.Edit2,  f.Edit3,  f.Edit4,     f.Edit20,
                  f.Edit7, f.Edit8,  f.m2,     f.TrackBar2, f.Edit23,
                  f.m1, f.TrackBar3, f.Edit5,  f.Edit6,  f.Edit9,  f.Edit21,
                  f.m3, f.TrackBar4, f.Edit10, f.Edit11, f.Edit24,
                  f.m4, f.TrackBar5, f.Edit12, f.Edit13, f.Edit22,
                  f.m6, f.TrackBar7, f.Edit16, f.Edit17, f.Edit25,
                  f.Edit26};
    return c;
}
