// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One panel's function as a comparison with another sees it: where it is
// defined, its value, its exact value at a fraction where there is one, and
// for the algebraic ones the fraction of polynomials it is.

#include "plot/exact.h"
#include "plot/function_panel.h"
#include "plot/polynomial_roots.h"

#include <optional>
#include <span>
#include <string>

namespace plot::detail {

class ComparedFunction {
public:
    ComparedFunction(Family family, std::span<const int> coefficients);

    Family family() const { return family_; }
    int coefficient(int i) const { return k_[i]; }
    // The exponential with a base of 0 or less, the logarithm with a base
    // of 1 or less: nowhere defined.
    bool defined() const;
    // Not defined at x = 0: the hyperbola's pole, or the hole of its
    // constant case.
    bool excludesZero() const { return family_ == Family::Hyperbola; }
    bool positiveOnly() const { return family_ == Family::Logarithmic; }
    bool definedAt(long double x) const;
    long double at(long double x) const;

    // numerator / denominator with the denominator 1 or x: the polynomials,
    // the hyperbola (bx + a)/x and the exponential with a = 1.
    bool algebraic() const;
    exact::Polynomial numerator() const;
    bool overX() const { return family_ == Family::Hyperbola; }
    // A constant's value (on its domain): a polynomial of degree 0, the
    // hyperbola with a = 0, the exponential with a = 1.
    std::optional<std::int64_t> constant() const;

    // The value at x exactly, when it is a fraction or a square root of
    // one and x lies in the domain.
    std::optional<exact::Surd> exactAt(const exact::Surd& x) const;

    std::string formula() const;

private:
    Family family_;
    int k_[4] = {0, 0, 0, 0};
    // ln a of the exponential and the logarithm: aˣ as e^(x·ln a), several
    // times faster than powl and as exact to 10⁻¹⁷ across a plot.
    long double logBase_ = 0;
};

}  // namespace plot::detail
