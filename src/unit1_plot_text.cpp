// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1_plot_text.h"

#include "plot/key_points.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <cstdlib>

using plot::Family;

namespace {

const QString kMinus = QStringLiteral("\u2212");

const char* familySlug(Family family)
{
    switch (family) {
    case Family::Cubic: return "cubic";
    case Family::StraightLine: return "line";
    case Family::Parabola: return "parabola";
    case Family::Hyperbola: return "hyperbola";
    case Family::Exponential: return "exponential";
    case Family::Logarithmic: return "logarithm";
    }
    return "plot";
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
    QString name = QString::fromLatin1(familySlug(values.family));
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
