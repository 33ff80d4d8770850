// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace plot {

// The plotting routines take their inputs from the text of value boxes.
// Both conversions accept plain decimal notation only and throw
// std::invalid_argument, naming the text, for anything else.
std::int32_t parseInteger(std::string_view text);
double parseReal(std::string_view text);

}  // namespace plot
