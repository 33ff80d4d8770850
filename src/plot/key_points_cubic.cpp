// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cubic y = ax³ + bx² + cx + d: zeros by the rational-root theorem,
// what remains of the factor exactly as a quadratic, and only an
// irreducible cubic numerically; extrema from the derivative.

#include "plot/key_points_detail.h"
#include "plot/polynomial_roots.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plot::detail {

using exact::Rational;
using exact::Surd;

namespace {

long double evaluate(long double x, int a, int b, int c, int d)
{
    return ((a * x + b) * x + c) * x + d;
}

// The real zeros of a cubic with no rational zero, which are simple: by
// bisection on the intervals where it is monotone.
std::vector<Value> numericZeros(int a, int b, int c, int d)
{
    const long double bound = 1 + std::max({std::abs(b), std::abs(c), std::abs(d)}) / std::fabs((long double)a);
    std::vector<long double> ends{-bound};
    const long double disc = 4.0L * b * b - 12.0L * a * c;
    if (disc > 0) {
        const long double r = std::sqrt(disc);
        const long double t1 = (-2.0L * b - r) / (6.0L * a), t2 = (-2.0L * b + r) / (6.0L * a);
        ends.push_back(std::min(t1, t2));
        ends.push_back(std::max(t1, t2));
    }
    ends.push_back(bound);
    std::vector<Value> zeros;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        long double lo = ends[i], hi = ends[i + 1];
        const bool loNegative = evaluate(lo, a, b, c, d) < 0;
        if (loNegative == (evaluate(hi, a, b, c, d) < 0))
            continue;
        for (int step = 0; step < 200 && lo < hi; ++step) {
            const long double mid = (lo + hi) / 2;
            if (mid == lo || mid == hi)
                break;
            ((evaluate(mid, a, b, c, d) < 0) == loNegative ? lo : hi) = mid;
        }
        zeros.push_back(Value::approximately((lo + hi) / 2));
    }
    return zeros;
}

// The distinct real zeros in ascending order, each with its multiplicity:
// exact by the rational-root theorem and the quadratic factor left over,
// or, for a cubic with no rational zero (whose zeros are simple), numeric.
std::vector<Root> zerosOf(int a, int b, int c, int d)
{
    const exact::PolynomialRoots found = exact::polynomialRoots({a, b, c, d});
    std::vector<Root> zeros;
    if (!found.rest.empty()) {
        for (const Value& zero : numericZeros(a, b, c, d))
            zeros.push_back({zero, 1});
        return zeros;
    }
    for (const exact::ExactRoot& root : found.roots)
        zeros.push_back({root.x, root.multiplicity});
    return zeros;
}

Surd valueAt(const Surd& x, int a, int b, int c, int d)
{
    const auto k = [](int v) { return Surd{Rational(v), Rational(0), 1}; };
    return ((x * Rational(a) + k(b)) * x + k(c)) * x + k(d);
}

}  // namespace

KeyPoints cubic(int a, int b, int c, int d)
{
    if (a == 0 && b == 0)
        return fallBack(straightLine(c, d, {"c", "d"}), "a = 0 и b = 0: функция не кубическая, её график — прямая");
    if (a == 0)
        return fallBack(parabola(b, c, d, {"b", "c", "d"}), "a = 0: функция не кубическая, её график — парабола");

    Builder out("Кубическая функция " + formula(Family::Cubic, a, b, c, d));
    const Value intercept(d);
    const std::vector<Root> zeros = zerosOf(a, b, c, d);
    const std::string zeroList = zeros.size() == 1 ? "нуль " + zerosText(zeros) : "нули " + zerosText(zeros);

    std::string derivative = formula(Family::Parabola, 3 * a, 2 * b, c);
    derivative.replace(0, 1, "y′");
    // y′ = 0 at (−b ± √(b² − 3ac))/3a.
    const std::int64_t reduced = std::int64_t{b} * b - 3 * std::int64_t{a} * c;
    const Value inflectionX(Rational(-b, 3 * std::int64_t{a}));
    const Value inflectionY(valueAt(inflectionX.exact(), a, b, c, d));

    out.line("Пересечение с осью y: " + pointText(0, intercept));
    out.line((zeros.size() == 1 ? "Нуль функции: " : "Нули функции: ") + zerosText(zeros));
    out.line("Производная: " + derivative);
    std::string summary = zeroList;
    const std::string rising = "возрастает", falling = "убывает";
    if (reduced > 0) {
        const Rational third(1, 3 * std::int64_t{a});
        const Surd left = Surd::make(Rational(-b) * third, a > 0 ? -third : third, reduced);
        const Surd right = Surd::make(Rational(-b) * third, a > 0 ? third : -third, reduced);
        const Value lx(left), ly(valueAt(left, a, b, c, d)), rx(right), ry(valueAt(right, a, b, c, d));
        // For a > 0 the curve rises, falls and rises again: the maximum is on the left.
        const char* leftName = a > 0 ? "максимум" : "минимум";
        const char* rightName = a > 0 ? "минимум" : "максимум";
        const KeyPointKind leftKind = a > 0 ? KeyPointKind::Maximum : KeyPointKind::Minimum;
        const KeyPointKind rightKind = a > 0 ? KeyPointKind::Minimum : KeyPointKind::Maximum;
        std::string l = pointName(leftName, lx, ly), r = pointName(rightName, rx, ry);
        out.line("Экстремумы (y′ = 0): " + l + "; " + r);
        const std::string outer = a > 0 ? rising : falling, inner = a > 0 ? falling : rising;
        out.line("Функция " + outer + " на " + rayText(nullptr, &lx, true) + " и на " + rayText(&rx, nullptr, true)
                 + ", " + inner + " на [" + lx.text() + "; " + rx.text() + "]");
        out.point(leftKind, lx, ly, l);
        out.point(rightKind, rx, ry, r);
        summary += ", " + l + ", " + r;
    } else {
        out.line(std::string("Экстремумов нет: y′ не меняет знак (b² − 3ac = ") + exact::integerText(reduced)
                 + (reduced == 0 ? ")" : " < 0)") + ", функция " + (a > 0 ? rising : falling)
                 + " на всей числовой прямой");
        summary += std::string(", ") + (a > 0 ? rising : falling) + ", экстремумов нет";
    }
    const std::string inflection = pointName("точка перегиба", inflectionX, inflectionY);
    out.line("Точка перегиба: " + pointText(inflectionX, inflectionY) + " (x = −b/(3a))");
    out.line("Область значений: " + wholeLine());

    for (const Root& zero : zeros)
        out.point(KeyPointKind::Zero, zero.x, 0, zeroName(zero));
    out.point(KeyPointKind::Inflection, inflectionX, inflectionY, inflection);
    out.point(KeyPointKind::YIntercept, 0, intercept, yInterceptName(intercept));
    out.summary(summary + ", " + inflection + ", пересекает ось y в точке " + pointText(0, intercept));
    return out.take();
}

}  // namespace plot::detail
