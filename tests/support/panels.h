// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fresh_plot.h"
#include "spinner_arrows.h"
#include "unit1.h"
#include "unit1_panels.h"

#include <QImage>

#include <string>
#include <vector>

// What a test needs to know of one function panel of the window, as the
// window's panel table gives it.
struct PanelControls {
    const char* name;  // the file-name slug: "cubic", "line", "parabola"...
    plot::Family family;
    controls::TImage* image;
    controls::TEdit* scaleBox;
    controls::TTrackBar* trackBar;
    std::vector<controls::TEdit*> coefficientBoxes;
    std::vector<controls::TUpDown*> spinners;  // coefficient spinners, then the scale spinner
    void (*axes)();
    void (*curve)();
};

inline std::vector<PanelControls> panelsOf(TForm1& f)
{
    std::vector<PanelControls> panels;
    for (const PanelRow& row : panelTable())
        panels.push_back({row.slug, row.family, f.*row.image, f.*row.scaleBox, f.*row.trackBar,
                          row.coefficientBoxesOf(f), row.spinnersOf(f), row.axes, row.curve});
    return panels;
}

// The panel's plot as a fresh redraw of the values its boxes show now.
inline QImage freshRedraw(const PanelControls& panel)
{
    std::vector<std::string> texts;
    for (const controls::TEdit* box : panel.coefficientBoxes)
        texts.push_back(box->text().toStdString());
    return freshPlot(panel.family, panel.image->size(), panel.scaleBox->text().toStdString(), texts);
}

// Scribbles on a panel's bitmap, so a test can tell whether it was redrawn.
inline void scribble(const PanelControls& panel)
{
    auto& canvas = panel.image->canvas();
    canvas.setPenColor(0x00FF00);
    canvas.setPenWidth(1);
    canvas.moveTo(0, 0);
    canvas.lineTo(5, 0);
}

inline bool scribbled(const PanelControls& panel)
{
    return panel.image->bitmap().pixel(1, 0) == qRgb(0, 255, 0);
}
