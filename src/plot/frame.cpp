// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/frame.h"

#include <algorithm>
#include <cstddef>

namespace plot {

namespace {

// Fills the PlotState fields that place a curve on the image: the pixel frame and the
// coefficients. Both setCoefficients overloads share one template, which converts each value to
// double. Frame and coefficients occupy separate fields, so either can be set first.
template <typename Number>
void setFields(PlotState& state, std::span<const Number> coefficients)
{
    double* const fields[] = {&state.A, &state.B, &state.C, &state.D};
    const std::size_t count = std::min(coefficients.size(), std::size(fields));
    for (std::size_t i = 0; i < count; ++i)
        *fields[i] = static_cast<double>(coefficients[i]);
}

}  // namespace

void setFrame(PlotState& state, std::int32_t width, std::int32_t height, std::int32_t scale)
{
    state.W = width;
    state.H = height;
    // Integer division drops the half pixel: a width of 401 puts the origin at 200.
    state.X0 = width / 2;
    state.Y0 = height / 2;
    state.DD = scale;
}

PlotState frameFor(std::int32_t width, std::int32_t height, std::int32_t scale)
{
    PlotState state;
    setFrame(state, width, height, scale);
    return state;
}

void setCoefficients(PlotState& state, std::span<const double> coefficients) { setFields(state, coefficients); }

void setCoefficients(PlotState& state, std::span<const int> coefficients) { setFields(state, coefficients); }

}  // namespace plot
