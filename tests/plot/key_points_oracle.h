// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the oracle tests of the key points share: the points of a kind, an
// independent count of zeros on a grid, and the checks of the texts.

#include "plot/key_points.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace oracle {

using plot::KeyPointKind;
using Real = long double;

inline bool is(const plot::KeyPoint& p, KeyPointKind kind)
{
    return std::find(p.kinds.begin(), p.kinds.end(), kind) != p.kinds.end();
}

// The points of a kind, by value of their coordinates (the names are not
// needed here, and copying them for 380,000 cubics would cost).
struct Spot {
    Real x, y;
};

inline std::vector<Spot> pointsOf(const plot::KeyPoints& k, KeyPointKind kind)
{
    std::vector<Spot> result;
    for (const plot::KeyPoint& p : k.points)
        if (is(p, kind))
            result.push_back({p.x, p.y});
    return result;
}

// Zeros of f on a sorted grid: a value within tolerance of 0 is a zero
// (once, however many grid points crowd it), and so is a change of sign
// between two neighbours that are not zeros.
inline int zerosOnGrid(const std::function<Real(Real)>& f, std::vector<Real> grid, Real tolerance)
{
    std::sort(grid.begin(), grid.end());
    int count = 0;
    Real lastZero = -INFINITY;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const Real v = f(grid[i]);
        if (std::fabs(v) <= tolerance) {
            if (grid[i] - lastZero > 1e-6L)
                ++count;
            lastZero = grid[i];
            continue;
        }
        if (i + 1 < grid.size()) {
            const Real next = f(grid[i + 1]);
            if (std::fabs(next) > tolerance && (v < 0) != (next < 0))
                ++count;
        }
    }
    return count;
}

inline std::vector<Real> uniformGrid(Real from, Real to, Real step)
{
    std::vector<Real> grid;
    for (Real x = from; x < to; x += step)
        grid.push_back(x);
    grid.push_back(to);
    return grid;
}

inline bool close(Real value, Real scale) { return std::fabs(value) <= 1e-12L * scale; }

// "−5" as the texts write a whole number.
inline std::string integerText(long long n) { return (n < 0 ? "\u2212" : "") + std::to_string(std::llabs(n)); }

// The range is stated once in every result, and a constant's is its value:
// "Область значений: {5}".
inline void checkRange(const plot::KeyPoints& k, const long long* constant)
{
    const std::string heading = "Область значений: ";
    const auto count = std::count_if(k.lines.begin(), k.lines.end(),
                                     [&](const std::string& line) { return line.starts_with(heading); });
    QVERIFY2(count == 1, k.title.c_str());
    if (constant) {
        const std::string expected = heading + "{" + integerText(*constant) + "}";
        QVERIFY2(std::find(k.lines.begin(), k.lines.end(), expected) != k.lines.end(), k.title.c_str());
    }
}

// How often a zero's name says it is counted: once, or twice or three
// times in words.
inline int namedMultiplicity(const std::string& name)
{
    if (name.find("(двукратный корень)") != std::string::npos)
        return 2;
    if (name.find("(трёхкратный корень)") != std::string::npos)
        return 3;
    return 1;
}

inline bool anyTextHolds(const plot::KeyPoints& k, const char* what)
{
    const auto holds = [&](const std::string& text) { return text.find(what) != std::string::npos; };
    return holds(k.title) || holds(k.summary) || std::any_of(k.lines.begin(), k.lines.end(), holds)
           || std::any_of(k.points.begin(), k.points.end(), [&](const plot::KeyPoint& p) { return holds(p.name); });
}

}  // namespace oracle
