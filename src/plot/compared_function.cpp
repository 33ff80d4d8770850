// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/compared_function.h"

#include "plot/exact_power.h"
#include "plot/key_points.h"

#include <cmath>

namespace plot::detail {

using exact::Rational;
using exact::Surd;

// Evaluates one function of a family in two ways: at() in long double for any x, and exactAt() in
// fractions and square roots where the result has such a form. The domain tests stand apart from
// the arithmetic: exactAt() applies definedAt() itself, while at() does not, so its callers have
// to ask first. The algebraic functions also come as polynomial coefficients, highest power first,
// which constant() and exactAt() both work from.
ComparedFunction::ComparedFunction(Family family, std::span<const int> coefficients) : family_(family)
{
    for (std::size_t i = 0; i < 4 && i < coefficients.size(); ++i)
        k_[i] = coefficients[i];
    // A base of 0 or less has no real logarithm and leaves logBase_ at 0; defined() rejects such a
    // base. Base 1 also gives 0, which is right for the exponential but would be a divisor of 0
    // for the logarithm, hence the stricter test there.
    if ((family == Family::Exponential || family == Family::Logarithmic) && k_[0] > 0)
        logBase_ = std::log(static_cast<long double>(k_[0]));
}

bool ComparedFunction::defined() const
{
    if (family_ == Family::Exponential)
        return k_[0] > 0;
    if (family_ == Family::Logarithmic)
        return k_[0] > 1;
    return true;
}

bool ComparedFunction::definedAt(long double x) const
{
    return defined() && !(excludesZero() && x == 0) && !(positiveOnly() && x <= 0);
}

long double ComparedFunction::at(long double x) const
{
    const long double a = k_[0], b = k_[1], c = k_[2], d = k_[3];
    switch (family_) {
    case Family::Cubic: return ((a * x + b) * x + c) * x + d;
    case Family::StraightLine: return a * x + b;
    case Family::Parabola: return (a * x + b) * x + c;
    case Family::Hyperbola: return a / x + b;
    case Family::Exponential: return std::exp(x * logBase_) + b;
    case Family::Logarithmic: return std::log(x) / logBase_ + b;
    }
    return 0;
}

bool ComparedFunction::algebraic() const
{
    // Base 1 makes the exponential the constant 1 + b.
    return family_ != Family::Logarithmic && (family_ != Family::Exponential || k_[0] == 1);
}

exact::Polynomial ComparedFunction::numerator() const
{
    switch (family_) {
    case Family::Cubic: return {k_[0], k_[1], k_[2], k_[3]};
    case Family::StraightLine: return {k_[0], k_[1]};
    case Family::Parabola: return {k_[0], k_[1], k_[2]};
    case Family::Hyperbola: return {k_[1], k_[0]};  // (bx + a)/x
    // Widened before adding, since 1 + b can exceed an int.
    case Family::Exponential: return {1 + std::int64_t{k_[1]}};
    case Family::Logarithmic: break;
    }
    return {};
}

std::optional<std::int64_t> ComparedFunction::constant() const
{
    if (!algebraic())
        return std::nullopt;
    if (family_ == Family::Hyperbola)
        return k_[0] == 0 ? std::optional<std::int64_t>(k_[1]) : std::nullopt;
    const exact::Polynomial p = numerator();
    // Constant when all coefficients but the last are 0: {0, 0, 5} gives 5, {0, 2, 5} gives none.
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        if (p[i] != 0)
            return std::nullopt;
    return p.back();
}

std::optional<Surd> ComparedFunction::exactAt(const Surd& x) const
{
    if (!definedAt(x.value()))
        return std::nullopt;
    const auto k = [](std::int64_t v) { return Surd{Rational(v), Rational(0), 1}; };
    if (algebraic() && family_ != Family::Hyperbola) {
        // Horner's scheme in exact arithmetic. For x² − 2 at √2 the sum runs 1, √2, 0, with no
        // rounding left over. Coefficients too large for 64 bits make the fractions throw
        // std::overflow_error.
        Surd sum = k(0);
        for (const std::int64_t coefficient : numerator())
            sum = sum * x + k(coefficient);
        return sum;
    }
    if (family_ == Family::Hyperbola)
        return exact::inverse(x) * Rational(k_[0]) + k(k_[1]);
    // Powers and logarithms are only tried at fractions; at an irrational x there is no exact
    // answer here, even if one exists.
    if (!x.isRational())
        return std::nullopt;
    if (family_ == Family::Exponential) {
        const auto power = exact::exactPower(k_[0], x.rational);
        return power ? std::optional<Surd>(*power + k(k_[1])) : std::nullopt;
    }
    const auto logarithm = exact::rationalLogarithm(k_[0], x.rational);
    return logarithm ? std::optional<Surd>(k(0) + Surd{*logarithm + Rational(k_[1]), Rational(0), 1})
                     : std::nullopt;
}

std::string ComparedFunction::formula() const { return formulaText(family_, k_); }

}  // namespace plot::detail
