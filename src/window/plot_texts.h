// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/function_panel.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

// What one panel's plot shows, as its own controls give it: the plot image's
// size, the scale and the coefficients, a first. The frame is this panel's
// own, whichever panel drew last.
struct PlotValues {
    plot::Family family;
    QSize size;
    std::int32_t scale = 0;
    std::vector<int> coefficients;
};

// The formula with the coefficients put in, as a teacher writes it on the
// board: "y = 2x² − x + 1" (no 1 before x, no "+ −", terms that are 0 left
// out), "y = 1/x + 1", "y = 2ˣ + 1", "y = log₂ x + 1".
QString formulaText(const PlotValues& values);

// The caption of a printout: the formula and the scale, "y = 2x² + x + 1, h = 20".
QString captionText(const PlotValues& values);

// A file name for the picture in plain ASCII, from the family, the
// coefficients and the scale: "parabola_a1_b-2_c0_h20.png". A negative value
// keeps its minus sign, which is safe in a file name after a letter.
QString defaultFileName(const PlotValues& values, const QString& suffix);

// The tooltip over a pixel of the plot: the point's coordinates in units and
// the function's value at its x, with a decimal comma and two decimals,
// "x = 1,25; y = 3,10 — на кривой y(1,25) = 2,84"; a value too large or too
// small for two decimals in short scientific form, "y(23,00) ≈ 1,0·10²³"
// (see plot::valueText), and terms that cancel give 0, not their rounding.
// Where the function is not defined, and at scale 0, where there is no
// unit, it says so in words.
QString pointText(const PlotValues& values, QPoint pixel);

// A reading with two decimals, as the Russian locale writes it, with a true
// minus sign: "−3,10"; never "−0,00" (plot::fixedText).
QString decimalText(double value);

// A computed value as the program writes it anywhere: two decimals, at most
// 15 significant digits, else "≈ 1,0·10²³" (plot::valueText).
QString valueText(double value);
