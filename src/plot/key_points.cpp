// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/key_points.h"

#include "plot/key_points_detail.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace plot {

namespace detail {

// The exact part is only a placeholder 0 here; the flag makes text and equation read the
// approximate number instead. The expression may be empty, which changes how equation writes the
// value.
Value Value::approximately(long double v, std::string expression)
{
    Value result(0);
    result.approximate_ = true;
    result.approx_ = v;
    result.expression_ = std::move(expression);
    return result;
}

// The expression of an approximate value is left out here, so inside a point it appears as its
// decimal only; equation is what shows both.
std::string Value::text() const
{
    return approximate_ ? exact::approximateText(approx_) : exact::text(exact_);
}

// Three forms come out: a fraction as "x = 2", a radical as "x = √3 ≈ 1,73", and an approximate
// value as "x = log₂ 3 ≈ 1,58", or "x ≈ 1,58" when it has no expression.
std::string Value::equation(const std::string& variable) const
{
    if (!approximate_) {
        const std::string exactText = variable + " = " + exact::text(exact_);
        // An irrational value also gets its decimal, for finding it on the plot.
        return exact_.isRational() ? exactText : exactText + " ≈ " + exact::decimalText(exact_.value());
    }
    const std::string decimal = exact::approximateText(approx_);
    return expression_.empty() ? variable + " " + decimal : variable + " = " + expression_ + " " + decimal;
}

std::string pointText(const Value& x, const Value& y)
{
    return "(" + x.text() + "; " + y.text() + ")";
}

namespace {

std::string rootEquation(const Root& zero, const std::string& variable)
{
    // Indexed by multiplicity, so the first two entries are blank: a simple zero gets no remark.
    // The test below keeps a multiplicity of 4 or more from reading past the end.
    static const char* const multiple[] = {"", "", " (двукратный корень)", " (трёхкратный корень)"};
    return zero.x.equation(variable) + (zero.multiplicity < 4 ? multiple[zero.multiplicity] : "");
}

}  // namespace

// A single zero is plain x, while several are numbered from 1 as x₁, x₂ in the order given. An
// empty list gives an empty string, so the caller has to word the absence of zeros.
std::string zerosText(const std::vector<Root>& zeros)
{
    if (zeros.size() == 1)
        return rootEquation(zeros.front(), "x");
    std::string result;
    for (std::size_t i = 0; i < zeros.size(); ++i)
        result += (i > 0 ? "; " : "") + rootEquation(zeros[i], "x" + exact::subscript(std::int64_t(i) + 1));
    return result;
}

std::string zerosText(const std::vector<Value>& zeros)
{
    std::vector<Root> roots;
    for (const Value& zero : zeros)
        roots.push_back({zero});
    return zerosText(roots);
}

// A null pointer means the ray has no end on that side. Closed affects only an end that is given,
// as infinity keeps its round bracket: low = 1, high null and closed give "[1; +∞)".
std::string rayText(const Value* low, const Value* high, bool closed)
{
    const std::string from = low ? (closed ? "[" : "(") + low->text() : std::string("(") + exact::kMinus + "∞";
    const std::string to = high ? high->text() + (closed ? "]" : ")") : std::string("+∞)");
    return from + "; " + to;
}

std::string wholeLine() { return std::string("(") + exact::kMinus + "∞; +∞)"; }

std::string logarithmName(std::int64_t base, const std::string& of)
{
    return (base == 10 ? "lg" : "log" + exact::subscript(base)) + " " + of;
}

std::string formula(Family family, int a, int b, int c, int d)
{
    const int values[] = {a, b, c, d};
    return formulaText(family, values);
}

// A point within 1e-9 of a known one in both coordinates is merged into it. The order of calls
// matters, because the first kind stays the main one: a vertex at (2; 0) followed by the zero x =
// 2 remains a Vertex, with both names joined by a comma and both kinds listed.
void Builder::point(KeyPointKind kind, const Value& x, const Value& y, const std::string& name)
{
    const long double px = x.value(), py = y.value();
    for (KeyPoint& known : result_.points)
        if (std::fabs(known.x - px) < 1e-9L && std::fabs(known.y - py) < 1e-9L) {
            known.name += ", " + name;
            known.kinds.push_back(kind);
            return;
        }
    result_.points.push_back({kind, px, py, name, {kind}});
}

void Builder::asymptote(bool vertical, const Value& at)
{
    result_.asymptotes.push_back({vertical, at.value(), "асимптота " + at.equation(vertical ? "x" : "y")});
}

void Builder::guide(GuideKind kind, bool vertical, const Value& at)
{
    result_.guides.push_back({kind, vertical, at.value(), "ось симметрии " + at.equation(vertical ? "x" : "y")});
}

// The reason goes above the other family's lines; its title, points and summary stay as they were.
KeyPoints fallBack(KeyPoints other, const std::string& why)
{
    other.lines.insert(other.lines.begin(), why);
    return other;
}

std::string zeroName(const Value& x) { return "нуль функции " + x.equation("x"); }

std::string zeroName(const Root& zero) { return "нуль функции " + rootEquation(zero, "x"); }

std::string yInterceptName(const Value& y) { return "пересечение с осью y " + pointText(0, y); }

std::string pointName(const char* what, const Value& x, const Value& y)
{
    return std::string(what) + " " + pointText(x, y);
}

}  // namespace detail

namespace {

// Adds no points, asymptotes or guides, so the marks have nothing to draw for such a result.
KeyPoints notWorkedOut(Family family, std::span<const int> coefficients, const std::string& why)
{
    detail::Builder out(formulaText(family, coefficients));
    out.line(why + ": особые точки не вычисляются");
    out.summary("особые точки не вычисляются");
    return out.take();
}

KeyPoints worked(Family family, std::span<const int> coefficients)
{
    // Pads a short list with zeros, so a parabola given only {1, 2} is worked out with c = 0;
    // coefficients beyond those the family uses are ignored.
    const auto k = [&](std::size_t i) { return i < coefficients.size() ? coefficients[i] : 0; };
    switch (family) {
    case Family::Cubic: return detail::cubic(k(0), k(1), k(2), k(3));
    case Family::StraightLine: return detail::straightLine(k(0), k(1));
    case Family::Parabola: return detail::parabola(k(0), k(1), k(2));
    case Family::Hyperbola: return detail::hyperbola(k(0), k(1));
    case Family::Exponential: return detail::exponential(k(0), k(1));
    case Family::Logarithmic: return detail::logarithmic(k(0), k(1));
    }
    return {};
}

}  // namespace

KeyPoints keyPoints(Family family, std::span<const int> coefficients)
{
    // The spinners stay within 20; the exact arithmetic has room to spare
    // up to this bound, beyond which its 64-bit fractions could overflow.
    constexpr int kLargest = 1000;
    // The check runs before any exact arithmetic. Both −1000 and 1000 still pass, and an empty
    // list passes as well, to be worked out with zeros. Comparing against both bounds avoids
    // negating the smallest int, which would overflow.
    if (std::any_of(coefficients.begin(), coefficients.end(), [](int c) { return c > kLargest || c < -kLargest; }))
        return notWorkedOut(family, coefficients, "Коэффициенты по модулю больше " + std::to_string(kLargest));
    // An exception discards whatever had been built so far, so the caller gets either the full
    // result or the one-line statement, not a half-filled mixture.
    try {
        return worked(family, coefficients);
    } catch (const std::exception&) {
        // The arithmetic checks itself: a fraction that would leave 64 bits
        // is no reason to fail the window that asked.
        return notWorkedOut(family, coefficients, "Числа слишком велики для точного счёта");
    }
}

}  // namespace plot
