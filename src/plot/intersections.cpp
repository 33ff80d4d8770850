// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where two functions meet: the routes of school algebra first, the
// numeric search for the rest.

#include "plot/intersections.h"

#include "plot/compared_function.h"
#include "plot/exact_power.h"
#include "plot/intersections_detail.h"
#include "plot/key_points_detail.h"
#include "plot/numeric_roots.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace plot {

namespace detail {

namespace {

using exact::Rational;
using exact::Surd;

Surd rational(Rational r) { return {r, Rational(0), 1}; }

// The exact arithmetic of the key points has room up to this magnitude of
// the coefficients; past it the rational-root search alone would be long.
bool small(const ComparedFunction& f)
{
    for (int i = 0; i < 4; ++i)
        if (std::abs(std::int64_t{f.coefficient(i)}) > 1000)  // INT_MIN has no int magnitude
            return false;
    return true;
}

// The parts of the range where both are defined, each end open where a
// function is undefined there (its pole, the logarithm's x = 0).
struct Interval {
    long double from, to;
    bool fromOpen, toOpen;
};

std::vector<Interval> intervals(const ComparedFunction& f, const ComparedFunction& g, const PlotRange& range)
{
    long double from = range.left;
    bool fromOpen = false;
    if ((f.positiveOnly() || g.positiveOnly()) && from <= 0) {
        from = 0;
        fromOpen = true;
    }
    if (!(from < range.right))
        return {};
    if ((f.excludesZero() || g.excludesZero()) && from <= 0 && 0 < range.right) {
        if (from == 0)
            return {{from, range.right, true, false}};
        return {{from, 0, fromOpen, true}, {0, range.right, true, false}};
    }
    if ((f.excludesZero() || g.excludesZero()) && range.right == 0)
        return {{from, 0, fromOpen, true}};
    return {{from, range.right, fromOpen, false}};
}

// A zero found numerically that is a simple fraction where both values are
// exact and equal, such as 2ˣ and x² at 2 and 4, is given exactly.
void snap(Found& found, const ComparedFunction& f, const ComparedFunction& g)
{
    for (std::int64_t q = 1; q <= 12; ++q) {
        const long double scaled = found.x * q;
        if (std::fabs(scaled) > 1e15L)
            return;
        const Rational candidate(std::llroundl(scaled), q);
        if (std::fabs(candidate.value() - found.x) > 1e-9L * (1 + std::fabs(found.x)))
            continue;
        try {
            const auto fy = f.exactAt(rational(candidate)), gy = g.exactAt(rational(candidate));
            if (fy && gy && *fy == *gy) {
                found.exactX = rational(candidate);
                found.exactY = fy;
            }
        } catch (const std::exception&) {
            // Fractions past 64 bits: the decimal stays.
        }
        return;
    }
}

std::vector<Found> numerically(const RealFunction& d, const RealFunction& size, const std::vector<Interval>& parts)
{
    std::vector<Found> found;
    for (const Interval& part : parts)
        for (const NumericRoot& root : numericRoots(d, size, part.from, part.to, part.fromOpen, part.toOpen))
            found.push_back({root.touching ? CommonPointKind::Touching : CommonPointKind::Crossing, root.x});
    return found;
}

// f − g over their common denominator: (N₁·D₂ − N₂·D₁), D being 1 or x.
exact::Polynomial difference(const ComparedFunction& f, const ComparedFunction& g)
{
    exact::Polynomial p = f.numerator(), q = g.numerator();
    if (g.overX())
        p.push_back(0);
    if (f.overX())
        q.push_back(0);
    exact::Polynomial result(std::max(p.size(), q.size()), 0);
    for (std::size_t i = 0; i < p.size(); ++i)
        result[result.size() - p.size() + i] += p[i];
    for (std::size_t i = 0; i < q.size(); ++i)
        result[result.size() - q.size() + i] -= q[i];
    return result;
}

std::vector<Found> algebraically(const ComparedFunction& f, const ComparedFunction& g,
                                 const std::vector<Interval>& parts)
{
    const exact::PolynomialRoots roots = exact::polynomialRoots(difference(f, g));
    std::vector<Found> found;
    for (const exact::ExactRoot& root : roots.roots) {
        // An even multiplicity leaves the difference's sign as it was.
        const auto kind = root.multiplicity % 2 == 0 ? CommonPointKind::Touching : CommonPointKind::Crossing;
        found.push_back({kind, root.x.value(), root.x, f.exactAt(root.x)});
    }
    if (!roots.rest.empty()) {
        // A factor with no rational zero: its zeros numerically.
        const exact::Polynomial rest = roots.rest;
        const auto size = [rest](long double x) {
            long double sum = 0;
            for (const std::int64_t c : rest)
                sum = sum * std::fabs(x) + std::fabs(static_cast<long double>(c));
            return sum;
        };
        const auto level = f.constant() ? f.constant() : g.constant();
        for (Found more : numerically([rest](long double x) { return exact::evaluate(rest, x); }, size, parts)) {
            if (level)
                more.exactY = rational(Rational(*level));
            found.push_back(more);
        }
    }
    return found;
}

// aˣ + b = k: x = logₐ(k − b); logₐ x + b = k: x = a^(k − b).
std::vector<Found> againstConstant(const ComparedFunction& f, std::int64_t k)
{
    const std::int64_t a = f.coefficient(0), b = f.coefficient(1);
    const Surd y = rational(Rational(k));
    if (f.family() == Family::Exponential) {
        if (k - b <= 0)
            return {};
        if (const auto x = exact::rationalLogarithm(a, Rational(k - b)))
            return {{CommonPointKind::Crossing, x->value(), rational(*x), y}};
        const long double x = std::log(static_cast<long double>(k - b)) / std::log(static_cast<long double>(a));
        return {{CommonPointKind::Crossing, x, std::nullopt, y, logarithmName(a, exact::integerText(k - b))}};
    }
    const auto x = exact::exactPower(a, Rational(k - b));
    if (x)
        return {{CommonPointKind::Crossing, x->value(), *x, y}};
    return {{CommonPointKind::Crossing, std::pow(static_cast<long double>(a), static_cast<long double>(k - b)),
             std::nullopt, y, exact::integerText(a) + exact::superscript(k - b)}};
}

}  // namespace

Meeting meet(const ComparedFunction& f, const ComparedFunction& g, const PlotRange& range)
{
    if (!f.defined() || !g.defined())
        return {Relation::Undefined};
    const std::vector<Interval> parts = intervals(f, g, range);
    const bool sameFamily = f.family() == g.family();
    const bool sameCoefficients = f.coefficient(0) == g.coefficient(0) && f.coefficient(1) == g.coefficient(1);
    if (f.algebraic() && g.algebraic()) {
        const exact::Polynomial p = difference(f, g);
        if (std::all_of(p.begin(), p.end(), [](std::int64_t c) { return c == 0; }))
            return {Relation::Coincide, {}, f.overX() != g.overX()};
        if (small(f) && small(g)) {
            try {
                return {Relation::CommonPoints, algebraically(f, g, parts)};
            } catch (const std::exception&) {
                // Past 64 bits: the numeric search below answers instead.
            }
        }
    } else if (sameFamily && sameCoefficients) {
        return {Relation::Coincide};
    } else if (sameFamily && f.coefficient(1) == g.coefficient(1)) {
        // aˣ + b = cˣ + b only at x = 0; logₐ x + b = log_c x + b only at x = 1.
        const Rational x(f.family() == Family::Exponential ? 0 : 1);
        return {Relation::CommonPoints, {{CommonPointKind::Crossing, x.value(), rational(x), f.exactAt(rational(x))}}};
    } else if (small(f) && small(g) && (f.constant() || g.constant())) {
        return {Relation::CommonPoints, f.constant() ? againstConstant(g, *f.constant()) : againstConstant(f, *g.constant())};
    }
    const auto d = [&](long double x) { return f.at(x) - g.at(x); };
    const auto size = [&](long double x) { return std::fabs(f.at(x)) + std::fabs(g.at(x)); };
    std::vector<Found> found = numerically(d, size, parts);
    const auto level = f.constant() ? f.constant() : g.constant();
    for (Found& point : found) {
        if (level)
            point.exactY = rational(Rational(*level));
        snap(point, f, g);
    }
    return {Relation::CommonPoints, found};
}

}  // namespace detail

PlotRange plotRange(std::int32_t width, std::int32_t height, std::int32_t scale)
{
    if (scale == 0)
        return {0, 0, 0, 0};
    const long double across = static_cast<long double>(width / 2) / scale;
    const long double up = static_cast<long double>(height / 2) / scale;
    return {-across, across, -up, up};
}

Intersections intersections(const PanelFunction& own, const PanelFunction& other, const PlotRange& range)
{
    const detail::ComparedFunction f(own.family, own.coefficients), g(other.family, other.coefficients);
    try {
        return detail::describe(f, g, range, detail::meet(f, g, range));
    } catch (const std::exception&) {
        // Nothing above is meant to throw; should it, the window still gets an answer.
        return detail::describe(f, g, range, {Relation::Undefined});
    }
}

}  // namespace plot
