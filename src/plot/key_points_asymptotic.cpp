// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The families with asymptotes: the hyperbola y = a/x + b, the exponential
// y = aˣ + b and the logarithm y = logₐ x + b.

#include "plot/exact_power.h"
#include "plot/key_points_detail.h"

#include <cmath>
#include <cstdlib>

namespace plot::detail {

using exact::Rational;

namespace {

// x with base^x = target (base >= 2, target >= 1): exact as p/q when both
// are powers of one number (8 = 2³, 4 = 2²: log₈ 4 = 2/3), else a decimal
// under its name, "log₂ 3 ≈ 1,58".
Value logarithm(int base, int target)
{
    if (const auto exponent = exact::rationalLogarithm(base, Rational(target)))
        return Value(*exponent);
    // Change of base: ln target / ln base, where base >= 2 keeps the divisor away from zero. The
    // name travels with the decimal so that equation() can show "x = log₂ 3 ≈ 1,58" rather than a
    // bare number.
    return Value::approximately(std::log(static_cast<long double>(target)) / std::log(static_cast<long double>(base)),
                                logarithmName(base, exact::integerText(target)));
}

// "{3}": the range of a constant.
std::string single(const Value& v) { return "{" + v.text() + "}"; }

}  // namespace

// The case a = 0 has to leave early: the general branch would compute a zero at −0/b = 0, the one
// x where the function has no value.
KeyPoints hyperbola(int a, int b)
{
    const std::string f = formula(Family::Hyperbola, a, b);
    // Serves both cases: the constant value of y when a = 0, the height of the horizontal
    // asymptote otherwise.
    const Value level(b);
    if (a == 0) {
        Builder out("Прямая " + f + " без точки x = 0");
        const std::string hole = pointText(0, level);
        out.line("a = 0: график — прямая " + f + " без точки " + hole + ", при x = 0 функция не определена");
        out.line("Область определения: x ≠ 0");
        out.line(b == 0 ? "Каждое x ≠ 0 — нуль функции" : "Нулей нет");
        out.line("Пересечения с осью y нет");
        out.line("Область значений: " + single(level));
        out.point(KeyPointKind::Hole, 0, level, pointName("выколотая точка", 0, level));
        out.summary(std::string("постоянна, ") + (b == 0 ? "каждое x ≠ 0 — нуль функции" : "нулей нет")
                    + ", выколотая точка " + hole);
        return out.take();
    }
    Builder out("Гипербола " + f);
    out.line("Область определения: x ≠ 0");
    out.line("Асимптоты: x = 0 и y = " + level.text());
    out.asymptote(true, 0);
    out.asymptote(false, level);
    std::string zeroPart = "нулей нет";
    // a/x + b = 0 gives x = −a/b, so b must not be 0 here. For a = 6, b = −3 the zero is x = 2,
    // and 6/2 − 3 = 0 confirms it.
    if (b != 0) {
        const Value zero(Rational(-a, b));
        out.line("Нуль функции: " + zero.equation("x"));
        out.point(KeyPointKind::Zero, zero, 0, zeroName(zero));
        zeroPart = "нуль " + zero.equation("x");
    } else {
        out.line("Нулей нет: " + exact::integerText(a) + "/x ≠ 0");
    }
    out.line("Пересечения с осью y нет");
    out.line("Область значений: y ≠ " + level.text());
    // The sign of a alone decides this: y − b = a/x has the sign of x for a > 0 and the opposite
    // sign for a < 0. The quarters are those cut by the asymptotes, which are the coordinate axes
    // only when b = 0.
    const std::string quarters = a > 0 ? "I и III" : "II и IV";
    const std::string where = b == 0 ? "координатных четвертях" : "четвертях относительно асимптот";
    // The two half-lines are named separately because the function is monotone on each but not on
    // their union: 1/x falls on both, yet goes from −1 at x = −1 up to 1 at x = 1.
    out.line("Ветви лежат в " + quarters + " " + where + "; функция " + (a > 0 ? "убывает" : "возрастает")
             + " на (" + exact::kMinus + "∞; 0) и на (0; +∞)");
    out.summary("асимптоты x = 0 и y = " + level.text() + ", " + zeroPart + ", ветви в " + quarters + " " + where);
    return out.take();
}

KeyPoints exponential(int a, int b)
{
    const std::string f = formula(Family::Exponential, a, b);
    // a⁰ = 1, so the curve meets the y axis at 1 + b. The sum is taken in 64 bits because b may be
    // the largest int.
    const Value intercept(1 + std::int64_t{b});
    // This exit and the one for a = 1 leave a >= 2 for the rest of the method. The texts below
    // rely on that when they call the function increasing, and so does logarithm(), whose base
    // must be at least 2.
    if (a <= 0) {
        Builder out("Функция " + f);
        out.line("Основание a = " + exact::integerText(a)
                 + ": показательная функция определена только при a > 0, особых точек нет");
        out.summary("основание не положительно, функция не определена");
        return out.take();
    }
    const std::string crossing = "пересекает ось y в точке " + pointText(0, intercept);
    if (a == 1) {
        Builder out("Прямая y = " + intercept.text() + " (" + f + ")");
        out.line("a = 1: 1ˣ = 1 при любом x, график — горизонтальная прямая y = " + intercept.text());
        out.line("Область определения: " + wholeLine());
        // The constant is 1 + b, so it is zero exactly when b = −1.
        out.line(b == -1 ? "Прямая совпадает с осью x: каждое x — нуль функции" : "Нулей нет");
        out.line("Пересечение с осью y: " + pointText(0, intercept));
        out.line("Область значений: " + single(intercept));
        out.point(KeyPointKind::YIntercept, 0, intercept, yInterceptName(intercept));
        out.summary(std::string("горизонтальная прямая, ") + (b == -1 ? "каждое x — нуль" : "нулей нет") + ", "
                    + crossing);
        return out.take();
    }
    Builder out("Показательная функция " + f);
    const Value level(b);
    const std::string power = exact::integerText(a) + "ˣ";
    out.line("Область определения: " + wholeLine());
    out.line("Асимптота: y = " + level.text() + " (при x → " + exact::kMinus + "∞)");
    out.asymptote(false, level);
    out.line("Пересечение с осью y: " + pointText(0, intercept));
    // The ray is open because aˣ comes as close to 0 as one likes without reaching it, so y never
    // equals b.
    out.line("Область значений: " + rayText(&level, nullptr, false));
    out.line("Функция возрастает (a = " + exact::integerText(a) + " > 1)");
    std::string zeroPart = "нулей нет";
    // aˣ = −b has a solution only for a positive right side. With b < 0 the target −b is at least
    // 1, as logarithm() requires. For a = 2, b = −8 the zero is x = 3; for b = −3 it is log₂ 3 ≈
    // 1,58. For b = −1 the zero and the y intercept are both the origin.
    if (b < 0) {
        const Value zero = logarithm(a, -b);
        out.line("Нуль функции (" + power + " = " + exact::integerText(-b) + "): " + zero.equation("x"));
        out.point(KeyPointKind::Zero, zero, 0, zeroName(zero));
        zeroPart = "нуль " + zero.equation("x");
    } else {
        out.line("Нулей нет: " + power + " > 0, поэтому y > " + level.text());
    }
    out.point(KeyPointKind::YIntercept, 0, intercept, yInterceptName(intercept));
    out.summary("возрастает, асимптота y = " + level.text() + ", " + zeroPart + ", " + crossing);
    return out.take();
}

KeyPoints logarithmic(int a, int b)
{
    const std::string f = formula(Family::Logarithmic, a, b);
    // One test covers both a <= 0 and a = 1, so below it a >= 2: the logarithm increases, and x =
    // 1 and x = a are two different points.
    if (a <= 1) {
        Builder out("Функция " + f);
        out.line("Основание a = " + exact::integerText(a)
                 + ": логарифм определён только при a > 0 и a ≠ 1, особых точек нет");
        out.summary("основание недопустимо, функция не определена");
        return out.take();
    }
    Builder out("Логарифмическая функция " + f);
    // logₐ 1 = 0 and logₐ a = 1, so the curve passes through (1; b) and (a; b + 1). For a = 2, b =
    // 3 these are (1; 3) and (2; 4). The second sum is widened first, as b + 1 may not fit an int.
    const Value one(1), base(a), atOne(b), atBase(std::int64_t{b} + 1);
    out.line("Область определения: x > 0");
    out.line("Асимптота: x = 0 (при x → 0 справа y → " + std::string(exact::kMinus) + "∞)");
    out.asymptote(true, 0);
    const std::string through = "через точки " + pointText(one, atOne) + " и " + pointText(base, atBase);
    out.line("Проходит " + through);
    // logₐ x = −b at x = a^(−b): a fraction or a whole number while a^|b|
    // fits, else that power itself, the exact form, with its decimal.
    const std::string power = exact::integerText(a) + exact::superscript(-std::int64_t{b});
    // The absolute value is taken in 64 bits, where even the smallest int has one. The sign of b
    // then picks the side of the fraction: for a = 2, b = 3 gives the zero 1/8 and b = −3 gives 8.
    const auto big = exact::power(a, std::abs(std::int64_t{b}));
    const Value zero = big ? Value(b >= 0 ? Rational(1, *big) : Rational(*big))
                           : Value::approximately(std::pow(static_cast<long double>(a), -b), power);
    // An exact zero shows the power and its value, "x = 2⁻³ = 1/8". For b = 0 the power is left
    // out and the text is just "x = 1". An approximate zero already carries the power as its
    // expression, so equation() writes both.
    const std::string zeroText = big ? "x = " + (b == 0 ? zero.text() : power + " = " + zero.text()) : zero.equation("x");
    out.line("Нуль функции: " + zeroText);
    out.line("Пересечения с осью y нет");
    out.line("Область значений: " + wholeLine());
    out.line("Функция возрастает (a = " + exact::integerText(a) + " > 1)");
    // The zero can coincide with one of these two points: with (1; b) when b = 0, with (a; b + 1)
    // when b = −1.
    out.point(KeyPointKind::Point, one, atOne, pointName("точка", one, atOne));
    out.point(KeyPointKind::Point, base, atBase, pointName("точка", base, atBase));
    out.point(KeyPointKind::Zero, zero, 0, zeroName(zero));
    out.summary("возрастает, асимптота x = 0, проходит " + through + ", нуль " + zeroText);
    return out.take();
}

}  // namespace plot::detail
