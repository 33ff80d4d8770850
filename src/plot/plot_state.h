// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace plot {

// The frame and the curve variables shared by every panel's axes and curve
// routines. An axes routine writes the frame (W..N); the curve routine that
// follows it reads the frame and writes the rest. The coefficients are not
// per panel: they keep whatever the last curve routine read.
struct PlotState {
    std::int32_t W = 0;   // plot image width, pixels
    std::int32_t H = 0;   // plot image height, pixels
    std::int32_t X0 = 0;  // pixel column of the origin
    std::int32_t Y0 = 0;  // pixel row of the origin
    std::int32_t I = 0;   // tick counter
    std::int32_t DD = 0;  // pixels per unit, on both axes
    std::int32_t N = 0;   // whole units from the origin to the left edge
    std::int32_t X1 = 0;  // pixel column of the current curve vertex
    std::int32_t Y1 = 0;  // pixel row of the current curve vertex

    double X_MAX = 0;  // right end of the traced x range, units
    double X = 0;      // current x, units
    double Y = 0;      // current y, units
    double A = 0;
    double B = 0;
    double C = 0;
    double D = 0;

    bool operator==(const PlotState&) const = default;
};

}  // namespace plot
