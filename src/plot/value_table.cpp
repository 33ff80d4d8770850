// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/value_table.h"

#include "plot/exact.h"
#include "plot/exact_power.h"

#include <cmath>
#include <cstdlib>
#include <exception>

namespace plot {

namespace {

using exact::Rational;
using exact::Surd;

const char* const kUndefined = "не определено";

// x = halves/2 written with a decimal comma: "−1,5", "0,5", "3".
std::string halvesText(std::int64_t halves)
{
    // The remainder of a negative odd count is −1, not 1, so the test compares with 0 and holds
    // for both signs.
    if (halves % 2 == 0)
        return exact::integerText(halves / 2);
    // The sign is taken off before halving and written separately: −1 halves gives whole 0, and an
    // integer 0 could not carry the minus of "−0,5".
    const std::int64_t whole = std::abs(halves) / 2;
    return (halves < 0 ? std::string(exact::kMinus) : std::string()) + std::to_string(whole) + ",5";
}

// One cell before it becomes a row. The flag speaks of the text alone, since y is a long double
// even where the text is a closed form.
struct Value {
    std::optional<long double> y;
    std::string text;
    bool exact = false;
};

Value exactValue(const Surd& y) { return {y.value(), exact::text(y), true}; }

Value approximately(long double y) { return {y, exact::approximateText(y), false}; }

Value undefined() { return {std::nullopt, kUndefined, false}; }

Surd constant(std::int64_t k) { return {Rational(k), Rational(0), 1}; }

// " + 2", " − 10", or nothing for 0.
std::string shift(std::int64_t b)
{
    if (b == 0)
        return {};
    return (b < 0 ? std::string(" ") + exact::kMinus + " " : std::string(" + ")) + exact::integerText(std::abs(b));
}

Value polynomial(std::span<const std::int64_t> coefficients, Rational x)
{
    Rational sum(0);
    // Horner's rule in fractions, highest power first: for 1, −2, 3 at x = 1/2 the sum runs 1,
    // −3/2, 9/4.
    for (const std::int64_t c : coefficients)
        sum = sum * x + Rational(c);
    return exactValue(Surd{sum, Rational(0), 1});
}

Value exponential(std::int64_t a, std::int64_t b, Rational x)
{
    if (a <= 0)
        return undefined();
    if (const auto power = exact::exactPower(a, x))
        return exactValue(*power + constant(b));
    // Reached when no exact power came back, so y is rounded here even in the whole-exponent case,
    // whose text stays exact.
    const long double y = std::pow(static_cast<long double>(a), x.value()) + b;
    // Past 62 bits a whole power is still exact as a power: "7²³ + 2".
    if (x.isInteger())
        return {y, exact::integerText(a) + exact::superscript(x.num()) + shift(b), true};
    return approximately(y);
}

Value logarithm(std::int64_t a, std::int64_t b, Rational x)
{
    // Base 1 is refused along with the rest because its logarithm is 0 and would be the divisor
    // below.
    if (a <= 1 || x.num() <= 0)
        return undefined();
    if (const auto exponent = exact::rationalLogarithm(a, x))
        return exactValue(Surd{*exponent + Rational(b), Rational(0), 1});
    return approximately(std::log(x.value()) / std::log(static_cast<long double>(a)) + b);
}

// The parameter is a reference to an array of exactly four, so each family can take its leading
// two, three or four coefficients without a length check.
Value valueAt(Family family, const std::int64_t (&k)[4], Rational x)
{
    switch (family) {
    case Family::Cubic: return polynomial(std::span(k, 4), x);
    case Family::StraightLine: return polynomial(std::span(k, 2), x);
    case Family::Parabola: return polynomial(std::span(k, 3), x);
    case Family::Hyperbola:
        // Tested before the division, so x = 0 never becomes a divisor.
        if (x.num() == 0)
            return undefined();
        return exactValue(Surd{Rational(k[0]) / x + Rational(k[1]), Rational(0), 1});
    case Family::Exponential: return exponential(k[0], k[1], x);
    case Family::Logarithmic: return logarithm(k[0], k[1], x);
    }
    return undefined();
}

// The value in long double where the fractions would leave 64 bits.
Value roughly(Family family, const std::int64_t (&k)[4], long double x)
{
    // x is long double, so each product is formed in floating point and cannot overflow as the
    // 64-bit coefficients could.
    long double y = 0;
    switch (family) {
    case Family::Cubic: y = ((k[0] * x + k[1]) * x + k[2]) * x + k[3]; break;
    case Family::StraightLine: y = k[0] * x + k[1]; break;
    case Family::Parabola: y = (k[0] * x + k[1]) * x + k[2]; break;
    case Family::Hyperbola: y = k[0] / x + k[1]; break;
    case Family::Exponential: y = std::pow(static_cast<long double>(k[0]), x) + k[1]; break;
    case Family::Logarithmic: y = std::log(x) / std::log(static_cast<long double>(k[0])) + k[1]; break;
    }
    // An infinity or a NaN ends up as an empty y with the undefined text instead of being
    // formatted as a number.
    return std::isfinite(y) ? approximately(y) : undefined();
}

}  // namespace

ValueTable valueTable(Family family, std::span<const int> coefficients, std::int32_t scale, std::int32_t width)
{
    // Half units where a unit is at least 40 pixels, so a row is at least
    // 20 pixels of the plot apart.
    const bool halves = scale >= 40;
    ValueTable table{halves ? 0.5L : 1.0L, {}};
    // Returns before the divisions by scale below; the step is already set, so even an empty table
    // has one.
    if (scale <= 0 || width <= 0)
        return table;
    std::int64_t k[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < 4 && i < coefficients.size(); ++i)
        k[i] = coefficients[i];
    // |x| ≤ (width/2)/scale, in whole steps: |halves| ≤ 2·(width/2)/scale.
    const std::int64_t last = halves ? 2 * std::int64_t{width / 2} / scale : (width / 2) / scale;
    // Width 330 at scale 50 gives last = 330 / 50 = 6, so n runs from −6 to 6 and x from −3 to 3
    // in 13 rows. The division truncates, which keeps the end rows inside the plot, and x = 0 is a
    // row at any width.
    for (std::int64_t n = -last; n <= last; ++n) {
        const Rational x = halves ? Rational(n, 2) : Rational(n);
        Value y;
        // Caught row by row: one value that fails falls back to long double while its neighbours
        // stay exact.
        try {
            y = valueAt(family, k, x);
        } catch (const std::exception&) {
            y = roughly(family, k, x.value());
        }
        // The text routine counts in halves, so a whole-unit n is doubled first: n = −3 is passed
        // as −6 and reads "−3".
        table.rows.push_back({x.value(), y.y, halvesText(halves ? n : 2 * n), y.text, y.exact});
    }
    return table;
}

std::string tabSeparated(const ValueTable& table)
{
    std::string text = "x\ty\n";
    for (const ValueRow& row : table.rows)
        text += row.xText + "\t" + row.yText + "\n";
    return text;
}

}  // namespace plot
