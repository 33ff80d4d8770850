// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1_plot_text.h"

#include "unit1_panels.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <cstdlib>

using plot::Family;

namespace {

const QString kMinus = QStringLiteral("\u2212");

int coefficient(const PlotValues& values, std::size_t index)
{
    return index < values.coefficients.size() ? values.coefficients[index] : 0;
}

// One term of a sum: a coefficient and what it multiplies ("x²", or nothing
// for the constant). A coefficient of 0 drops the term, 1 is not written
// before a power of x, and a negative one turns the sign before it.
void addTerm(QString& sum, int factor, const QString& power)
{
    if (factor == 0)
        return;
    if (sum.isEmpty())
        sum = factor < 0 ? kMinus : QString();
    else
        sum += factor < 0 ? QStringLiteral(" ") + kMinus + QStringLiteral(" ") : QStringLiteral(" + ");
    const int magnitude = std::abs(factor);
    if (magnitude != 1 || power.isEmpty())
        sum += QString::number(magnitude);
    sum += power;
}

// A term written whole, whatever its value (a fraction's numerator, a
// power's base): only its sign joins it to the sum.
void addWholeTerm(QString& sum, int value, const QString& text)
{
    if (sum.isEmpty())
        sum = value < 0 ? kMinus : QString();
    else
        sum += value < 0 ? QStringLiteral(" ") + kMinus + QStringLiteral(" ") : QStringLiteral(" + ");
    sum += text;
}

QString subscript(int number)
{
    QString digits = QString::number(std::abs(number));
    for (QChar& digit : digits)
        digit = QChar(0x2080 + digit.digitValue());
    return number < 0 ? QStringLiteral("\u208B") + digits : digits;
}

}  // namespace

QString formulaText(const PlotValues& values)
{
    const int a = coefficient(values, 0), b = coefficient(values, 1);
    const int c = coefficient(values, 2), d = coefficient(values, 3);
    QString sum;
    switch (values.family) {
    case Family::Cubic:
        addTerm(sum, a, QStringLiteral("x³"));
        addTerm(sum, b, QStringLiteral("x²"));
        addTerm(sum, c, QStringLiteral("x"));
        addTerm(sum, d, {});
        break;
    case Family::StraightLine:
        addTerm(sum, a, QStringLiteral("x"));
        addTerm(sum, b, {});
        break;
    case Family::Parabola:
        addTerm(sum, a, QStringLiteral("x²"));
        addTerm(sum, b, QStringLiteral("x"));
        addTerm(sum, c, {});
        break;
    case Family::Hyperbola:
        if (a != 0)
            addWholeTerm(sum, a, QString::number(std::abs(a)) + QStringLiteral("/x"));
        addTerm(sum, b, {});
        break;
    case Family::Exponential: {
        const QString base = a < 0 ? QStringLiteral("(%1%2)").arg(kMinus).arg(-a) : QString::number(a);
        addWholeTerm(sum, 0, base + QStringLiteral("ˣ"));
        addTerm(sum, b, {});
        break;
    }
    case Family::Logarithmic:
        addWholeTerm(sum, 0, QStringLiteral("log") + subscript(a) + QStringLiteral(" x"));
        addTerm(sum, b, {});
        break;
    }
    return QStringLiteral("y = ") + (sum.isEmpty() ? QStringLiteral("0") : sum);
}

QString captionText(const PlotValues& values)
{
    return formulaText(values) + QStringLiteral(", h = ") + QString::number(values.scale);
}

QString defaultFileName(const PlotValues& values, const QString& suffix)
{
    static const char letters[] = {'a', 'b', 'c', 'd'};
    QString name = QString::fromLatin1(panelRow(values.family).slug);
    for (std::size_t i = 0; i < values.coefficients.size() && i < std::size(letters); ++i)
        name += QStringLiteral("_%1%2").arg(QLatin1Char(letters[i])).arg(values.coefficients[i]);
    return name + QStringLiteral("_h%1.%2").arg(values.scale).arg(suffix);
}

QString decimalText(double value)
{
    QString text = QLocale(QLocale::Russian, QLocale::Russia).toString(std::abs(value), 'f', 2);
    // A value that rounds to zero has no sign.
    return value < 0 && text != QStringLiteral("0,00") ? kMinus + text : text;
}

QString pointText(const PlotValues& values, QPoint pixel)
{
    if (values.scale == 0)
        return QStringLiteral("h = 0: единичного отрезка нет, координаты не определены");

    // The frame as the axes routine sets it for this panel: the origin at the
    // middle of the image, rows growing downwards.
    const int originX = values.size.width() / 2;
    const int originY = values.size.height() / 2;
    const double x = double(pixel.x() - originX) / values.scale;
    const double y = double(originY - pixel.y()) / values.scale;
    const QString point = QStringLiteral("x = %1; y = %2").arg(decimalText(x), decimalText(y));

    if (values.family == Family::Logarithmic && x <= 0)
        return point + QStringLiteral(" — при x ≤ 0 логарифм не определён");
    if (values.family == Family::Hyperbola && x == 0)
        return point + QStringLiteral(" — при x = 0 функция не определена");

    // The value the curve routine would compute at this x.
    plot::PlotState state;
    state.X = x;
    double* const fields[] = {&state.A, &state.B, &state.C, &state.D};
    for (std::size_t i = 0; i < values.coefficients.size() && i < std::size(fields); ++i)
        *fields[i] = values.coefficients[i];
    const double onCurve = static_cast<double>(plot::functionPanel(values.family).formula(state));
    if (!std::isfinite(onCurve))
        return point + QStringLiteral(" — здесь функция не определена");
    return point + QStringLiteral(" — на кривой y(%1) = %2").arg(decimalText(x), decimalText(onCurve));
}
