// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/key_points.h"

#include "plot/key_points_detail.h"

#include <algorithm>
#include <cmath>

namespace plot {

namespace detail {

Value Value::approximately(long double v, std::string expression)
{
    Value result(0);
    result.approximate_ = true;
    result.approx_ = v;
    result.expression_ = std::move(expression);
    return result;
}

std::string Value::text() const
{
    return approximate_ ? "≈ " + exact::decimalText(approx_) : exact::text(exact_);
}

std::string Value::equation(const std::string& variable) const
{
    if (!approximate_) {
        const std::string exactText = variable + " = " + exact::text(exact_);
        // An irrational value also gets its decimal, for finding it on the plot.
        return exact_.isRational() ? exactText : exactText + " ≈ " + exact::decimalText(exact_.value());
    }
    const std::string decimal = "≈ " + exact::decimalText(approx_);
    return expression_.empty() ? variable + " " + decimal : variable + " = " + expression_ + " " + decimal;
}

std::string pointText(const Value& x, const Value& y)
{
    return "(" + x.text() + "; " + y.text() + ")";
}

std::string zerosText(const std::vector<Value>& zeros)
{
    if (zeros.size() == 1)
        return zeros.front().equation("x");
    std::string result;
    for (std::size_t i = 0; i < zeros.size(); ++i) {
        if (i > 0)
            result += ", ";
        // x₁, x₂, x₃: U+2081.. is E2 82 81.. in UTF-8.
        std::string name = "x\xE2\x82";
        name += static_cast<char>(0x81 + i);
        result += zeros[i].equation(name);
    }
    return result;
}

std::string rayText(const Value* low, const Value* high, bool closed)
{
    const std::string from = low ? (closed ? "[" : "(") + low->text() : std::string("(") + exact::kMinus + "∞";
    const std::string to = high ? high->text() + (closed ? "]" : ")") : std::string("+∞)");
    return from + "; " + to;
}

std::string formula(Family family, int a, int b, int c, int d)
{
    const int values[] = {a, b, c, d};
    return formulaText(family, values);
}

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

KeyPoints fallBack(KeyPoints other, const std::string& why)
{
    other.lines.insert(other.lines.begin(), why);
    return other;
}

std::string zeroName(const Value& x) { return "нуль функции " + x.equation("x"); }

std::string yInterceptName(const Value& y) { return "пересечение с осью y " + pointText(0, y); }

std::string pointName(const char* what, const Value& x, const Value& y)
{
    return std::string(what) + " " + pointText(x, y);
}

}  // namespace detail

KeyPoints keyPoints(Family family, std::span<const int> coefficients)
{
    const auto k = [&](std::size_t i) { return i < coefficients.size() ? coefficients[i] : 0; };
    // The spinners stay within 20; the exact arithmetic has room to spare
    // up to this bound, beyond which its 64-bit fractions could overflow.
    constexpr int kLargest = 1000;
    if (std::any_of(coefficients.begin(), coefficients.end(), [](int c) { return c > kLargest || c < -kLargest; })) {
        detail::Builder out(formulaText(family, coefficients));
        out.line("Коэффициенты по модулю больше " + std::to_string(kLargest) + ": особые точки не вычисляются");
        out.summary("особые точки не вычисляются");
        return out.take();
    }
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

}  // namespace plot
