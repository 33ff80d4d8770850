// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/function_panel.h"

#include "plot/extended.h"

#include <cmath>

namespace plot {

namespace {

// Every operand is widened before the first operation, so each step below is
// an extended-precision operation, as the evaluation order requires.
using Ext = long double;

Ext cubic(const PlotState& s)
{
    const Ext x = s.X;
    return ((x * s.A) * x) * x + (x * s.B) * x + x * s.C + s.D;
}

Ext straightLine(const PlotState& s)
{
    const Ext x = s.X;
    return x * s.A + s.B;
}

Ext parabola(const PlotState& s)
{
    const Ext x = s.X;
    return (x * s.A) * x + x * s.B + s.C;
}

Ext hyperbola(const PlotState& s)
{
    return Ext{s.A} / s.X + s.B;
}

Ext exponential(const PlotState& s)
{
    return std::exp(std::log(Ext{s.A}) * s.X) + s.B;
}

Ext logarithmic(const PlotState& s)
{
    return std::log(Ext{s.X}) / std::log(Ext{s.A}) + s.B;
}

}  // namespace

const std::array<FunctionPanel, 6> kFunctionPanels = {{
    {Family::Cubic, "cubic", 4, cubic, FirstX::LeftEdge, false},
    {Family::StraightLine, "straight line", 2, straightLine, FirstX::LeftEdge, false},
    {Family::Parabola, "parabola", 3, parabola, FirstX::LeftEdge, false},
    {Family::Hyperbola, "hyperbola", 2, hyperbola, FirstX::LeftEdge, true},
    {Family::Exponential, "exponential", 2, exponential, FirstX::LeftEdge, false},
    {Family::Logarithmic, "logarithmic", 2, logarithmic, FirstX::One, false},
}};

const FunctionPanel& functionPanel(Family family)
{
    return kFunctionPanels[static_cast<std::size_t>(family)];
}

}  // namespace plot
