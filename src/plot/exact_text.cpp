// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exact values written in school notation.

#include "plot/exact.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace plot::exact {

namespace {

// Turns exact fractions, surds and long doubles into display strings. The exact side formats the
// magnitude as digits, groups them and adds the sign last, so the minus is never counted as a
// digit. The decimal side has two forms that hand over to each other: significantText picks the
// short form for tiny values, and decimalText passes huge or non-finite ones to scientificText,
// which writes its exponent through superscript.
std::string magnitudeDigits(std::int64_t n)
{
    // Negating in unsigned arithmetic keeps the smallest int64 valid: its magnitude,
    // 9223372036854775808, has no signed 64-bit form.
    const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    return std::to_string(magnitude);
}

std::string scripted(std::int64_t n, const char* const (&digits)[10], const char* minus)
{
    std::string result = n < 0 ? minus : "";
    for (const char digit : magnitudeDigits(n))
        result += digits[digit - '0'];
    return result;
}

}  // namespace

std::string groupedDigits(const std::string& digits)
{
    if (digits.size() < 5)
        return digits;
    std::string result;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where a multiple of three digits remains: "12345" gets one at i = 2,
        // giving 12 345. The i > 0 test stops six digits from starting with a space.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += kThinSpace;
        result += digits[i];
    }
    return result;
}

std::string integerText(std::int64_t n)
{
    const std::string magnitude = groupedDigits(magnitudeDigits(n));
    return n < 0 ? kMinus + magnitude : magnitude;
}

std::string text(Rational r)
{
    const std::string magnitude = groupedDigits(magnitudeDigits(r.num()))
                                  + (r.isInteger() ? "" : "/" + groupedDigits(std::to_string(r.den())));
    return r.num() < 0 ? kMinus + magnitude : magnitude;
}

std::string text(const Surd& s)
{
    if (s.isRational())
        return text(s.rational);
    // Over one denominator: (p + q√r)/d, with gcd(p, q, d) = 1 since both
    // fractions are in lowest terms.
    const std::int64_t d = std::lcm(s.rational.den(), s.radical.den());
    // For 1/2 + (1/3)√5, d is 6, p is 3 and q is 2, which gives "(3 + 2√5)/6".
    const std::int64_t p = s.rational.num() * (d / s.rational.den());
    const std::int64_t q = s.radical.num() * (d / s.radical.den());
    // q is not 0 here, since rational values have already returned; a magnitude of 1 is left
    // unwritten before the root.
    const std::string radical = (std::abs(q) == 1 ? std::string() : groupedDigits(magnitudeDigits(q))) + "√"
                                + groupedDigits(std::to_string(s.root));
    const std::string over = d == 1 ? std::string() : "/" + groupedDigits(std::to_string(d));
    if (p == 0)
        return (q < 0 ? std::string(kMinus) : std::string()) + radical + over;
    const std::string sum = integerText(p) + (q < 0 ? std::string(" ") + kMinus + " " : " + ") + radical;
    return d == 1 ? sum : "(" + sum + ")" + over;
}

std::string scientificText(long double value)
{
    // Infinity and NaN have no point or exponent in to_chars output, so the splitting below would
    // throw on them.
    if (!std::isfinite(value))
        return std::isnan(value) ? "—" : value < 0 ? std::string(kMinus) + "∞" : "∞";
    if (value == 0)
        return "0";
    // "8.2e-20": the mantissa rounded to one decimal, carried into the
    // exponent by to_chars itself (9.96e22 gives "1.0e+23").
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::scientific, 1).ptr;
    const std::string digits(buffer.data(), end);
    const std::size_t e = digits.find('e');
    std::string mantissa = digits.substr(0, e);
    mantissa.replace(mantissa.find('.'), 1, ",");
    // strtoll takes the sign and leading zeros, so "-03" becomes -3 and "+23" becomes 23.
    const std::int64_t exponent = std::strtoll(digits.c_str() + e + 1, nullptr, 10);
    return (value < 0 ? std::string(kMinus) : std::string()) + mantissa + "·10" + superscript(exponent);
}

std::string decimalText(long double value)
{
    // Below this bound the hundredths stay within about 10¹⁷, which fits a long long.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15L)
        return scientificText(value);
    // Hundredths rounded half away from zero, formatted by hand so that the
    // C locale of the process can never change the separator.
    const long long hundredths = std::llroundl(std::fabs(value) * 100);
    const long long cents = hundredths % 100;
    const std::string digits =
        groupedDigits(std::to_string(hundredths / 100)) + "," + (cents < 10 ? "0" : "") + std::to_string(cents);
    // The sign depends on the rounded amount too: -0.004 rounds to 0 hundredths and loses its
    // minus.
    return value < 0 && hundredths != 0 ? kMinus + digits : digits;
}

std::string significantText(long double value)
{
    // 0.004 would round to 0 hundredths, so it becomes "4,0·10⁻³"; an exact 0 stays "0,00".
    const bool invisible = value != 0 && std::fabs(value) < 0.005L;
    return invisible ? scientificText(value) : decimalText(value);
}

std::string approximateText(long double value) { return "≈ " + significantText(value); }

std::string superscript(std::int64_t n)
{
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    return scripted(n, digits, "⁻");
}

std::string subscript(std::int64_t n)
{
    static const char* const digits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    return scripted(n, digits, "₋");
}

}  // namespace plot::exact
