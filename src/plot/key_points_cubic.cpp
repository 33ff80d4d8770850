// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cubic y = ax³ + bx² + cx + d: zeros by the rational-root theorem,
// what remains of the factor exactly as a quadratic, and only an
// irreducible cubic numerically; extrema from the derivative.

#include "plot/key_points_detail.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plot::detail {

using exact::Rational;
using exact::Surd;

namespace {

using Poly = std::vector<std::int64_t>;  // integer coefficients, highest power first

// p(num/den)·den^degree, exact in integers: by Horner's rule,
// ((p0·num + p1·den)·num + p2·den²)·num + p3·den³.
std::int64_t scaledValue(const Poly& p, std::int64_t num, std::int64_t den)
{
    std::int64_t sum = p.front(), denPower = 1;
    for (std::size_t i = 1; i < p.size(); ++i) {
        denPower *= den;
        sum = sum * num + p[i] * denPower;
    }
    return sum;
}

// A rational root num/den (den > 0) of p, which has a non-zero constant
// term; false when there is none.
bool findRationalRoot(const Poly& p, std::int64_t& num, std::int64_t& den)
{
    const std::int64_t lead = std::abs(p.front()), constant = std::abs(p.back());
    for (std::int64_t q = 1; q <= lead; ++q) {
        if (lead % q != 0)
            continue;
        for (std::int64_t r = 1; r <= constant; ++r) {
            if (constant % r != 0)
                continue;
            for (const std::int64_t candidate : {-r, r})
                if (scaledValue(p, candidate, q) == 0) {
                    num = candidate;
                    den = q;
                    return true;
                }
        }
    }
    return false;
}

// p divided by (den·x − num), which divides it; by Gauss's lemma the
// quotient has integer coefficients.
Poly divide(const Poly& p, std::int64_t num, std::int64_t den)
{
    Poly quotient;
    std::int64_t carry = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const std::int64_t coefficient = (p[i] + carry) / den;
        quotient.push_back(coefficient);
        carry = num * coefficient;
    }
    return quotient;
}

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

// Adds a zero, or counts it once more when it is already there. A multiple
// zero of an integer polynomial of degree 3 is rational (it is a zero of
// the gcd with the derivative), so comparing exact values finds them all.
void addZero(std::vector<Root>& zeros, const Value& x, int multiplicity)
{
    for (Root& known : zeros)
        if (!known.x.isApproximate() && !x.isApproximate() && known.x.exact() == x.exact()) {
            known.multiplicity += multiplicity;
            return;
        }
    zeros.push_back({x, multiplicity});
}

// The distinct real zeros in ascending order, each with its multiplicity.
std::vector<Root> zerosOf(int a, int b, int c, int d)
{
    std::vector<Root> zeros;
    Poly p{a, b, c, d};
    while (p.size() > 1) {
        std::int64_t num = 0, den = 1;
        if (p.back() == 0) {
            addZero(zeros, Rational(0), 1);
            p.pop_back();
        } else if (p.size() == 2) {
            addZero(zeros, Rational(-p[1], p[0]), 1);
            break;
        } else if (p.size() == 3) {
            const std::int64_t disc = p[1] * p[1] - 4 * p[0] * p[2];
            const Rational half(1, 2 * p[0]);
            if (disc == 0) {
                addZero(zeros, Rational(-p[1]) * half, 2);
            } else if (disc > 0) {
                addZero(zeros, Surd::make(Rational(-p[1]) * half, -half, disc), 1);
                addZero(zeros, Surd::make(Rational(-p[1]) * half, half, disc), 1);
            }
            break;
        } else if (findRationalRoot(p, num, den)) {
            addZero(zeros, Rational(num, den), 1);
            p = divide(p, num, den);
        } else {
            // An irreducible cubic: its zeros are simple.
            zeros.clear();
            for (const Value& zero : numericZeros(a, b, c, d))
                zeros.push_back({zero, 1});
            return zeros;
        }
    }
    std::sort(zeros.begin(), zeros.end(), [](const Root& l, const Root& r) { return l.x.value() < r.x.value(); });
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
