// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/tedit.h"
#include "controls/tform.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tpanel.h"
#include "controls/ttrackbar.h"
#include "controls/tupdown.h"
#include "window/panel.h"

// The program's one window: six function panels and the credit box, built
// from the stored layout (unit1_layout.cpp). Each control is a member named
// as in the layout; the handlers redraw the panel whose control moved and
// tell its panel model, whose listeners follow every redraw.
class TForm1 : public controls::TForm {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // Draws all six plots for the first time, through Form1.
    void FormCreate() override;

    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void TrackBar4Change();
    void TrackBar5Change();
    void TrackBar7Change();

    void UpDown1Click(controls::TUpDown::Button button);
    void UpDown2Click(controls::TUpDown::Button button);
    void UpDown3Click(controls::TUpDown::Button button);
    void UpDown4Click(controls::TUpDown::Button button);
    void UpDown5Click(controls::TUpDown::Button button);
    void UpDown6Click(controls::TUpDown::Button button);
    void UpDown7Click(controls::TUpDown::Button button);
    void UpDown8Click(controls::TUpDown::Button button);
    void UpDown9Click(controls::TUpDown::Button button);
    void UpDown10Click(controls::TUpDown::Button button);
    void UpDown11Click(controls::TUpDown::Button button);
    void UpDown12Click(controls::TUpDown::Button button);
    void UpDown13Click(controls::TUpDown::Button button);
    void UpDown14Click(controls::TUpDown::Button button);
    void UpDown15Click(controls::TUpDown::Button button);
    void UpDown16Click(controls::TUpDown::Button button);
    void UpDown17Click(controls::TUpDown::Button button);
    void UpDown18Click(controls::TUpDown::Button button);
    void UpDown19Click(controls::TUpDown::Button button);
    void UpDown20Click(controls::TUpDown::Button button);
    void UpDown21Click(controls::TUpDown::Button button);

    // The models of the six panels, which the window's features are given.
    const window::Panels& panels() const { return panels_; }

    // Cubic.
    controls::TPanel* Panel1 = nullptr;
    controls::TImage *Image1 = nullptr, *Image3 = nullptr;
    controls::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    controls::TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *m = nullptr,
          *Edit20 = nullptr;
    controls::TUpDown *UpDown1 = nullptr, *UpDown2 = nullptr, *UpDown3 = nullptr, *UpDown4 = nullptr,
            *UpDown5 = nullptr;
    controls::TTrackBar* TrackBar1 = nullptr;

    // Straight line.
    controls::TPanel* Panel2 = nullptr;
    controls::TImage *Image5 = nullptr, *Image6 = nullptr;
    controls::TLabel *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr,
           *Label18 = nullptr;
    controls::TEdit *Edit7 = nullptr, *Edit8 = nullptr, *m2 = nullptr, *Edit23 = nullptr;
    controls::TUpDown *UpDown9 = nullptr, *UpDown10 = nullptr, *UpDown11 = nullptr;
    controls::TTrackBar* TrackBar2 = nullptr;

    // Parabola.
    controls::TPanel* Panel3 = nullptr;
    controls::TImage *Image2 = nullptr, *Image4 = nullptr;
    controls::TLabel *Label3 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
           *Label12 = nullptr, *Label19 = nullptr;
    controls::TEdit *Edit5 = nullptr, *Edit6 = nullptr, *Edit9 = nullptr, *m1 = nullptr, *Edit21 = nullptr;
    controls::TUpDown *UpDown6 = nullptr, *UpDown7 = nullptr, *UpDown8 = nullptr, *UpDown13 = nullptr;
    controls::TTrackBar* TrackBar3 = nullptr;

    // Hyperbola.
    controls::TPanel* Panel4 = nullptr;
    controls::TImage *Image7 = nullptr, *Image8 = nullptr;
    controls::TLabel *Label13 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr,
           *Label24 = nullptr;
    controls::TEdit *Edit10 = nullptr, *Edit11 = nullptr, *m3 = nullptr, *Edit24 = nullptr;
    controls::TUpDown *UpDown12 = nullptr, *UpDown14 = nullptr, *UpDown16 = nullptr;
    controls::TTrackBar* TrackBar4 = nullptr;

    // Exponential.
    controls::TPanel* Panel5 = nullptr;
    controls::TImage *Image9 = nullptr, *Image10 = nullptr;
    controls::TLabel *Label23 = nullptr, *Label25 = nullptr, *Label26 = nullptr, *Label27 = nullptr,
           *Label29 = nullptr;
    controls::TEdit *Edit12 = nullptr, *Edit13 = nullptr, *m4 = nullptr, *Edit22 = nullptr;
    controls::TUpDown *UpDown15 = nullptr, *UpDown17 = nullptr, *UpDown19 = nullptr;
    controls::TTrackBar* TrackBar5 = nullptr;

    // Logarithmic.
    controls::TPanel* Panel7 = nullptr;
    controls::TImage *Image13 = nullptr, *Image14 = nullptr;
    controls::TLabel *Label34 = nullptr, *Label35 = nullptr, *Label36 = nullptr, *Label37 = nullptr,
           *Label38 = nullptr;
    controls::TEdit *Edit16 = nullptr, *Edit17 = nullptr, *m6 = nullptr, *Edit25 = nullptr;
    controls::TUpDown *UpDown22 = nullptr, *UpDown23 = nullptr, *UpDown24 = nullptr;
    controls::TTrackBar* TrackBar7 = nullptr;

    // The credit line, on the window itself.
    controls::TEdit* Edit26 = nullptr;

private:
    window::Panels panels_;
};

// The window, set by TApplication::CreateForm once it is built and before its
// FormCreate runs: the plotting routines reach the controls through it.
extern TForm1* Form1;

// The plotting routines: an axes routine and a curve routine per panel. They
// read the panel's boxes through Form1 and draw on its plot image.
void DECART();  // cubic
void GRAPH();
void DECAR();  // straight line
void GRAP();
void DECA();  // parabola
void GRA();
void DEC();  // hyperbola
void GR();
void DEC1();  // exponential
void GR1();
void DEC2();  // logarithmic
void GR2();
