// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1.h"

#include "plot/surface.h"
#include "unit1_layout.h"
#include "unit1_panels.h"
#include "window/features.h"

using controls::TImage;
using controls::TUpDown;
using plot::Family;

// Ties the window's controls to the plotting routines. The constructor builds the controls from
// the layout table, then the panel models, then the features that work on those models; FormCreate
// paints the first plots once this pointer is set. From then on a handler runs its panel's axes
// routine, then its curve routine, and last drawn() on the panel model. The routines take no
// arguments and read the boxes through Form1, so a box must hold its new value before they run.
TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("\"Кривограм\" (лабораторный практикум)"));
    setClientSize(1262, 688);
    setFramePosition(QPoint(612, 219));
    // Fills the control members, which are null until now. The models are made from the finished
    // form and the features from the models, so these three calls keep this order. Form1 is not
    // set yet, so no plotting routine may run here.
    buildForm(*this, formLayout());
    panels_ = makePanels(*this);
    window::attachFeatures(*this, panels_);
}

void TForm1::FormCreate()
{
    for (window::Panel* panel : panels_) {
        TImage* image = panel->plot();
        image->canvas().setBrushColor(plot::kWhite);  // the first use makes the bitmap
        image->canvas().clear();
        panel->redraw();
    }
}

// A track bar writes its position into its panel's scale box, then redraws;
// the panel's listeners follow the redraw.

void TForm1::TrackBar1Change()
{
    // The scale box changes first because the two routines read it through Form1. drawn() stays
    // last: if a routine throws, the listeners are not told of a half-made plot.
    m->setText(QString::number(TrackBar1->position()));
    DECART();
    GRAPH();
    panels_.of(Family::Cubic).drawn();
}

void TForm1::TrackBar2Change()
{
    m2->setText(QString::number(TrackBar2->position()));
    DECAR();
    GRAP();
    panels_.of(Family::StraightLine).drawn();
}

void TForm1::TrackBar3Change()
{
    m1->setText(QString::number(TrackBar3->position()));
    DECA();
    GRA();
    panels_.of(Family::Parabola).drawn();
}

void TForm1::TrackBar4Change()
{
    m3->setText(QString::number(TrackBar4->position()));
    DEC();
    GR();
    panels_.of(Family::Hyperbola).drawn();
}

void TForm1::TrackBar5Change()
{
    m4->setText(QString::number(TrackBar5->position()));
    DEC1();
    GR1();
    panels_.of(Family::Exponential).drawn();
}

// The numbering skips here: this track bar goes with box m6, and the form has no TrackBar6 or m5.
void TForm1::TrackBar7Change()
{
    m6->setText(QString::number(TrackBar7->position()));
    DEC2();
    GR2();
    panels_.of(Family::Logarithmic).drawn();
}

// A spinner has already written its new value into its box: only the redraw
// is left, and then the panel's listeners. The numbering follows the order the handlers were made in, not
// the spinners' numbers (the layout binds them).

void TForm1::UpDown1Click(TUpDown::Button) { DECART(); GRAPH(); panels_.of(Family::Cubic).drawn(); }
void TForm1::UpDown2Click(TUpDown::Button) { DECART(); GRAPH(); panels_.of(Family::Cubic).drawn(); }
void TForm1::UpDown3Click(TUpDown::Button) { DECART(); GRAPH(); panels_.of(Family::Cubic).drawn(); }
void TForm1::UpDown4Click(TUpDown::Button) { DECART(); GRAPH(); panels_.of(Family::Cubic).drawn(); }
void TForm1::UpDown5Click(TUpDown::Button) { DECART(); GRAPH(); panels_.of(Family::Cubic).drawn(); }

// Handler and spinner numbers part here: the layout gives UpDown6Click to the spinner UpDown9 of
// the straight line, and UpDown9Click to UpDown6 of the parabola. Trace a handler through the
// layout's rows, not by its name.
void TForm1::UpDown6Click(TUpDown::Button) { DECAR(); GRAP(); panels_.of(Family::StraightLine).drawn(); }
void TForm1::UpDown7Click(TUpDown::Button) { DECAR(); GRAP(); panels_.of(Family::StraightLine).drawn(); }
void TForm1::UpDown8Click(TUpDown::Button) { DECAR(); GRAP(); panels_.of(Family::StraightLine).drawn(); }

void TForm1::UpDown9Click(TUpDown::Button) { DECA(); GRA(); panels_.of(Family::Parabola).drawn(); }
void TForm1::UpDown10Click(TUpDown::Button) { DECA(); GRA(); panels_.of(Family::Parabola).drawn(); }
void TForm1::UpDown11Click(TUpDown::Button) { DECA(); GRA(); panels_.of(Family::Parabola).drawn(); }
void TForm1::UpDown12Click(TUpDown::Button) { DECA(); GRA(); panels_.of(Family::Parabola).drawn(); }

void TForm1::UpDown13Click(TUpDown::Button) { DEC(); GR(); panels_.of(Family::Hyperbola).drawn(); }
void TForm1::UpDown14Click(TUpDown::Button) { DEC(); GR(); panels_.of(Family::Hyperbola).drawn(); }
void TForm1::UpDown15Click(TUpDown::Button) { DEC(); GR(); panels_.of(Family::Hyperbola).drawn(); }

void TForm1::UpDown16Click(TUpDown::Button) { DEC1(); GR1(); panels_.of(Family::Exponential).drawn(); }
void TForm1::UpDown17Click(TUpDown::Button) { DEC1(); GR1(); panels_.of(Family::Exponential).drawn(); }
void TForm1::UpDown18Click(TUpDown::Button) { DEC1(); GR1(); panels_.of(Family::Exponential).drawn(); }

void TForm1::UpDown19Click(TUpDown::Button) { DEC2(); GR2(); panels_.of(Family::Logarithmic).drawn(); }
void TForm1::UpDown20Click(TUpDown::Button) { DEC2(); GR2(); panels_.of(Family::Logarithmic).drawn(); }
void TForm1::UpDown21Click(TUpDown::Button) { DEC2(); GR2(); panels_.of(Family::Logarithmic).drawn(); }
