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

// Whether the panels' texts and track bars' ticks are drawn to read at
// 4.5:1 on their panel (--high-contrast); off, they keep the original
// design's black. Set before the window is built.
void setHighContrast(bool on);
bool highContrast();

// The colour for text on a panel in high contrast: black or white, the one
// that reads better (4.5:1 or more on every panel colour of the window).
inline QColor textColourOn(const QColor& panel)
{
    return blackOrWhiteOn(panel);
}

// The colour a widget sits on: its panel's colour, or its parent's window
// colour.
QColor backdropOf(const QWidget* widget);

}  // namespace controls
