// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1.h"

#include "plot/axes.h"
#include "plot/curve.h"
#include "plot/key_point_marks.h"

#include <initializer_list>
#include <string>
#include <vector>

using controls::TEdit;
using controls::TImage;

using plot::Family;

namespace {

// One record for the whole run, shared by all twelve routines: each axes
// routine leaves the frame that the curve routine after it traces in.
plot::PlotState plotState;

void axes(TImage* image, const TEdit* scaleBox)
{
    plot::drawAxes(plotState, image->canvas(), image->width(), image->height(),
                   scaleBox->text().toStdString());
}

void curve(Family family, TImage* image, std::initializer_list<const TEdit*> coefficientBoxes)
{
    std::vector<std::string> texts;
    for (const TEdit* box : coefficientBoxes)
        texts.push_back(box->text().toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    plot::traceCurve(plotState, image->canvas(), plot::functionPanel(family), views);
}

}  // namespace

void DECART() { axes(Form1->Image1, Form1->m); }
void GRAPH() { curve(Family::Cubic, Form1->Image1, {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4}); }

void DECAR() { axes(Form1->Image5, Form1->m2); }
void GRAP() { curve(Family::StraightLine, Form1->Image5, {Form1->Edit7, Form1->Edit8}); }

void DECA() { axes(Form1->Image2, Form1->m1); }
void GRA() { curve(Family::Parabola, Form1->Image2, {Form1->Edit5, Form1->Edit6, Form1->Edit9}); }

void DEC() { axes(Form1->Image7, Form1->m3); }
void GR() { curve(Family::Hyperbola, Form1->Image7, {Form1->Edit10, Form1->Edit11}); }

void DEC1() { axes(Form1->Image9, Form1->m4); }
void GR1() { curve(Family::Exponential, Form1->Image9, {Form1->Edit12, Form1->Edit13}); }

void DEC2() { axes(Form1->Image13, Form1->m6); }
void GR2() { curve(Family::Logarithmic, Form1->Image13, {Form1->Edit16, Form1->Edit17}); }

void MarkKeyPoints(TImage* image, const plot::KeyPoints& points)
{
    plot::drawKeyPointMarks(plotState, image->canvas(), points);
}
