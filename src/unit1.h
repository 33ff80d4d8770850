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

using controls::TEdit;
using controls::TImage;
using controls::TLabel;
using controls::TPanel;
using controls::TTrackBar;
using controls::TUpDown;

// The program's one window: six function panels and the credit box, built
// from the stored layout (unit1_layout.cpp). Each control is a member named
// as in the layout; the handlers redraw the panel whose control moved.
class TForm1 : public controls::TForm {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // Draws all six plots for the first time; the last step of construction.
    void FormCreate();

    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void TrackBar4Change();
    void TrackBar5Change();
    void TrackBar7Change();

    void UpDown1Click(TUpDown::Button button);
    void UpDown2Click(TUpDown::Button button);
    void UpDown3Click(TUpDown::Button button);
    void UpDown4Click(TUpDown::Button button);
    void UpDown5Click(TUpDown::Button button);
    void UpDown6Click(TUpDown::Button button);
    void UpDown7Click(TUpDown::Button button);
    void UpDown8Click(TUpDown::Button button);
    void UpDown9Click(TUpDown::Button button);
    void UpDown10Click(TUpDown::Button button);
    void UpDown11Click(TUpDown::Button button);
    void UpDown12Click(TUpDown::Button button);
    void UpDown13Click(TUpDown::Button button);
    void UpDown14Click(TUpDown::Button button);
    void UpDown15Click(TUpDown::Button button);
    void UpDown16Click(TUpDown::Button button);
    void UpDown17Click(TUpDown::Button button);
    void UpDown18Click(TUpDown::Button button);
    void UpDown19Click(TUpDown::Button button);
    void UpDown20Click(TUpDown::Button button);
    void UpDown21Click(TUpDown::Button button);

    // Cubic.
    TPanel* Panel1 = nullptr;
    TImage *Image1 = nullptr, *Image3 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *m = nullptr,
          *Edit20 = nullptr;
    TUpDown *UpDown1 = nullptr, *UpDown2 = nullptr, *UpDown3 = nullptr, *UpDown4 = nullptr,
            *UpDown5 = nullptr;
    TTrackBar* TrackBar1 = nullptr;

    // Straight line.
    TPanel* Panel2 = nullptr;
    TImage *Image5 = nullptr, *Image6 = nullptr;
    TLabel *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr,
           *Label18 = nullptr;
    TEdit *Edit7 = nullptr, *Edit8 = nullptr, *m2 = nullptr, *Edit23 = nullptr;
    TUpDown *UpDown9 = nullptr, *UpDown10 = nullptr, *UpDown11 = nullptr;
    TTrackBar* TrackBar2 = nullptr;

    // Parabola.
    TPanel* Panel3 = nullptr;
    TImage *Image2 = nullptr, *Image4 = nullptr;
    TLabel *Label3 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
           *Label12 = nullptr, *Label19 = nullptr;
    TEdit *Edit5 = nullptr, *Edit6 = nullptr, *Edit9 = nullptr, *m1 = nullptr, *Edit21 = nullptr;
    TUpDown *UpDown6 = nullptr, *UpDown7 = nullptr, *UpDown8 = nullptr, *UpDown13 = nullptr;
    TTrackBar* TrackBar3 = nullptr;

    // Hyperbola.
    TPanel* Panel4 = nullptr;
    TImage *Image7 = nullptr, *Image8 = nullptr;
    TLabel *Label13 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr,
           *Label24 = nullptr;
    TEdit *Edit10 = nullptr, *Edit11 = nullptr, *m3 = nullptr, *Edit24 = nullptr;
    TUpDown *UpDown12 = nullptr, *UpDown14 = nullptr, *UpDown16 = nullptr;
    TTrackBar* TrackBar4 = nullptr;

    // Exponential.
    TPanel* Panel5 = nullptr;
    TImage *Image9 = nullptr, *Image10 = nullptr;
    TLabel *Label23 = nullptr, *Label25 = nullptr, *Label26 = nullptr, *Label27 = nullptr,
           *Label29 = nullptr;
    TEdit *Edit12 = nullptr, *Edit13 = nullptr, *m4 = nullptr, *Edit22 = nullptr;
    TUpDown *UpDown15 = nullptr, *UpDown17 = nullptr, *UpDown19 = nullptr;
    TTrackBar* TrackBar5 = nullptr;

    // Logarithmic.
    TPanel* Panel7 = nullptr;
    TImage *Image13 = nullptr, *Image14 = nullptr;
    TLabel *Label34 = nullptr, *Label35 = nullptr, *Label36 = nullptr, *Label37 = nullptr,
           *Label38 = nullptr;
    TEdit *Edit16 = nullptr, *Edit17 = nullptr, *m6 = nullptr, *Edit25 = nullptr;
    TUpDown *UpDown22 = nullptr, *UpDown23 = nullptr, *UpDown24 = nullptr;
    TTrackBar* TrackBar7 = nullptr;

    // The credit line, on the window itself.
    TEdit* Edit26 = nullptr;
};

// The window, set before its construction begins so that FormCreate and the
// plotting routines can reach the controls through it.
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
