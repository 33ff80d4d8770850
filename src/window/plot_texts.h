// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

#include <QString>

namespace window {

// The formula with the coefficients put in, as a teacher writes it on the
// board: "y = 2x² − x + 1" (no 1 before x, no "+ −", terms that are 0 left
// out), "y = 1/x + 1", "y = 2ˣ + 1", "y = log₂ x + 1".
QString formulaText(const PlotValues& values);

// A file name for the picture in plain ASCII, from the panel's slug, the
// coefficients and the scale: "parabola_a1_b-2_c0_h20.png". A negative
// value keeps its minus sign, which is safe in a file name after a letter.
QString defaultFileName(const char* slug, const PlotValues& values, const QString& suffix);

// A reading with two decimals, as the Russian locale writes it, with a true
// minus sign: "−3,10"; never "−0,00" (plot::fixedText).
QString decimalText(double value);

}  // namespace window
