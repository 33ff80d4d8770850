// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/plot_texts.h"

#include "plot/key_points.h"
#include "plot/number_text.h"

#include <iterator>

namespace window {

QString formulaText(const PlotValues& values)
{
    // The engine writes it, so the key points' titles say the same.
    return QString::fromStdString(plot::formulaText(values.family, values.coefficients));
}

QString defaultFileName(const char* slug, const PlotValues& values, const QString& suffix)
{
    static const char letters[] = {'a', 'b', 'c', 'd'};
    QString name = QString::fromLatin1(slug);
    for (std::size_t i = 0; i < values.coefficients.size() && i < std::size(letters); ++i)
        name += QStringLiteral("_%1%2").arg(QLatin1Char(letters[i])).arg(values.coefficients[i]);
    return name + QStringLiteral("_h%1.%2").arg(values.scale).arg(suffix);
}

QString decimalText(double value)
{
    return QString::fromStdString(plot::fixedText(value, 2));
}

}  // namespace window
