// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QWidget;

namespace controls {

// The contrast ratio of two colours as WCAG 2 defines it, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more against background.
QColor blackOrWhiteOn(const QColor& background);

// The colour a widget sits on: its panel's colour, or its parent's window
// colour.
QColor backdropOf(const QWidget* widget);

}  // namespace controls
