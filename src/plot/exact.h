// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace plot::exact {

// A fraction in lowest terms with a positive denominator. The key points of
// the school families have small numerators and denominators (a cubic's
// value at -b/3a has a denominator of at most 27000), far inside 64 bits.
// Every operation checks for overflow and throws std::overflow_error rather
// than wrap: a caller far outside those ranges falls back to decimals.
class Rational {
public:
    Rational(std::int64_t numerator = 0, std::int64_t denominator = 1);

    std::int64_t num() const { return num_; }
    std::int64_t den() const { return den_; }
    long double value() const { return static_cast<long double>(num_) / den_; }
    bool isInteger() const { return den_ == 1; }
    int sign() const { return (num_ > 0) - (num_ < 0); }

    friend Rational operator+(Rational a, Rational b);
    friend Rational operator-(Rational a, Rational b);
    friend Rational operator*(Rational a, Rational b);
    friend Rational operator/(Rational a, Rational b);
    Rational operator-() const;
    friend bool operator==(Rational a, Rational b) = default;
    friend bool operator<(Rational a, Rational b);

private:
    std::int64_t num_;
    std::int64_t den_;
};

// A + B·√r with r square-free (r = 1 only when B = 0): the zeros of a
// quadratic, the extrema of a cubic and the values there.
struct Surd {
    Rational rational;
    Rational radical;  // B
    std::int64_t root = 1;

    // (p + q√n) / d for any n >= 0, with √n simplified: √12 = 2√3, √0 = 0.
    static Surd make(Rational p, Rational q, std::int64_t n);

    bool isRational() const { return radical.num() == 0; }
    long double value() const;

    friend Surd operator+(const Surd& a, const Surd& b);
    friend Surd operator*(const Surd& a, const Surd& b);
    friend Surd operator*(const Surd& a, Rational k);
    friend bool operator==(const Surd& a, const Surd& b) = default;
};

// 1/s = (A − B√r)/(A² − B²r); throws std::domain_error for 0.
Surd inverse(const Surd& s);

// n = k²·m with m square-free; returns k and sets m.
std::int64_t squareFreePart(std::int64_t n, std::int64_t& m);

// The integer square root when n is a perfect square, else -1.
std::int64_t exactSquareRoot(std::int64_t n);

inline constexpr const char* kMinus = "\u2212";
// Groups the digits of long numbers: a narrow space that never breaks a
// number across lines.
inline constexpr const char* kThinSpace = "\u202F";

// Digits grouped in threes by thin spaces once there are five or more
// ("10 000", but "2700"), as Russian typesetting writes them.
std::string groupedDigits(const std::string& digits);
// "−7", "0", "12", "27 000".
std::string integerText(std::int64_t n);
// "−1/2", "7/3", "5", "1/10 000 000 000".
std::string text(Rational r);
// "1 − √3", "(−1 + √5)/2", "−2√3/9", "√2"; a rational one as above.
std::string text(const Surd& s);
// Two decimals with a comma and a true minus, never "−0,00": "1,58",
// "12 345,60". A magnitude of 10¹⁵ or more, which has no meaningful
// hundredths, is written short: "9,2·10¹⁸".
std::string decimalText(long double value);
// Two significant digits times a power of ten: "8,2·10⁻²⁰".
std::string scientificText(long double value);
// Two decimals, or the short form where those would show no digit but
// zeros of a value that is not 0: "1,58", "8,2·10⁻²⁰" (not "0,00").
std::string significantText(long double value);
// A value with no closed form after "≈": "≈ 1,58", "≈ 8,2·10⁻²⁰".
std::string approximateText(long double value);
// "⁻³", "¹²": an exponent; "₁₀": an index.
std::string superscript(std::int64_t n);
std::string subscript(std::int64_t n);

}  // namespace plot::exact
