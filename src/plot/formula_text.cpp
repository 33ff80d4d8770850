// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/key_points.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace plot {

namespace {

constexpr const char* kMinus = "\u2212";

int coefficient(std::span<const int> values, std::size_t index)
{
    return index < values.size() ? values[index] : 0;
}

// Joins a term to the sum by its sign: a leading minus for the first term,
// " − " or " + " for the others.
void joinSign(std::string& sum, bool negative)
{
    if (sum.empty())
        sum = negative ? kMinus : "";
    else
        sum += negative ? std::string(" ") + kMinus + " " : std::string(" + ");
}

// One term of a sum: a coefficient and what it multiplies ("x²", or nothing
// for the constant). A coefficient of 0 drops the term, 1 is not written
// before a power of x, and a negative one turns the sign before it.
void addTerm(std::string& sum, int factor, const std::string& power)
{
    if (factor == 0)
        return;
    joinSign(sum, factor < 0);
    // In 64 bits: the magnitude of INT_MIN has no int.
    const std::int64_t magnitude = std::abs(std::int64_t{factor});
    if (magnitude != 1 || power.empty())
        sum += std::to_string(magnitude);
    sum += power;
}

// "₁₀", "₋₂": the base of a logarithm.
std::string subscript(int number)
{
    std::string result = number < 0 ? "\u208B" : "";
    for (const char digit : std::to_string(std::abs(std::int64_t{number}))) {
        // U+2080 + digit is E2 82 80+digit in UTF-8.
        result += "\xE2\x82";
        result += static_cast<char>(0x80 + (digit - '0'));
    }
    return result;
}

}  // namespace

std::string formulaText(Family family, std::span<const int> values)
{
    const int a = coefficient(values, 0), b = coefficient(values, 1);
    const int c = coefficient(values, 2), d = coefficient(values, 3);
    std::string sum;
    switch (family) {
    case Family::Cubic:
        addTerm(sum, a, "x³");
        addTerm(sum, b, "x²");
        addTerm(sum, c, "x");
        addTerm(sum, d, "");
        break;
    case Family::StraightLine:
        addTerm(sum, a, "x");
        addTerm(sum, b, "");
        break;
    case Family::Parabola:
        addTerm(sum, a, "x²");
        addTerm(sum, b, "x");
        addTerm(sum, c, "");
        break;
    case Family::Hyperbola:
        if (a != 0) {
            joinSign(sum, a < 0);
            sum += std::to_string(std::abs(std::int64_t{a})) + "/x";
        }
        addTerm(sum, b, "");
        break;
    case Family::Exponential:
        sum = (a < 0 ? std::string("(") + kMinus + std::to_string(-std::int64_t{a}) + ")" : std::to_string(a)) + "ˣ";
        addTerm(sum, b, "");
        break;
    case Family::Logarithmic:
        // The school writes the decimal logarithm lg, in a formula as in a value.
        sum = (a == 10 ? std::string("lg") : "log" + subscript(a)) + " x";
        addTerm(sum, b, "");
        break;
    }
    return "y = " + (sum.empty() ? std::string("0") : sum);
}

}  // namespace plot
