// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/exact.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace plot::exact {

Rational::Rational(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0)
        throw std::domain_error("a fraction with denominator 0");
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t g = std::gcd(numerator, denominator);
    num_ = numerator / g;
    den_ = denominator / g;
}

Rational operator+(Rational a, Rational b)
{
    const std::int64_t l = std::lcm(a.den_, b.den_);
    return {a.num_ * (l / a.den_) + b.num_ * (l / b.den_), l};
}

Rational operator-(Rational a, Rational b) { return a + -b; }

Rational operator*(Rational a, Rational b)
{
    // Cross-reducing first keeps the products small.
    const std::int64_t g1 = std::gcd(a.num_, b.den_), g2 = std::gcd(b.num_, a.den_);
    return {(a.num_ / g1) * (b.num_ / g2), (a.den_ / g2) * (b.den_ / g1)};
}

Rational operator/(Rational a, Rational b)
{
    if (b.num_ == 0)
        throw std::domain_error("division of a fraction by 0");
    return a * Rational(b.den_, b.num_);
}

std::int64_t squareFreePart(std::int64_t n, std::int64_t& m)
{
    std::int64_t k = 1;
    m = n;
    for (std::int64_t p = 2; p * p <= m; ++p)
        while (m % (p * p) == 0) {
            m /= p * p;
            k *= p;
        }
    return k;
}

std::int64_t exactSquareRoot(std::int64_t n)
{
    if (n < 0)
        return -1;
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<long double>(n)));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r * r == n ? r : -1;
}

Surd Surd::make(Rational p, Rational q, std::int64_t n)
{
    if (n < 0)
        throw std::domain_error("the square root of a negative number");
    std::int64_t m = 1;
    const std::int64_t k = squareFreePart(n, m);
    if (m == 1 || q.num() == 0)
        return {p + q * Rational(m == 1 ? k : 0), Rational(0), 1};
    return {p, q * Rational(k), m};
}

long double Surd::value() const
{
    return rational.value() + radical.value() * std::sqrt(static_cast<long double>(root));
}

Surd operator+(const Surd& a, const Surd& b)
{
    if (a.isRational())
        return {a.rational + b.rational, b.radical, b.root};
    if (b.isRational())
        return {a.rational + b.rational, a.radical, a.root};
    if (a.root != b.root)
        throw std::domain_error("sum of surds with different radicands");
    const Rational radical = a.radical + b.radical;
    return {a.rational + b.rational, radical, radical.num() == 0 ? 1 : a.root};
}

Surd operator*(const Surd& a, const Surd& b)
{
    if (a.isRational())
        return b * a.rational;
    if (b.isRational())
        return a * b.rational;
    if (a.root != b.root)
        throw std::domain_error("product of surds with different radicands");
    const Rational radical = a.rational * b.radical + a.radical * b.rational;
    return {a.rational * b.rational + a.radical * b.radical * Rational(a.root), radical,
            radical.num() == 0 ? 1 : a.root};
}

Surd operator*(const Surd& a, Rational k)
{
    const Rational radical = a.radical * k;
    return {a.rational * k, radical, radical.num() == 0 ? 1 : a.root};
}

std::string integerText(std::int64_t n)
{
    return n < 0 ? kMinus + std::to_string(-n) : std::to_string(n);
}

std::string text(Rational r)
{
    const std::string magnitude =
        std::to_string(std::abs(r.num())) + (r.isInteger() ? "" : "/" + std::to_string(r.den()));
    return r.num() < 0 ? kMinus + magnitude : magnitude;
}

std::string text(const Surd& s)
{
    if (s.isRational())
        return text(s.rational);
    // Over one denominator: (p + q√r)/d, with gcd(p, q, d) = 1 since both
    // fractions are in lowest terms.
    const std::int64_t d = std::lcm(s.rational.den(), s.radical.den());
    const std::int64_t p = s.rational.num() * (d / s.rational.den());
    const std::int64_t q = s.radical.num() * (d / s.radical.den());
    const std::string radical =
        (std::abs(q) == 1 ? std::string() : std::to_string(std::abs(q))) + "√" + std::to_string(s.root);
    const std::string over = d == 1 ? std::string() : "/" + std::to_string(d);
    if (p == 0)
        return (q < 0 ? std::string(kMinus) : std::string()) + radical + over;
    const std::string sum = integerText(p) + (q < 0 ? std::string(" ") + kMinus + " " : " + ") + radical;
    return d == 1 ? sum : "(" + sum + ")" + over;
}

std::string decimalText(long double value)
{
    // Hundredths rounded half away from zero, formatted by hand so that the
    // C locale of the process can never change the separator.
    const long long hundredths = std::llroundl(std::fabs(value) * 100);
    const long long cents = hundredths % 100;
    const std::string digits =
        std::to_string(hundredths / 100) + "," + (cents < 10 ? "0" : "") + std::to_string(cents);
    return value < 0 && hundredths != 0 ? kMinus + digits : digits;
}

}  // namespace plot::exact
