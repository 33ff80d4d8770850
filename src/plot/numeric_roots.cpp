// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/numeric_roots.h"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

// 4096 steps across the plot's width: at the smallest scale, 5 pixels a
// unit, two zeros closer than a hundredth of a unit would share a step.
// Towards an open end the grid halves its distance 200 times: within the
// spinners' ranges the logarithm meets another curve no nearer to 0 than
// about 10⁻³⁰ (logₐ x + b = g(0) with |g(0) − b| ≤ 30), some 2⁻¹⁰⁰.
constexpr int kSteps = 4096;
constexpr int kHalvings = 200;

using Function = RealFunction;

// The zero between lo and hi, where f has opposite signs.
long double bisect(const Function& f, long double lo, long double hi)
{
    const bool loNegative = f(lo) < 0;
    for (int step = 0; step < 200; ++step) {
        const long double mid = (lo + hi) / 2;
        if (mid <= lo || mid >= hi)
            break;
        const long double v = f(mid);
        if (v == 0)
            return mid;
        ((v < 0) == loNegative ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// Where sign·f is least between lo and hi, taken to have one minimum there.
long double leastAt(const Function& f, long double sign, long double lo, long double hi)
{
    const long double ratio = (std::sqrt(5.0L) - 1) / 2;
    long double a = hi - ratio * (hi - lo), b = lo + ratio * (hi - lo);
    long double fa = sign * f(a), fb = sign * f(b);
    for (int step = 0; step < 200 && hi - lo > 0; ++step) {
        if (fa < fb) {
            hi = b;
            b = a;
            fb = fa;
            a = hi - ratio * (hi - lo);
            fa = sign * f(a);
        } else {
            lo = a;
            a = b;
            fa = fb;
            b = lo + ratio * (hi - lo);
            fb = sign * f(b);
        }
        if (!(a < b))
            break;
    }
    return fa < fb ? a : b;
}

// In ascending order as built: the halvings towards an open start (2⁻²⁰⁰
// of the length up to 2⁻¹³, short of the first step of 2⁻¹²), the steps,
// the halvings towards an open end.
std::vector<long double> grid(long double from, long double to, bool fromOpen, bool toOpen)
{
    std::vector<long double> xs;
    const long double length = to - from;
    if (fromOpen)
        for (int k = kHalvings; k >= 13; --k)
            xs.push_back(from + std::ldexp(length, -k));
    for (int i = fromOpen ? 1 : 0; i <= (toOpen ? kSteps - 1 : kSteps); ++i)
        xs.push_back(i == kSteps ? to : from + length * i / kSteps);
    if (toOpen)
        for (int k = 13; k <= kHalvings; ++k)
            xs.push_back(to - std::ldexp(length, -k));
    // Far from 0 an end's halvings round onto the end itself, or onto one
    // another: each place once, the end never.
    std::vector<long double> places;
    for (const long double x : xs)
        if ((places.empty() || x > places.back()) && !(fromOpen && x <= from) && !(toOpen && x >= to))
            places.push_back(x);
    return places;
}

}  // namespace

std::vector<NumericRoot> numericRoots(const Function& f, const Function& size, long double from, long double to,
                                      bool fromOpen, bool toOpen)
{
    std::vector<NumericRoot> roots;
    if (!(from < to))
        return roots;
    const std::vector<long double> xs = grid(from, to, fromOpen, toOpen);
    std::vector<long double> ys;
    for (const long double x : xs)
        ys.push_back(f(x));
    const auto sign = [](long double v) { return (v > 0) - (v < 0); };
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (ys[i] == 0) {
            roots.push_back({xs[i], i > 0 && i + 1 < xs.size() && sign(ys[i - 1]) == sign(ys[i + 1])});
            continue;
        }
        if (i + 1 < xs.size() && ys[i + 1] != 0 && sign(ys[i]) != sign(ys[i + 1])) {
            roots.push_back({bisect(f, xs[i], xs[i + 1]), false});
            continue;
        }
        // A dip of |f| towards 0 between two neighbours of the same sign:
        // a touching point, two zeros closer than a step, or neither.
        if (i == 0 || i + 1 >= xs.size() || ys[i - 1] == 0 || ys[i + 1] == 0)
            continue;
        const long double s = sign(ys[i]);
        const long double before = s * ys[i - 1], here = s * ys[i], after = s * ys[i + 1];
        if (sign(ys[i - 1]) != s || sign(ys[i + 1]) != s || here > before || here > after
            || (here == before && here == after))
            continue;
        // The parabola through the three points: where its least value
        // stays well above 0, |f| has a dip but no zero here (most dips),
        // and the search below is spared. At a double zero it is 0.
        const long double curvature = before + after - 2 * here;
        if (curvature > 0 && here - (after - before) * (after - before) / (8 * curvature) > here / 2)
            continue;
        const long double x = leastAt(f, s, xs[i - 1], xs[i + 1]);
        const long double least = f(x);
        if (std::fabs(least) <= 1e-12L * (1 + size(x)))
            roots.push_back({x, true});
        else if (sign(least) != s) {
            roots.push_back({bisect(f, xs[i - 1], x), false});
            roots.push_back({bisect(f, x, xs[i + 1]), false});
        }
    }
    // A flat stretch of the grid may hold one minimum twice.
    roots.erase(std::unique(roots.begin(), roots.end(),
                            [&](const NumericRoot& l, const NumericRoot& r) {
                                return std::fabs(l.x - r.x) <= 1e-9L * (to - from);
                            }),
                roots.end());
    return roots;
}

}  // namespace plot
