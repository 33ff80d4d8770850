// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The families with asymptotes: the hyperbola y = a/x + b, the exponential
// y = aˣ + b and the logarithm y = logₐ x + b.

#include "plot/key_points_detail.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace plot::detail {

using exact::Rational;

namespace {

// n^p for p >= 0, or nothing when it leaves 62 bits.
std::optional<std::int64_t> power(std::int64_t n, int p)
{
    std::int64_t result = 1;
    for (int i = 0; i < p; ++i) {
        if (std::abs(result) > (std::int64_t{1} << 62) / std::max<std::int64_t>(std::abs(n), 1))
            return std::nullopt;
        result *= n;
    }
    return result;
}

// "⁻³": an exponent in superscript digits.
std::string superscript(int n)
{
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string result = n < 0 ? "⁻" : "";
    for (const char digit : std::to_string(std::abs(n)))
        result += digits[digit - '0'];
    return result;
}

// "₂": a logarithm's base.
std::string subscript(int n)
{
    static const char* const digits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string result;
    for (const char digit : std::to_string(std::abs(n)))
        result += digits[digit - '0'];
    return result;
}

// x with base^x = target (base >= 2, target >= 1): exact as p/q when both
// are powers of one number (8 = 2³, 4 = 2²: log₈ 4 = 2/3), else a decimal
// under its name, "log₂ 3 ≈ 1,58" (the school writes lg for base 10).
Value logarithm(int base, int target)
{
    for (int q = 1; q <= 6; ++q) {
        const auto goal = power(target, q);
        for (int p = 0; goal; ++p) {
            const auto reached = power(base, p);
            if (!reached || *reached > *goal)
                break;
            if (*reached == *goal)
                return Value(Rational(p, q));
        }
    }
    return Value::approximately(std::log(static_cast<long double>(target)) / std::log(static_cast<long double>(base)),
                                (base == 10 ? "lg" : "log" + subscript(base)) + " " + std::to_string(target));
}

}  // namespace

KeyPoints hyperbola(int a, int b)
{
    const std::string f = formula(Family::Hyperbola, a, b);
    if (a == 0) {
        Builder out("Прямая " + f + " без точки x = 0");
        out.line("a = 0: график — прямая " + f + " без точки (0; " + exact::integerText(b)
                 + "), при x = 0 функция не определена");
        out.line(b == 0 ? "Каждое x ≠ 0 — нуль функции" : "Нулей нет");
        out.line("Пересечения с осью y нет");
        out.summary(std::string("постоянна, ") + (b == 0 ? "каждое x ≠ 0 — нуль функции" : "нулей нет"));
        return out.take();
    }
    Builder out("Гипербола " + f);
    const Value level(b);
    out.line("Область определения: x ≠ 0");
    out.line("Асимптоты: x = 0 и y = " + level.text());
    out.asymptote(true, 0);
    out.asymptote(false, level);
    std::string zeroPart = "нулей нет";
    if (b != 0) {
        const Value zero(Rational(-a, b));
        out.line("Нуль функции: " + zero.equation("x"));
        out.point(KeyPointKind::Zero, zero, 0, zeroName(zero));
        zeroPart = "нуль " + zero.equation("x");
    } else {
        out.line("Нулей нет: a/x ≠ 0");
    }
    out.line("Пересечения с осью y нет");
    out.line("Область значений: y ≠ " + level.text());
    const std::string quarters = a > 0 ? "I и III" : "II и IV";
    const std::string where = b == 0 ? "координатных четвертях" : "четвертях относительно асимптот";
    out.line("Ветви лежат в " + quarters + " " + where + "; функция " + (a > 0 ? "убывает" : "возрастает")
             + " на (" + exact::kMinus + "∞; 0) и на (0; +∞)");
    out.summary("асимптоты x = 0 и y = " + level.text() + ", " + zeroPart + ", ветви в " + quarters + " " + where);
    return out.take();
}

KeyPoints exponential(int a, int b)
{
    const std::string f = formula(Family::Exponential, a, b);
    const Value intercept(1 + std::int64_t{b});
    if (a <= 0) {
        Builder out("Функция " + f);
        out.line("Основание a = " + exact::integerText(a)
                 + ": показательная функция определена только при a > 0, особых точек нет");
        out.summary("основание не положительно, функция не определена");
        return out.take();
    }
    if (a == 1) {
        Builder out("Прямая y = " + intercept.text() + " (" + f + ")");
        out.line("a = 1: 1ˣ = 1 при любом x, график — горизонтальная прямая y = " + intercept.text());
        out.line(b == -1 ? "Прямая совпадает с осью x: каждое x — нуль функции" : "Нулей нет");
        out.line("Пересечение с осью y " + pointText(0, intercept));
        out.point(KeyPointKind::YIntercept, 0, intercept, yInterceptName(intercept));
        out.summary(std::string("горизонтальная прямая, ") + (b == -1 ? "каждое x — нуль" : "нулей нет")
                    + ", пересекает ось y в " + pointText(0, intercept));
        return out.take();
    }
    Builder out("Показательная функция " + f);
    const Value level(b);
    out.line("Область определения: все числа");
    out.line("Асимптота y = " + level.text() + " (при x → " + exact::kMinus + "∞)");
    out.asymptote(false, level);
    out.line("Пересечение с осью y " + pointText(0, intercept));
    out.line("Область значений " + rayText(&level, nullptr, false));
    out.line("Функция возрастает (a = " + std::to_string(a) + " > 1)");
    std::string zeroPart = "нулей нет";
    if (b < 0) {
        const Value zero = logarithm(a, -b);
        out.line("Нуль функции (" + std::to_string(a) + "ˣ = " + std::to_string(-b) + "): " + zero.equation("x"));
        out.point(KeyPointKind::Zero, zero, 0, zeroName(zero));
        zeroPart = "нуль " + zero.equation("x");
    } else {
        out.line("Нулей нет: " + std::to_string(a) + "ˣ > 0, поэтому y > " + level.text());
    }
    out.point(KeyPointKind::YIntercept, 0, intercept, yInterceptName(intercept));
    out.summary("возрастает, асимптота y = " + level.text() + ", " + zeroPart + ", пересекает ось y в "
                + pointText(0, intercept));
    return out.take();
}

KeyPoints logarithmic(int a, int b)
{
    const std::string f = formula(Family::Logarithmic, a, b);
    if (a <= 1) {
        Builder out("Функция " + f);
        out.line("Основание a = " + exact::integerText(a)
                 + ": логарифм определён только при a > 0 и a ≠ 1, особых точек нет");
        out.summary("основание недопустимо, функция не определена");
        return out.take();
    }
    Builder out("Логарифмическая функция " + f);
    const Value one(1), base(a), atOne(b), atBase(std::int64_t{b} + 1);
    out.line("Область определения: x > 0");
    out.line("Асимптота x = 0 (при x → 0 справа y → " + std::string(exact::kMinus) + "∞)");
    out.asymptote(true, 0);
    out.line("Проходит через точки " + pointText(one, atOne) + " и " + pointText(base, atBase));
    // logₐ x = −b at x = a^(−b).
    const auto big = power(a, std::abs(b));
    const Value zero = big ? Value(b >= 0 ? Rational(1, *big) : Rational(*big))
                           : Value::approximately(std::pow(static_cast<long double>(a), -b));
    out.line("Нуль функции: x = " + std::to_string(a) + superscript(-b) + (big ? " = " + zero.text() : " ≈ " + zero.text()));
    out.line("Пересечения с осью y нет");
    out.line("Область значений: все числа");
    out.line("Функция возрастает (a = " + std::to_string(a) + " > 1)");
    out.point(KeyPointKind::Point, one, atOne, pointName("точка", one, atOne));
    out.point(KeyPointKind::Point, base, atBase, pointName("точка", base, atBase));
    out.point(KeyPointKind::Zero, zero, 0, zeroName(zero));
    out.summary("возрастает, асимптота x = 0, проходит через " + pointText(one, atOne) + " и " + pointText(base, atBase)
                + ", нуль " + zero.equation("x"));
    return out.take();
}

}  // namespace plot::detail
