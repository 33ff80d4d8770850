// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A table of a panel's function from the plot's left edge to its right
// edge, as a pupil fills one in: x at a step of 1 (of 0,5 where the unit is
// 40 pixels or more), y exact in school notation, "не определено" where the
// function is not.

#include "plot/function_panel.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plot {

struct ValueRow {
    long double x;
    std::optional<long double> y;  // nothing where the function is not defined
    std::string xText;             // "−1,5", "0", "2"
    // Exact where there is a closed form: "3", "−2/3", "1/8", "√2", "1 + √2",
    // "(2 + √2)/2", "7²³ + 2" (a power past 64 bits); "≈ 0,63" where there is
    // none (log₃ 2); "не определено".
    std::string yText;
    bool exact;  // yText is a closed form (false for "≈ …" and "не определено")
};

struct ValueTable {
    long double step;  // 1 or 0,5
    std::vector<ValueRow> rows;  // x ascending, every multiple of the step within the plot
};

// The plot spans x from −(width/2)/scale to (width/2)/scale, as the axes
// place the origin at column width/2; its multiples of the step, ends
// included, are the rows. Coefficients as the panel's boxes hold them, a
// first; missing ones count as 0. At scale 0 (or below) there are no
// units and no rows. Never throws.
ValueTable valueTable(Family family, std::span<const int> coefficients, std::int32_t scale, std::int32_t width);

// The table as tab-separated text for the clipboard: the header "x\ty",
// then a row a line, each line ending in "\n". The cells are the texts as
// shown: an exact value has no faithful number a spreadsheet cell could
// hold (√2, 1 + √2), "≈ 0,63" says it is rounded, and "не определено" is
// no number at all, so the pasted columns read exactly as the table does.
std::string tabSeparated(const ValueTable& table);

}  // namespace plot
