// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The straight line y = kx + b and the parabola y = ax² + bx + c.

#include "plot/key_points_detail.h"

namespace plot::detail {

using exact::Rational;
using exact::Surd;

namespace {

std::string signWord(int value) { return value > 0 ? " > 0" : " < 0"; }

}  // namespace

KeyPoints straightLine(int k, int b)
{
    Builder out("Прямая " + formula(Family::StraightLine, k, b));
    const Value intercept(b);
    if (k == 0 && b == 0) {
        out.line("k = 0 и b = 0: прямая совпадает с осью x, функция постоянна");
        out.line("Каждое x — нуль функции");
        out.point(KeyPointKind::YIntercept, 0, intercept, yInterceptName(intercept));
        out.summary("совпадает с осью x, каждое x — нуль функции");
        return out.take();
    }
    if (k == 0) {
        out.line("k = 0: горизонтальная прямая y = " + exact::integerText(b) + ", функция постоянна");
        out.line("Нулей нет");
        out.line("Пересечение с осью y " + pointText(0, intercept));
        out.point(KeyPointKind::YIntercept, 0, intercept, yInterceptName(intercept));
        out.summary("горизонтальная, постоянна, нулей нет, пересекает ось y в " + pointText(0, intercept));
        return out.take();
    }
    const std::string trend = k > 0 ? "возрастает" : "убывает";
    const Value zero(Rational(-b, k));
    out.line("Угловой коэффициент k = " + exact::integerText(k) + signWord(k) + ": функция " + trend);
    out.line("Нуль функции: " + zero.equation("x"));
    out.line("Пересечение с осью y " + pointText(0, intercept));
    out.line("Область значений: все числа");
    out.point(KeyPointKind::Zero, zero, 0, zeroName(zero));
    out.point(KeyPointKind::YIntercept, 0, intercept, yInterceptName(intercept));
    out.summary(trend + ", нуль " + zero.equation("x") + ", пересекает ось y в " + pointText(0, intercept));
    return out.take();
}

KeyPoints parabola(int a, int b, int c)
{
    if (a == 0)
        return fallBack(straightLine(b, c), "a = 0: функция не квадратичная, её график — прямая");

    Builder out("Парабола " + formula(Family::Parabola, a, b, c));
    const Value vx(Rational(-b, 2 * a));
    const Value vy(Rational(c) - Rational(std::int64_t{b} * b, 4 * a));
    const Value intercept(c);
    const std::int64_t discriminant = std::int64_t{b} * b - 4 * std::int64_t{a} * c;

    std::vector<Value> zeros;
    if (discriminant == 0)
        zeros.push_back(vx);
    else if (discriminant > 0) {
        const Rational half(1, 2 * std::int64_t{a});
        const Surd low = Surd::make(Rational(-b) * half, -(a > 0 ? half : -half), discriminant);
        const Surd high = Surd::make(Rational(-b) * half, a > 0 ? half : -half, discriminant);
        zeros = {low, high};
    }

    const bool up = a > 0;
    out.line(std::string("Ветви направлены ") + (up ? "вверх" : "вниз") + " (a = " + exact::integerText(a) + signWord(a) + ")");
    out.line("Вершина " + pointText(vx, vy));
    out.line("Ось симметрии " + vx.equation("x"));
    const std::string d = "Дискриминант D = b² − 4ac = " + exact::integerText(discriminant);
    if (discriminant < 0)
        out.line(d + " < 0: нулей нет");
    else if (discriminant == 0)
        out.line(d + ": один нуль " + zerosText(zeros) + ", вершина лежит на оси x");
    else
        out.line(d + " > 0: два нуля " + zerosText(zeros));
    out.line("Пересечение с осью y " + pointText(0, intercept));
    out.line("Область значений " + (up ? rayText(&vy, nullptr, true) : rayText(nullptr, &vy, true)));
    const std::string left = rayText(nullptr, &vx, true), right = rayText(&vx, nullptr, true);
    out.line(up ? "Убывает на " + left + ", возрастает на " + right
                : "Возрастает на " + left + ", убывает на " + right);

    out.point(KeyPointKind::Vertex, vx, vy, pointName("вершина", vx, vy));
    for (const Value& zero : zeros)
        out.point(KeyPointKind::Zero, zero, 0, zeroName(zero));
    out.point(KeyPointKind::YIntercept, 0, intercept, yInterceptName(intercept));

    std::string zeroPart = zeros.empty() ? "нулей нет" : (zeros.size() == 1 ? "нуль " : "нули ") + zerosText(zeros);
    out.summary(std::string("ветви ") + (up ? "вверх" : "вниз") + ", вершина " + pointText(vx, vy) + ", " + zeroPart
                + ", пересекает ось y в " + pointText(0, intercept));
    return out.take();
}

}  // namespace plot::detail
