// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1.h"

#include "plot/surface.h"
#include "unit1_layout.h"
#include "unit1_panels.h"
#include "window/plot_keys.h"
#include "window/plot_menu.h"
#include "window/crisp_plots.h"
#include "window/plot_speech.h"

using controls::TImage;
using controls::TUpDown;

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : TForm(parent)
{
    setCaption(QStringLiteral("\"Кривограм\" (лабораторный практикум)"));
    setClientSize(1262, 688);
    setFramePosition(QPoint(612, 219));
    buildForm(*this, formLayout());
    attachPlotTools(*this);
    attachPlotSpeech(*this);
    attachPlotKeys(*this);
    attachCrispPlots(*this);
}

void TForm1::FormCreate()
{
    for (const PanelRow& panel : panelTable()) {
        TImage* image = this->*panel.image;
        image->canvas().setBrushColor(plot::kWhite);  // the first use makes the bitmap
        image->canvas().clear();
        panel.axes();
        panel.curve();
        PlotDrawn(image);
    }
}

void TForm1::RedrawPlot(TImage* image)
{
    for (const PanelRow& panel : panelTable()) {
        if (this->*panel.image != image)
            continue;
        panel.axes();
        panel.curve();
        PlotDrawn(image);
    }
}

void TForm1::PlotDrawn(TImage* image)
{
    emit plotDrawn(image);
}

// A track bar writes its position into its panel's scale box, then redraws.

void TForm1::TrackBar1Change()
{
    m->setText(QString::number(TrackBar1->position()));
    DECART();
    GRAPH();
    PlotDrawn(Image1);
}

void TForm1::TrackBar2Change()
{
    m2->setText(QString::number(TrackBar2->position()));
    DECAR();
    GRAP();
    PlotDrawn(Image5);
}

void TForm1::TrackBar3Change()
{
    m1->setText(QString::number(TrackBar3->position()));
    DECA();
    GRA();
    PlotDrawn(Image2);
}

void TForm1::TrackBar4Change()
{
    m3->setText(QString::number(TrackBar4->position()));
    DEC();
    GR();
    PlotDrawn(Image7);
}

void TForm1::TrackBar5Change()
{
    m4->setText(QString::number(TrackBar5->position()));
    DEC1();
    GR1();
    PlotDrawn(Image9);
}

void TForm1::TrackBar7Change()
{
    m6->setText(QString::number(TrackBar7->position()));
    DEC2();
    GR2();
    PlotDrawn(Image13);
}

// A spinner has already written its new value into its box: only the redraw
// is left. The numbering follows the order the handlers were made in, not
// the spinners' numbers (the layout binds them).

void TForm1::UpDown1Click(TUpDown::Button) { DECART(); GRAPH(); PlotDrawn(Image1); }
void TForm1::UpDown2Click(TUpDown::Button) { DECART(); GRAPH(); PlotDrawn(Image1); }
void TForm1::UpDown3Click(TUpDown::Button) { DECART(); GRAPH(); PlotDrawn(Image1); }
void TForm1::UpDown4Click(TUpDown::Button) { DECART(); GRAPH(); PlotDrawn(Image1); }
void TForm1::UpDown5Click(TUpDown::Button) { DECART(); GRAPH(); PlotDrawn(Image1); }

void TForm1::UpDown6Click(TUpDown::Button) { DECAR(); GRAP(); PlotDrawn(Image5); }
void TForm1::UpDown7Click(TUpDown::Button) { DECAR(); GRAP(); PlotDrawn(Image5); }
void TForm1::UpDown8Click(TUpDown::Button) { DECAR(); GRAP(); PlotDrawn(Image5); }

void TForm1::UpDown9Click(TUpDown::Button) { DECA(); GRA(); PlotDrawn(Image2); }
void TForm1::UpDown10Click(TUpDown::Button) { DECA(); GRA(); PlotDrawn(Image2); }
void TForm1::UpDown11Click(TUpDown::Button) { DECA(); GRA(); PlotDrawn(Image2); }
void TForm1::UpDown12Click(TUpDown::Button) { DECA(); GRA(); PlotDrawn(Image2); }

void TForm1::UpDown13Click(TUpDown::Button) { DEC(); GR(); PlotDrawn(Image7); }
void TForm1::UpDown14Click(TUpDown::Button) { DEC(); GR(); PlotDrawn(Image7); }
void TForm1::UpDown15Click(TUpDown::Button) { DEC(); GR(); PlotDrawn(Image7); }

void TForm1::UpDown16Click(TUpDown::Button) { DEC1(); GR1(); PlotDrawn(Image9); }
void TForm1::UpDown17Click(TUpDown::Button) { DEC1(); GR1(); PlotDrawn(Image9); }
void TForm1::UpDown18Click(TUpDown::Button) { DEC1(); GR1(); PlotDrawn(Image9); }

void TForm1::UpDown19Click(TUpDown::Button) { DEC2(); GR2(); PlotDrawn(Image13); }
void TForm1::UpDown20Click(TUpDown::Button) { DEC2(); GR2(); PlotDrawn(Image13); }
void TForm1::UpDown21Click(TUpDown::Button) { DEC2(); GR2(); PlotDrawn(Image13); }
