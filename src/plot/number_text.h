// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plot {

// The plotting routines take their inputs from the text of value boxes.
// Both conversions accept plain decimal notation only and throw
// std::invalid_argument, naming the text, for anything else.
std::int32_t parseInteger(std::string_view text);
double parseReal(std::string_view text);

// The texts below are UTF-8, in Russian school notation: a decimal comma, a
// true minus sign (U+2212), the whole part grouped in threes by no-break
// spaces.

// A reading at a fixed number of decimals: "−3,10", "37 439,30". A value
// that rounds to zero has no sign.
std::string fixedText(double value, int decimals);

// A computed value: as fixedText while that shows at most
// kMostSignificantDigits digits and, for a value that is not zero, a digit
// that is not zero; otherwise in a short scientific form, two significant
// digits and an "≈" before them: "≈ 1,0·10²³", "≈ −6,3·10⁻²⁴". The digits
// a double holds beyond those are rounding noise, not the value's. An
// infinity is "∞" or "−∞", not-a-number "—".
inline constexpr int kMostSignificantDigits = 15;
std::string valueText(double value, int decimals);

// The value after a name: "= 5,38", or "≈ 1,0·10²³" for the short form.
std::string relationText(double value, int decimals);

}  // namespace plot
