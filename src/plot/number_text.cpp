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
    const auto invalid = [&] {
        return std::invalid_argument("\"" + std::string(text) + "\" is not a valid " + what);
    };
    std::string_view number = text;
    // A leading plus is decimal notation too, but from_chars refuses it; and
    // with it gone, a second sign must not pass for the only one ("+-1").
    if (number.starts_with('+')) {
        number.remove_prefix(1);
        if (number.starts_with('-') || number.starts_with('+'))
            throw invalid();
    }
    T value{};
    const char* last = number.data() + number.size();
    const auto [end, error] = std::from_chars(number.data(), last, value);
    if (number.empty() || error != std::errc() || end != last)
        throw invalid();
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
