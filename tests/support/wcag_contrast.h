// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

#include <algorithm>
#include <cmath>

// WCAG 2's relative luminance and contrast ratio, as the guideline writes
// them: the tests' own oracle, apart from the program's controls/contrast.
inline double wcagLinear(int channel8)
{
    const double c = channel8 / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double wcagContrast(QRgb a, QRgb b)
{
    const auto lum = [](QRgb c) {
        return 0.2126 * wcagLinear(qRed(c)) + 0.7152 * wcagLinear(qGreen(c)) + 0.0722 * wcagLinear(qBlue(c));
    };
    const double la = lum(a);
    const double lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
