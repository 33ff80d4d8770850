// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared pieces of the key-point texts, for the families' own files.

#include "plot/exact.h"
#include "plot/key_points.h"

#include <string>
#include <vector>

namespace plot::detail {

// A coordinate: exact (a fraction or a surd), or a decimal where no closed
// form exists, optionally with the expression it stands for ("log₂ 3").
class Value {
public:
    Value(exact::Rational r) : exact_{r, exact::Rational(0), 1} {}
    Value(std::int64_t n) : Value(exact::Rational(n)) {}
    Value(const exact::Surd& s) : exact_(s) {}
    static Value approximately(long double v, std::string expression = {});

    long double value() const { return approximate_ ? approx_ : exact_.value(); }
    bool isApproximate() const { return approximate_; }
    bool isRational() const { return !approximate_ && exact_.isRational(); }
    const exact::Surd& exact() const { return exact_; }

    // As a coordinate in a point: "−1/2", "1 − √3", "≈ 1,58".
    std::string text() const;
    // "x = 1 − √3 ≈ −0,73", "x = −1/2", "x ≈ 1,58", "x = log₂ 3 ≈ 1,58".
    std::string equation(const std::string& variable) const;

private:
    exact::Surd exact_;
    bool approximate_ = false;
    long double approx_ = 0;
    std::string expression_;
};

// A zero of a polynomial, with how many times its factor divides it.
struct Root {
    Value x;
    int multiplicity = 1;
};

// "(0; −4)".
std::string pointText(const Value& x, const Value& y);
// "x = 2" for one, "x₁ = −2; x₂ = 2" for more (a decimal comma inside a
// value leaves the semicolon to part them), zeros in ascending order, a
// multiple one named: "x = 1 (двукратный корень)".
std::string zerosText(const std::vector<Root>& zeros);
std::string zerosText(const std::vector<Value>& zeros);
// "(−∞; 2]", "[−1/4; +∞)": ends as values, or empty for an infinite one.
std::string rayText(const Value* low, const Value* high, bool closed);
// The whole number line, "(−∞; +∞)".
std::string wholeLine();
std::string formula(Family family, int a, int b, int c = 0, int d = 0);
// "log₂ 3", "lg 2": the school writes lg for base 10.
std::string logarithmName(std::int64_t base, const std::string& of);

// The coefficients' letters on the panel the pupil looks at: a cubic with
// a = 0 falls back to a parabola whose coefficients it calls b, c and d.
struct Letters {
    const char* first;
    const char* second;
    const char* third = "";
};
inline constexpr Letters kLineLetters{"a", "b"};
inline constexpr Letters kParabolaLetters{"a", "b", "c"};

// Collects the result; a point met twice (a vertex on the y axis) is kept
// once, with both names.
class Builder {
public:
    Builder(std::string title) { result_.title = std::move(title); }

    void line(std::string text) { result_.lines.push_back(std::move(text)); }
    void point(KeyPointKind kind, const Value& x, const Value& y, const std::string& name);
    void asymptote(bool vertical, const Value& at);
    void guide(GuideKind kind, bool vertical, const Value& at);
    void summary(const std::string& text) { result_.summary = result_.title + ": " + text; }
    KeyPoints take() { return std::move(result_); }

private:
    KeyPoints result_;
};

// Another family's result for a setting that falls back to it (a parabola
// with a = 0 is a line), with a first line saying why.
KeyPoints fallBack(KeyPoints other, const std::string& why);

// Names of points, as the tooltip shows them.
std::string zeroName(const Value& x);                       // "нуль функции x = 2"
std::string zeroName(const Root& zero);                     // "нуль функции x = 1 (двукратный корень)"
std::string yInterceptName(const Value& y);                 // "пересечение с осью y (0; −4)"
std::string pointName(const char* what, const Value& x, const Value& y);  // "вершина (1; −1)"

KeyPoints straightLine(int k, int b, Letters letters = kLineLetters);
KeyPoints parabola(int a, int b, int c, Letters letters = kParabolaLetters);
KeyPoints cubic(int a, int b, int c, int d);
KeyPoints hyperbola(int a, int b);
KeyPoints exponential(int a, int b);
KeyPoints logarithmic(int a, int b);

}  // namespace plot::detail
