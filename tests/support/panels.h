// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/tedit.h"
#include "controls/timage.h"
#include "fresh_plot.h"
#include "spinner_arrows.h"
#include "unit1.h"
#include "window/panel.h"

#include <QImage>

#include <ranges>
#include <string>
#include <vector>

// The window's panel models, in its order, as references: panelsOf(form)[2]
// is the parabola's.
inline auto panelsOf(const TForm1& f)
{
    return std::ranges::subrange(f.panels().begin(), f.panels().end())
           | std::views::transform([](window::Panel* panel) -> window::Panel& { return *panel; });
}

// The panel model of a family on the program's window.
inline window::Panel& panelOf(plot::Family family)
{
    return Form1->panels().of(family);
}

// The panel's plot as a fresh redraw of the values its boxes show now.
inline QImage freshRedraw(const window::Panel& panel)
{
    std::vector<std::string> texts;
    for (const controls::TEdit* box : panel.controls().coefficientBoxes)
        texts.push_back(box->text().toStdString());
    return freshPlot(panel.family(), panel.plot()->size(), panel.controls().scaleBox->text().toStdString(), texts);
}

// Scribbles on a panel's bitmap, so a test can tell whether it was redrawn.
inline void scribble(const window::Panel& panel)
{
    auto& canvas = panel.plot()->canvas();
    canvas.setPenColor(0x00FF00);
    canvas.setPenWidth(1);
    canvas.moveTo(0, 0);
    canvas.lineTo(5, 0);
}

inline bool scribbled(const window::Panel& panel)
{
    return panel.plot()->bitmap().pixel(1, 0) == qRgb(0, 255, 0);
}
