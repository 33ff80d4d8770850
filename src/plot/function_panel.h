// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/plot_state.h"

#include <array>
#include <string_view>

namespace plot {

enum class Family { Cubic, StraightLine, Parabola, Hyperbola, Exponential, Logarithmic };

// Where a family's trace begins: at the left edge of the plot, or at x = 1
// (the logarithm, which is undefined left of it).
enum class FirstX { LeftEdge, One };

// One of the six function families the window shows, one per panel.
struct FunctionPanel {
    Family family;
    std::string_view name;
    // The coefficients read from the panel's value boxes, in the order
    // A, B, C, D; a family reads the first coefficientCount of them.
    int coefficientCount;
    // y at state.X, from state.A..D, in extended precision, operations in
    // the order the formula is written.
    long double (*formula)(const PlotState& state);
    FirstX firstX;
    // The hyperbola has a pole at x = 0: the trace lifts the pen across it.
    bool poleAtZero;
};

extern const std::array<FunctionPanel, 6> kFunctionPanels;

const FunctionPanel& functionPanel(Family family);

}  // namespace plot
