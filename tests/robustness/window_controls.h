// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "panels.h"
#include "unit1.h"

#include <QList>

#include <vector>

struct SpinnerSlot {
    controls::TUpDown* spinner;
    controls::TEdit* box;
    int panel;
};

struct TrackBarSlot {
    controls::TTrackBar* bar;
    controls::TEdit* scaleBox;
    int panel;
};

// The window's controls in flat lists, for a driver that picks them by index.
struct WindowControls {
    std::vector<window::Panel*> panels;  // the window's, in its order
    std::vector<SpinnerSlot> spinners;    // each with its own value box
    std::vector<TrackBarSlot> trackBars;
    std::vector<controls::TEdit*> boxes;            // the value boxes (in spinner order), then the text boxes
    int valueBoxCount = 0;
    QList<QWidget*> tabStops;             // in the order Tab walks them

    bool isValueBox(int box) const { return box < valueBoxCount; }
    int boxIndex(const QWidget* widget) const;
    int trackBarIndex(const QWidget* widget) const;
};

WindowControls windowControls(TForm1& form);
