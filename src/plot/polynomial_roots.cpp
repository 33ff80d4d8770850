// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/polynomial_roots.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace plot::exact {

namespace {

std::int64_t add(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        throw std::overflow_error("a polynomial's value beyond 64 bits");
    return r;
}

std::int64_t multiply(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        throw std::overflow_error("a polynomial's value beyond 64 bits");
    return r;
}

// p(num/den)·den^degree, exact in integers: by Horner's rule,
// ((p0·num + p1·den)·num + p2·den²)·num + p3·den³.
std::int64_t scaledValue(const Polynomial& p, std::int64_t num, std::int64_t den)
{
    std::int64_t sum = p.front(), denPower = 1;
    for (std::size_t i = 1; i < p.size(); ++i) {
        denPower = multiply(denPower, den);
        sum = add(multiply(sum, num), multiply(p[i], denPower));
    }
    return sum;
}

// A rational root num/den (den > 0) of p, which has a non-zero constant
// term; false when there is none.
bool findRationalRoot(const Polynomial& p, std::int64_t& num, std::int64_t& den)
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
Polynomial divide(const Polynomial& p, std::int64_t num, std::int64_t den)
{
    Polynomial quotient;
    std::int64_t carry = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const std::int64_t coefficient = add(p[i], carry) / den;
        quotient.push_back(coefficient);
        carry = multiply(num, coefficient);
    }
    return quotient;
}

// Adds a zero, or counts it once more when it is already there. A multiple
// zero that is not rational comes only from a quadratic factor, and such a
// factor's two zeros are one root twice only when they are rational.
void addRoot(std::vector<ExactRoot>& roots, const Surd& x, int multiplicity)
{
    for (ExactRoot& known : roots)
        if (known.x == x) {
            known.multiplicity += multiplicity;
            return;
        }
    roots.push_back({x, multiplicity});
}

}  // namespace

PolynomialRoots polynomialRoots(Polynomial p)
{
    PolynomialRoots result;
    while (!p.empty() && p.front() == 0)
        p.erase(p.begin());
    if (p.empty()) {
        result.zero = true;
        return result;
    }
    const auto rational = [](Rational r) { return Surd{r, Rational(0), 1}; };
    while (p.size() > 1) {
        std::int64_t num = 0, den = 1;
        if (p.back() == 0) {
            addRoot(result.roots, rational(0), 1);
            p.pop_back();
        } else if (p.size() == 2) {
            addRoot(result.roots, rational(Rational(-p[1], p[0])), 1);
            break;
        } else if (p.size() == 3) {
            const std::int64_t disc = add(multiply(p[1], p[1]), -multiply(4, multiply(p[0], p[2])));
            const Rational half(1, multiply(2, p[0]));
            if (disc == 0) {
                addRoot(result.roots, rational(Rational(-p[1]) * half), 2);
            } else if (disc > 0) {
                addRoot(result.roots, Surd::make(Rational(-p[1]) * half, -half, disc), 1);
                addRoot(result.roots, Surd::make(Rational(-p[1]) * half, half, disc), 1);
            }
            break;
        } else if (findRationalRoot(p, num, den)) {
            addRoot(result.roots, rational(Rational(num, den)), 1);
            p = divide(p, num, den);
        } else {
            result.rest = p;
            break;
        }
    }
    std::sort(result.roots.begin(), result.roots.end(),
              [](const ExactRoot& l, const ExactRoot& r) { return l.x.value() < r.x.value(); });
    return result;
}

long double evaluate(const Polynomial& p, long double x)
{
    long double sum = 0;
    for (const std::int64_t coefficient : p)
        sum = sum * x + static_cast<long double>(coefficient);
    return sum;
}

}  // namespace plot::exact
