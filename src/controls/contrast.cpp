// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/contrast.h"

#include "controls/tform.h"
#include "controls/tpanel.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// Measures how well two colours stand apart, picks black or white for a background and finds the
// colour behind a widget. The flag is shared by the whole process and merely stored here; the
// calculations don't consult it.
bool highContrastOn = false;

double channel(double value)
{
    // Undoes the sRGB gamma for a channel from 0 to 1.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    // Lighter over darker, so argument order doesn't matter; white and black give 1.05 / 0.05 =
    // 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor blackOrWhiteOn(const QColor& background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Mid-grey 128 has luminance of about 0.216: black gives 5.3, white 3.9, so black wins.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void setHighContrast(bool on)
{
    highContrastOn = on;
}

bool highContrast()
{
    return highContrastOn;
}

QColor backdropOf(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (const auto* panel = qobject_cast<const TPanel*>(parent))
        return panel->color();
    if (qobject_cast<const TForm*>(parent))
        return Qt::white;  // the form's client area
    return parent ? parent->palette().color(parent->backgroundRole()) : QColor(Qt::white);
}

}  // namespace controls
