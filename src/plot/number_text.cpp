// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/number_text.h"

#include <charconv>
#include <string>

namespace plot {

namespace {

template <typename T>
T parseWhole(std::string_view text, const char* what)
{
    T value{};
    const char* first = text.data();
    const char* last = first + text.size();
    if (!text.empty() && text.front() == '+')
        ++first;  // a leading plus is decimal notation too; from_chars refuses it
    const auto [end, error] = std::from_chars(first, last, value);
    if (text.empty() || error != std::errc() || end != last)
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a valid " + what);
    return value;
}

}  // namespace

std::int32_t parseInteger(std::string_view text)
{
    return parseWhole<std::int32_t>(text, "integer value");
}

double parseReal(std::string_view text)
{
    // from_chars would also take "inf" and "nan", which are no decimal numbers.
    if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos)
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a valid floating point value");
    return parseWhole<double>(text, "floating point value");
}

}  // namespace plot
