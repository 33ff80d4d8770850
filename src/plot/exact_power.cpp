// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/exact_power.h"

#include <cmath>
#include <cstdlib>

namespace plot::exact {

namespace {

// k with k^exponent = n, if there is one (n >= 2, exponent >= 2).
std::optional<std::int64_t> exactRoot(std::int64_t n, std::int64_t exponent)
{
    const auto guess = static_cast<std::int64_t>(std::llroundl(std::pow(static_cast<long double>(n), 1.0L / exponent)));
    for (std::int64_t k = std::max<std::int64_t>(guess - 1, 2); k <= guess + 1; ++k)
        if (power(k, exponent) == n)
            return k;
    return std::nullopt;
}

// The exponent f with root^f = n (n >= 1), if n is a power of root >= 2.
std::optional<std::int64_t> powerOf(std::int64_t root, std::int64_t n)
{
    std::int64_t f = 0;
    for (; n > 1; ++f) {
        if (n % root != 0)
            return std::nullopt;
        n /= root;
    }
    return f;
}

}  // namespace

std::optional<std::int64_t> power(std::int64_t n, std::int64_t p)
{
    constexpr std::int64_t kLimit = std::int64_t{1} << 62;
    std::int64_t result = 1;
    for (std::int64_t i = 0; i < p; ++i) {
        if (n == 0 || n == 1)
            return n == 0 ? 0 : 1;
        if (n == -1)
            return p % 2 == 0 ? 1 : -1;
        if (std::abs(result) > kLimit / std::abs(n))
            return std::nullopt;
        result *= n;
    }
    return result;
}

PerfectPower perfectPower(std::int64_t n)
{
    // 2⁶² is the largest power of two below the limit; try the largest
    // exponent first, and the root found is then not a power itself.
    for (std::int64_t exponent = 62; exponent >= 2; --exponent)
        if (const auto root = exactRoot(n, exponent))
            return {*root, exponent};
    return {n, 1};
}

std::optional<Rational> rationalLogarithm(std::int64_t base, Rational x)
{
    if (base < 2 || x.num() <= 0)
        return std::nullopt;
    // base = r^e with r no power itself; x = r^f / r^g then, if at all.
    const PerfectPower b = perfectPower(base);
    const auto f = powerOf(b.root, x.num()), g = powerOf(b.root, x.den());
    if (!f || !g)
        return std::nullopt;
    return Rational(*f - *g, b.exponent);
}

std::optional<Surd> exactPower(std::int64_t base, Rational x)
{
    if (base < 1)
        return std::nullopt;
    if (base == 1 || x.num() == 0)
        return Surd{Rational(1), Rational(0), 1};
    // base^(p/q) = r^(e·p/q) = r^(m/n) in lowest terms.
    const PerfectPower b = perfectPower(base);
    const Rational exponent = Rational(b.exponent) * x;
    const std::int64_t m = exponent.num(), n = exponent.den();
    if (n > 2)
        return std::nullopt;
    // r^m for a whole m, else r^((m − 1)/2)·√r for an odd one (m − 1 is
    // even, so the division is exact for a negative m too).
    const std::int64_t whole = n == 1 ? m : (m - 1) / 2;
    const auto magnitude = power(b.root, whole < 0 ? -whole : whole);
    if (!magnitude)
        return std::nullopt;
    const Rational factor = whole < 0 ? Rational(1, *magnitude) : Rational(*magnitude);
    if (n == 1)
        return Surd{factor, Rational(0), 1};
    return Surd::make(Rational(0), factor, b.root);
}

}  // namespace plot::exact
