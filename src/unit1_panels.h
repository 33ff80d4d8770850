// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/function_panel.h"
#include "unit1.h"
#include "window/panel.h"

#include <array>
#include <span>
#include <vector>

// One function panel of the window: its family, the controls it is made of
// (as members of TForm1), its two plotting routines and the names it goes
// by. The form reads the rows to draw its plots and makes from them the
// panel models (window::Panel) that everything beyond the form knows.
struct PanelRow {
    plot::Family family;
    const char* slug;  // plain ASCII, the start of a saved file's name: "parabola"
    const char* name;  // Russian, as a screen reader names the panel: "Парабола", as its name box says

    controls::TPanel* TForm1::*panel;
    controls::TImage* TForm1::*image;    // the plot
    controls::TImage* TForm1::*formula;  // the formula's picture
    controls::TEdit* TForm1::*scaleBox;
    controls::TTrackBar* TForm1::*trackBar;
    // a first; the family reads the first coefficientCount() of them
    std::array<controls::TEdit* TForm1::*, 4> coefficientBoxes;
    // one per coefficient box, in the same order, then the scale's
    std::array<controls::TUpDown* TForm1::*, 5> spinners;

    void (*axes)();   // the redraw is axes, then curve
    void (*curve)();

    int coefficientCount() const { return plot::functionPanel(family).coefficientCount; }
    std::vector<controls::TEdit*> coefficientBoxesOf(const TForm1& form) const;
};

// The six panels in the order the window draws them first: cubic, straight
// line, parabola, hyperbola, exponential, logarithmic.
std::span<const PanelRow> panelTable();

// The row of a family; every family has one.
const PanelRow& panelRow(plot::Family family);

// The panel models of the form's six panels, in the table's order; each
// lives as long as its coloured panel.
window::Panels makePanels(TForm1& form);
