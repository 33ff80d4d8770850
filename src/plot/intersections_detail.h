// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two halves of the intersections: where the functions meet, and how
// that is written.

#include "plot/compared_function.h"
#include "plot/intersections.h"

#include <optional>
#include <string>
#include <vector>

namespace plot::detail {

// A common point before its texts, anywhere along the x axis.
struct Found {
    CommonPointKind kind;
    long double x;
    std::optional<exact::Surd> exactX = std::nullopt;  // a fraction or a square root
    std::optional<exact::Surd> exactY = std::nullopt;
    std::string xExpression = {};                      // the exact x of no such form: "log₂ 3", "2⁶³"
};

struct Meeting {
    Relation relation;
    std::vector<Found> found = {};
    bool exceptAtZero = false;  // coinciding, but one of them lacks x = 0
};

Meeting meet(const ComparedFunction& f, const ComparedFunction& g, const PlotRange& range);

// Keeps the points inside the range where both are defined, in ascending
// x, and writes them.
Intersections describe(const ComparedFunction& f, const ComparedFunction& g, const PlotRange& range,
                       Meeting meeting);

}  // namespace plot::detail
