// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1.h"
#include "unit1_panels.h"

#include "plot/axes.h"
#include "plot/curve.h"

#include <string>
#include <vector>

using controls::TEdit;
using controls::TImage;

using plot::Family;

namespace {

// One record for the whole run, shared by all twelve routines: each axes
// routine leaves the frame that the curve routine after it traces in.
plot::PlotState plotState;

// A panel's routines draw on its plot image, from its scale box and its
// coefficient boxes, as the panel table gives them.
void axes(Family family)
{
    const PanelRow& panel = panelRow(family);
    TImage* image = Form1->*panel.image;
    plot::drawAxes(plotState, image->canvas(), image->width(), image->height(),
                   (Form1->*panel.scaleBox)->text().toStdString());
}

void curve(Family family)
{
    const PanelRow& panel = panelRow(family);
    std::vector<std::string> texts;
    for (const TEdit* box : panel.coefficientBoxesOf(*Form1))
        texts.push_back(box->text().toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    plot::traceCurve(plotState, (Form1->*panel.image)->canvas(), plot::functionPanel(family), views);
}

}  // namespace

void DECART() { axes(Family::Cubic); }
void GRAPH() { curve(Family::Cubic); }

void DECAR() { axes(Family::StraightLine); }
void GRAP() { curve(Family::StraightLine); }

void DECA() { axes(Family::Parabola); }
void GRA() { curve(Family::Parabola); }

void DEC() { axes(Family::Hyperbola); }
void GR() { curve(Family::Hyperbola); }

void DEC1() { axes(Family::Exponential); }
void GR1() { curve(Family::Exponential); }

void DEC2() { axes(Family::Logarithmic); }
void GR2() { curve(Family::Logarithmic); }
