// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/function_panel.h"

#include <QRect>

#include <algorithm>
#include <string>
#include <vector>

// The six plots as the window shows them when it opens, written out once for
// the tests and benchmarks that start from them.
struct StartPlot {
    plot::Family family;
    // Where the plot lies in the window's client area (the panel's place plus
    // the image's place on it); its size is the size of the plot's bitmap.
    QRect place;
    std::vector<std::string> coefficients;  // a first, as the value boxes show them
};

// Every panel starts at 20 pixels per unit.
inline constexpr int kStartScale = 20;

inline const std::vector<StartPlot>& startPlots()
{
    using plot::Family;
    static const std::vector<StartPlot> plots = {
        {Family::Cubic, {24, 64, 232, 232}, {"1", "1", "1", "1"}},
        {Family::StraightLine, {24, 336 + 72, 232, 232}, {"2", "1"}},
        {Family::Parabola, {432 + 24, 64, 232, 232}, {"1", "1", "1"}},
        {Family::Hyperbola, {432 + 24, 336 + 72, 232, 232}, {"1", "1"}},
        {Family::Exponential, {848 + 24, 64, 232, 232}, {"2", "1"}},
        {Family::Logarithmic, {848 + 24, 336 + 72, 232, 225}, {"2", "1"}},
    };
    return plots;
}

inline const StartPlot& startPlot(plot::Family family)
{
    const auto& plots = startPlots();
    return *std::find_if(plots.begin(), plots.end(), [family](const StartPlot& p) { return p.family == family; });
}
