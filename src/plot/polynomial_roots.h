// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The real zeros of a polynomial with integer coefficients as school
// algebra finds them: rational zeros by the rational-root theorem, each
// divided out, and a quadratic factor left over solved by its discriminant,
// radicals simplified. What is left after that (an irreducible cubic or
// quartic) has no such form and is handed back for a numeric search.

#include "plot/exact.h"

#include <cstdint>
#include <vector>

namespace plot::exact {

using Polynomial = std::vector<std::int64_t>;  // highest power first

struct ExactRoot {
    Surd x;
    int multiplicity = 1;
};

struct PolynomialRoots {
    std::vector<ExactRoot> roots;  // distinct, in ascending order
    Polynomial rest;               // a factor of degree 3 or more with no rational zero, or empty
    bool zero = false;             // the polynomial is 0: every x is a zero
};

// Throws std::overflow_error when the integers involved leave 64 bits.
PolynomialRoots polynomialRoots(Polynomial p);

// p(x) in long double, by Horner's rule.
long double evaluate(const Polynomial& p, long double x);

}  // namespace plot::exact
