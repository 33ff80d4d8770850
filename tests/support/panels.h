// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fresh_plot.h"
#include "spinner_arrows.h"
#include "unit1.h"

#include <QImage>

#include <string>
#include <vector>

// What a test needs to know of one function panel of the window.
struct PanelControls {
    const char* name;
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
    using plot::Family;
    return {
        {"cubic", Family::Cubic, f.Image1, f.m, f.TrackBar1, {f.Edit1, f.Edit2, f.Edit3, f.Edit4},
         {f.UpDown1, f.UpDown2, f.UpDown3, f.UpDown4, f.UpDown5}, DECART, GRAPH},
        {"straight line", Family::StraightLine, f.Image5, f.m2, f.TrackBar2, {f.Edit7, f.Edit8},
         {f.UpDown9, f.UpDown10, f.UpDown11}, DECAR, GRAP},
        {"parabola", Family::Parabola, f.Image2, f.m1, f.TrackBar3, {f.Edit5, f.Edit6, f.Edit9},
         {f.UpDown6, f.UpDown7, f.UpDown8, f.UpDown13}, DECA, GRA},
        {"hyperbola", Family::Hyperbola, f.Image7, f.m3, f.TrackBar4, {f.Edit10, f.Edit11},
         {f.UpDown12, f.UpDown14, f.UpDown16}, DEC, GR},
        {"exponential", Family::Exponential, f.Image9, f.m4, f.TrackBar5, {f.Edit12, f.Edit13},
         {f.UpDown15, f.UpDown17, f.UpDown19}, DEC1, GR1},
        {"logarithmic", Family::Logarithmic, f.Image13, f.m6, f.TrackBar7, {f.Edit16, f.Edit17},
         {f.UpDown22, f.UpDown23, f.UpDown24}, DEC2, GR2},
    };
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
