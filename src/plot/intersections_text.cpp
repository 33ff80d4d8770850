// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The common points written for the pupil.

#include "plot/intersections_detail.h"

#include <algorithm>
#include <cmath>

namespace plot::detail {

namespace {

// Both ends count as inside, and the slack grows with the size of the bounds, so a point that
// rounding pushes just past the plot's edge is kept. For a range from −10 to 10 the slack is 1e-12
// · 21, about 2.1e-11.
bool inside(long double v, long double low, long double high)
{
    const long double slack = 1e-12L * (1 + std::fabs(low) + std::fabs(high));
    return v >= low - slack && v <= high + slack;
}

// A coordinate among decimals: a fraction stays as it is, anything else
// is rounded to two places, or written short where those show only zeros
// (the logarithm meets y = −10 near 10⁻²⁰).
std::string decimal(const std::optional<exact::Surd>& exactValue, long double value)
{
    return exactValue && exactValue->isRational() ? exact::text(exactValue->rational) : exact::significantText(value);
}

// "(−1; 1)", "(1 − √3; 4 − 2√3) ≈ (−0,73; 0,54)", "(log₂ 3; 5) ≈ (1,58; 5)",
// "≈ (−0,77; 0,59)", "≈ (−1,88; 0)" (the crossing of an irreducible cubic
// with y = 0).
std::string pointText(const Found& p, long double y)
{
    const std::string decimals = "(" + decimal(p.exactX, p.x) + "; " + decimal(p.exactY, y) + ")";
    const bool exactX = p.exactX || !p.xExpression.empty();
    // One missing closed form is enough to give the whole point as decimals, though a coordinate
    // that is a known fraction still stands as that fraction inside them.
    if (!exactX || !p.exactY)
        return "≈ " + decimals;
    const std::string x = p.exactX ? exact::text(*p.exactX) : p.xExpression;
    // With two fractions the decimals would only repeat the same text, so (−1; 1) stands alone. An
    // x known only by its expression, such as log₂ 3, leaves exactX empty and so gets the decimals
    // too.
    const bool rational = p.exactX && p.exactX->isRational() && p.exactY->isRational();
    return "(" + x + "; " + exact::text(*p.exactY) + ")" + (rational ? "" : " ≈ " + decimals);
}

// Falls back on f for y when no exact y is known, so f must be defined at p.x; describe checks
// that before calling.
CommonPoint written(const ComparedFunction& f, const Found& p)
{
    const long double y = p.exactY ? p.exactY->value() : f.at(p.x);
    const bool exact = (p.exactX || !p.xExpression.empty()) && p.exactY.has_value();
    CommonPoint point{p.kind, p.x, y, exact, p.exactX, p.exactY, pointText(p, y), {}};
    point.name = (p.kind == CommonPointKind::Touching ? "точка касания " : "точка пересечения ") + point.text;
    return point;
}

}  // namespace

// The first two cases of the switch return with no points; the other two relations share the path
// below, where the points that survive the filter decide the relation anew.
Intersections describe(const ComparedFunction& f, const ComparedFunction& g, const PlotRange& range,
                       Meeting meeting)
{
    Intersections result{meeting.relation, {}, "Точки пересечения с графиком " + g.formula(), {}, {}};
    const std::string with = " с графиком " + g.formula();
    switch (meeting.relation) {
    case Relation::Undefined: {
        // When neither function is defined, f is the one named.
        const ComparedFunction& undefined = f.defined() ? g : f;
        result.lines.push_back("Функция " + undefined.formula() + " не определена: общих точек нет");
        result.summary = "Функция " + undefined.formula() + " не определена, общих точек" + with + " нет";
        return result;
    }
    case Relation::Coincide:
        result.lines.push_back("Графики совпадают: каждая точка графика — общая");
        // exceptAtZero may be set only when f has a constant value, because that value is read
        // here without a check.
        if (meeting.exceptAtZero) {
            // The hyperbola with a = 0 beside the same constant: its line lacks x = 0.
            const std::string hole = "(0; " + exact::integerText(*f.constant()) + ")";
            result.lines.push_back("Кроме точки " + hole + ": при x = 0 функция y = a/x + b не определена");
        }
        result.summary = "График совпадает с графиком " + g.formula()
                         + (meeting.exceptAtZero ? ", кроме точки с x = 0" : "");
        return result;
    case Relation::CommonPoints:
    case Relation::NoneInside:
        break;
    }

    std::vector<CommonPoint> points;
    for (const Found& p : meeting.found) {
        // The height can be tested only after written has worked out y, so the range is checked in
        // two steps.
        if (!f.definedAt(p.x) || !g.definedAt(p.x) || !inside(p.x, range.left, range.right))
            continue;
        const CommonPoint point = written(f, p);
        if (inside(point.y, range.bottom, range.top))
            points.push_back(point);
    }
    // Sorting has to come first, as unique compares neighbours only. Comparing x alone is enough
    // to find duplicates, since a function has one y for each x.
    std::sort(points.begin(), points.end(), [](const CommonPoint& l, const CommonPoint& r) { return l.x < r.x; });
    points.erase(std::unique(points.begin(), points.end(),
                             [](const CommonPoint& l, const CommonPoint& r) {
                                 return std::fabs(l.x - r.x) <= 1e-12L * (1 + std::fabs(l.x));
                             }),
                 points.end());

    if (points.empty()) {
        result.relation = Relation::NoneInside;
        result.lines.push_back("Внутри рисунка общих точек нет");
        result.summary = "Внутри рисунка общих точек" + with + " нет";
        return result;
    }
    result.relation = Relation::CommonPoints;
    std::string list;
    for (const CommonPoint& p : points) {
        // The same wording serves the window and the screen reader: two points become two lines,
        // but one list parted by "; ".
        const std::string line = p.text + (p.kind == CommonPointKind::Touching ? " — точка касания" : "");
        result.lines.push_back(line);
        list += (list.empty() ? "" : "; ") + line;
    }
    result.points = std::move(points);
    result.summary = result.heading + ": " + list;
    return result;
}

}  // namespace plot::detail
