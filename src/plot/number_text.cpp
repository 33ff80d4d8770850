// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace plot {

namespace {

// Converts the whole text or throws; what completes the message. from_chars skips no leading
// blanks, so " 5" is refused as well.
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
    // Each test catches another failure: a lone "+" leaves nothing to read, a number too large for
    // T sets error, and "12x" stops with end at the x.
    if (number.empty() || error != std::errc() || end != last)
        throw invalid();
    return value;
}

constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kGroupSpace = "\u00A0";
constexpr std::string_view kApproximately = "\u2248 ";

// The digits of a non-negative value in C notation, locale-independent.
std::string plainDigits(double magnitude, std::chars_format format, int precision)
{
    // In fixed format the 309 digits and the point leave room for 90 decimals.
    std::array<char, 400> buffer{};  // DBL_MAX in full is 309 digits
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, format, precision);
    // to_chars writes no terminating zero, so the length has to come from result.ptr.
    return std::string(buffer.data(), result.ptr);
}

std::string superscript(int number)
{
    // A table, since the superscripts of 1, 2 and 3 lie apart from the others in Unicode and
    // cannot be reached by one offset.
    static constexpr std::string_view digits[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                                  "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string text = number < 0 ? std::string("\u207B") : std::string();
    for (const char digit : std::to_string(std::abs(number)))
        text += digits[digit - '0'];
    return text;
}

std::string scientificText(double value)
{
    // "6.3e-24": the mantissa rounded to one decimal, carried into the
    // exponent by to_chars itself (9.96e22 gives "1.0e+23").
    const std::string digits = plainDigits(std::abs(value), std::chars_format::scientific, 1);
    // The exponent mark is present for every finite value; valueText() deals with infinities and
    // not-a-number before calling this.
    const std::size_t e = digits.find('e');
    std::string mantissa = digits.substr(0, e);
    std::replace(mantissa.begin(), mantissa.end(), '.', ',');
    // stoi takes the sign and the padding zero: "+05" becomes 5, "-24" becomes −24.
    const int exponent = std::stoi(digits.substr(e + 1));
    return std::string(kApproximately) + (value < 0 ? std::string(kMinus) : std::string()) + mantissa +
           "\u00B710" + superscript(exponent);
}

// Counts from the first nonzero digit to the end, trailing zeros included and the point left out:
// "0.050" gives 2, "1200.00" gives 6, "0.00" gives 0.
int significantDigits(const std::string& fixed)
{
    const std::size_t first = fixed.find_first_of("123456789");
    if (first == std::string::npos)
        return 0;
    return int(std::count_if(fixed.begin() + std::ptrdiff_t(first), fixed.end(),
                             [](char c) { return c >= '0' && c <= '9'; }));
}

}  // namespace

std::string fixedText(double value, int decimals)
{
    const std::string digits = plainDigits(std::abs(value), std::chars_format::fixed, decimals);
    // With no decimals there is no point, and find() returns npos; min() then makes the whole text
    // the integer part.
    const std::size_t point = std::min(digits.find('.'), digits.size());
    std::string text;
    for (std::size_t i = 0; i < point; ++i) {
        // A space goes before a digit when the digits left, itself included, are a multiple of
        // three: in "37439" that is at i = 2, giving "37 439".
        if (i > 0 && (point - i) % 3 == 0 && point > 3)
            text += kGroupSpace;
        text += digits[i];
    }
    if (point < digits.size())
        text += ',' + digits.substr(point + 1);
    // The sign is decided on the rounded digits: −0.004 at two decimals is "0.00" and is shown as
    // "0,00".
    const bool zero = significantDigits(digits) == 0;
    return value < 0 && !zero ? std::string(kMinus) + text : text;
}

std::string valueText(double value, int decimals)
{
    if (std::isnan(value))
        return "\u2014";
    if (std::isinf(value))
        return value < 0 ? std::string(kMinus) + "\u221E" : std::string("\u221E");
    const std::string fixed = fixedText(value, decimals);
    const int significant = significantDigits(plainDigits(std::abs(value), std::chars_format::fixed, decimals));
    // At two decimals 1e20 would show 23 digits and 1e-7 none but zeros, so both go to the
    // scientific form. An exact 0 has no significant digits either and needs its own test to stay
    // fixed.
    if (value == 0 || (significant > 0 && significant <= kMostSignificantDigits))
        return fixed;
    return scientificText(value);
}

std::string relationText(double value, int decimals)
{
    const std::string text = valueText(value, decimals);
    // The prefix tells which form was chosen, as only scientificText() puts it there.
    return text.starts_with(kApproximately) ? text : "= " + text;
}

std::int32_t parseInteger(std::string_view text)
{
    return parseWhole<std::int32_t>(text, "integer value");
}

double parseReal(std::string_view text)
{
    // from_chars would also take "inf" and "nan", which are no decimal numbers.
    if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos)
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a valid floating point value");
    // The filter above looks at characters, not at their order: "1-2" passes it and is refused
    // here, because parsing stops after the 1.
    return parseWhole<double>(text, "floating point value");
}

}  // namespace plot
