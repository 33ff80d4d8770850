// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The straight line y = kx + b and the parabola y = ax² + bx + c, each in
// the letters of the panel that shows it.

#include "plot/key_points_detail.h"

namespace plot::detail {

using exact::Rational;
using exact::Surd;

namespace {

// Takes a nonzero value only, since 0 would read as " < 0". Both methods below return for a zero
// leading coefficient before they get here.
std::string signWord(int value) { return value > 0 ? " > 0" : " < 0"; }

// "a = 4 > 0".
std::string signedLetter(const char* letter, int value)
{
    return std::string(letter) + " = " + exact::integerText(value) + signWord(value);
}

}  // namespace

// The letters change only the explanations, such as "b = 0" when a parabola falls back to this
// line. The formula in the title is built from the numbers k and b.
KeyPoints straightLine(int k, int b, Letters letters)
{
    Builder out("Прямая " + formula(Family::StraightLine, k, b));
    const Value intercept(b);
    const std::string slope = letters.first, shift = letters.second;
    const std::string interceptLine = "Пересечение с осью y: " + pointText(0, intercept);
    const std::string crossing = "пересекает ось y в точке " + pointText(0, intercept);
    // Must come before the division by k below. A constant has either no zeros or every x as one,
    // so the only point recorded is the y intercept.
    if (k == 0) {
        // A constant: its one value is all its range.
        const std::string range = "Область значений: {" + intercept.text() + "}";
        if (b == 0) {
            out.line(slope + " = 0 и " + shift + " = 0: прямая совпадает с осью x, функция постоянна");
            out.line("Каждое x — нуль функции");
        } else {
            out.line(slope + " = 0: горизонтальная прямая y = " + exact::integerText(b) + ", функция постоянна");
            out.line("Нулей нет");
        }
        out.line(interceptLine);
        out.line(range);
        out.point(KeyPointKind::YIntercept, 0, intercept, yInterceptName(intercept));
        out.summary(b == 0 ? "совпадает с осью x, каждое x — нуль функции, " + crossing
                           : "горизонтальная, постоянна, нулей нет, " + crossing);
        return out.take();
    }
    const std::string trend = k > 0 ? "возрастает" : "убывает";
    // kx + b = 0 at x = −b/k: for k = 2, b = −4 the zero is x = 2. With b = 0 the zero and the y
    // intercept are the same point, the origin.
    const Value zero(Rational(-b, k));
    out.line("Угловой коэффициент: " + slope + " = " + exact::integerText(k));
    out.line("Функция " + trend + " (" + signedLetter(letters.first, k) + ")");
    out.line("Нуль функции: " + zero.equation("x"));
    out.line(interceptLine);
    out.line("Область значений: " + wholeLine());
    out.point(KeyPointKind::Zero, zero, 0, zeroName(zero));
    out.point(KeyPointKind::YIntercept, 0, intercept, yInterceptName(intercept));
    out.summary(trend + ", нуль " + zero.equation("x") + ", " + crossing);
    return out.take();
}

KeyPoints parabola(int a, int b, int c, Letters letters)
{
    // What remains is bx + c, so b and c become slope and shift, and their letters move along with
    // them. This also keeps the denominators 2a and 4a below from being zero.
    if (a == 0)
        return fallBack(straightLine(b, c, {letters.second, letters.third}),
                        std::string(letters.first) + " = 0: функция не квадратичная, её график — прямая");

    Builder out("Парабола " + formula(Family::Parabola, a, b, c));
    const Value vx(Rational(-b, 2 * a));
    // Completing the square puts the vertex at x = −b/(2a), y = c − b²/(4a). For a = 1, b = −2, c
    // = −3 that is (1; −4). The square of b is taken in 64 bits.
    const Value vy(Rational(c) - Rational(std::int64_t{b} * b, 4 * a));
    const Value intercept(c);
    const std::int64_t discriminant = std::int64_t{b} * b - 4 * std::int64_t{a} * c;

    // Kept in ascending order, as zerosText() expects. With D = 0 both roots meet at the vertex,
    // hence one entry of multiplicity 2.
    std::vector<Root> zeros;
    if (discriminant == 0)
        zeros.push_back({vx, 2});
    else if (discriminant > 0) {
        const Rational half(1, 2 * std::int64_t{a});
        // The zeros are −b/(2a) ∓ √D/|2a|. The factor of the root is given the sign that keeps it
        // negative here and positive in the next line, whatever the sign of a, so low stays the
        // smaller. For a = 1, b = −2, c = −3, D = 16 and the zeros are 1 − 2 = −1 and 1 + 2 = 3.
        const Surd low = Surd::make(Rational(-b) * half, -(a > 0 ? half : -half), discriminant);
        const Surd high = Surd::make(Rational(-b) * half, a > 0 ? half : -half, discriminant);
        zeros = {{low}, {high}};
    }

    const bool up = a > 0;
    const std::string A = letters.first, B = letters.second, C = letters.third;
    out.line(std::string("Ветви направлены ") + (up ? "вверх" : "вниз") + " (" + signedLetter(letters.first, a) + ")");
    out.line("Вершина: " + pointText(vx, vy));
    out.line("Ось симметрии: " + vx.equation("x"));
    const std::string d = "Дискриминант: D = " + B + "² − 4" + A + C + " = " + exact::integerText(discriminant);
    if (discriminant < 0) {
        out.line(d + " < 0");
        out.line("Нулей нет");
    } else if (discriminant == 0) {
        out.line(d);
        out.line("Нуль функции: " + zerosText(zeros) + ", вершина лежит на оси x");
    } else {
        out.line(d + " > 0");
        out.line("Нули функции: " + zerosText(zeros));
    }
    out.line("Пересечение с осью y: " + pointText(0, intercept));
    // The ray is closed because the vertex value is reached: it is the minimum when the branches
    // go up and the maximum when they go down.
    out.line("Область значений: " + (up ? rayText(&vy, nullptr, true) : rayText(nullptr, &vy, true)));
    const std::string left = rayText(nullptr, &vx, true), right = rayText(&vx, nullptr, true);
    out.line(up ? "Убывает на " + left + ", возрастает на " + right
                : "Возрастает на " + left + ", убывает на " + right);

    // The vertex may coincide with a point added after it: with the zero when D = 0, with the y
    // intercept when b = 0.
    out.point(KeyPointKind::Vertex, vx, vy, pointName("вершина", vx, vy));
    for (const Root& zero : zeros)
        out.point(KeyPointKind::Zero, zero.x, 0, zeroName(zero));
    out.point(KeyPointKind::YIntercept, 0, intercept, yInterceptName(intercept));
    out.guide(GuideKind::AxisOfSymmetry, true, vx);

    // The singular belongs to D = 0, where the double root is a single entry in the list.
    std::string zeroPart = zeros.empty() ? "нулей нет" : (zeros.size() == 1 ? "нуль " : "нули ") + zerosText(zeros);
    out.summary(std::string("ветви ") + (up ? "вверх" : "вниз") + ", вершина " + pointText(vx, vy) + ", " + zeroPart
                + ", пересекает ось y в точке " + pointText(0, intercept));
    return out.take();
}

}  // namespace plot::detail
