// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/exact.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace plot::exact {

namespace {

// Exact arithmetic on 64-bit fractions and on numbers of the form p + q√n. Results are built
// through the Rational constructor, which reduces them, so equal fractions have equal parts and a
// zero numerator is a reliable test for 0. Surds that lose their radical part go back to root 1,
// so later operations treat them as plain fractions. Whatever cannot be represented throws:
// std::overflow_error for size, std::domain_error for a division by 0, a negative radicand or
// mixed radicands.
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();

[[noreturn]] void overflow() { throw std::overflow_error("a fraction beyond 64 bits"); }

std::int64_t add(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        overflow();
    return r;
}

std::int64_t multiply(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        overflow();
    return r;
}

}  // namespace

Rational::Rational(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0)
        throw std::domain_error("a fraction with denominator 0");
    // Neither can change its sign, nor can std::gcd take it.
    if (numerator == kLowest || denominator == kLowest)
        overflow();
    // The sign is kept in the numerator, which operator< relies on: 6/−4 becomes −6/4 and then
    // −3/2.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Never 0, as the denominator is not; for a numerator of 0 it equals the denominator, so zero
    // is stored as 0/1.
    const std::int64_t g = std::gcd(numerator, denominator);
    num_ = numerator / g;
    den_ = denominator / g;
}

Rational Rational::operator-() const { return {-num_, den_}; }

Rational operator+(Rational a, Rational b)
{
    const std::int64_t g = std::gcd(a.den_, b.den_);
    // The least common denominator, smaller than the plain product: for 1/6 + 1/4 it is 12, and
    // the sum is (2 + 3)/12.
    const std::int64_t l = multiply(a.den_ / g, b.den_);
    return {add(multiply(a.num_, l / a.den_), multiply(b.num_, l / b.den_)), l};
}

Rational operator-(Rational a, Rational b) { return a + -b; }

Rational operator*(Rational a, Rational b)
{
    // Cross-reducing first keeps the products small.
    const std::int64_t g1 = std::gcd(a.num_, b.den_), g2 = std::gcd(b.num_, a.den_);
    return {multiply(a.num_ / g1, b.num_ / g2), multiply(a.den_ / g2, b.den_ / g1)};
}

Rational operator/(Rational a, Rational b)
{
    if (b.num_ == 0)
        throw std::domain_error("division of a fraction by 0");
    return a * Rational(b.den_, b.num_);
}

bool operator<(Rational a, Rational b)
{
    // Products of two 64-bit numbers fit in 128 bits, so comparing cannot overflow.
    // Cross-multiplying keeps the direction because denominators are positive.
    return static_cast<__int128>(a.num_) * b.den_ < static_cast<__int128>(b.num_) * a.den_;
}

// Splits n into k²·m, returning k and leaving the square-free m in the out parameter. For 72, p =
// 2 leaves 18 with k = 2, then p = 3 leaves 2 with k = 6, so √72 = 6√2. Composite p find nothing,
// as their prime factors' squares are already gone.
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
    // The floating-point root may be rounded to a neighbour, so the two loops settle it on the
    // integer root before the exact test.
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
    // √0 is 0: a double zero is a rational, never "(−6 − √0)/2".
    if (n == 0 || q.num() == 0)
        return {p, Rational(0), 1};
    std::int64_t m = 1;
    // Moves the square factor out of the root: √12/2 becomes √3, and √9 becomes the fraction 3.
    // Sums and products need this form, since they compare radicands directly.
    const std::int64_t k = squareFreePart(n, m);
    if (m == 1)
        return {p + q * Rational(k), Rational(0), 1};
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
    // Radicals that cancel, as in √2 + (−√2), leave a fraction, which takes root 1.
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
    // The two radical parts multiply to a fraction, as √r·√r = r: (1 + √2)(1 − √2) gives 1 − 2 =
    // −1 with no radical.
    return {a.rational * b.rational + a.radical * b.radical * Rational(a.root), radical,
            radical.num() == 0 ? 1 : a.root};
}

Surd operator*(const Surd& a, Rational k)
{
    const Rational radical = a.radical * k;
    return {a.rational * k, radical, radical.num() == 0 ? 1 : a.root};
}

// Multiplies above and below by the conjugate A − B√r, which makes the denominator a fraction: for
// 1 + √2 the norm is −1 and the inverse −1 + √2.
Surd inverse(const Surd& s)
{
    // A² − B²r is not 0 for a square-free r > 1 unless A = B = 0.
    const Rational norm = s.rational * s.rational - s.radical * s.radical * Rational(s.root);
    if (norm.num() == 0)
        throw std::domain_error("division by 0");
    return {s.rational / norm, -s.radical / norm, s.isRational() ? 1 : s.root};
}

}  // namespace plot::exact
