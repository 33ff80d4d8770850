// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/plot_texts.h"

#include "plot/key_points.h"
#include "plot/number_text.h"
#include "unit1_panels.h"

#include <QStringList>

#include <cmath>
#include <cstdlib>

using plot::Family;

namespace {

const QString kMinus = QStringLiteral("\u2212");

// The sum of the magnitudes of the terms that make the value at state.X:
// the scale of the rounding the sum carries. The last coefficient is the
// constant term in every family.
long double termsMagnitude(Family family, const plot::PlotState& s, long double value)
{
    const long double x = s.X;
    switch (family) {
    case Family::Cubic:
        return std::abs(s.A * x * x * x) + std::abs(s.B * x * x) + std::abs(s.C * x) + std::abs(s.D);
    case Family::StraightLine: return std::abs(s.A * x) + std::abs(s.B);
    case Family::Parabola: return std::abs(s.A * x * x) + std::abs(s.B * x) + std::abs(s.C);
    case Family::Hyperbola:
    case Family::Exponential:
    case Family::Logarithmic:
        // The function's own term is the value less the constant.
        return std::abs(value - s.B) + std::abs(s.B);
    }
    return std::abs(value);
}

}  // namespace

QString formulaText(const PlotValues& values)
{
    // The engine writes it, so the key points' titles say the same.
    return QString::fromStdString(plot::formulaText(values.family, values.coefficients));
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
    return QString::fromStdString(plot::fixedText(value, 2));
}

QString valueText(double value)
{
    return QString::fromStdString(plot::valueText(value, 2));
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
    const long double onCurve = plot::functionPanel(values.family).formula(state);
    if (!std::isfinite(onCurve) || !std::isfinite(static_cast<double>(onCurve)))
        return point + QStringLiteral(" — здесь функция не определена");
    // Terms that cancel leave the rounding of the largest of them, not a
    // value: such a remainder is zero.
    const long double noise = 1e-15L * termsMagnitude(values.family, state, onCurve);
    const double shown = std::abs(onCurve) <= noise ? 0.0 : static_cast<double>(onCurve);
    return point + QStringLiteral(" — на кривой y(%1) %2")
                       .arg(decimalText(x), QString::fromStdString(plot::relationText(shown, 2)));
}
