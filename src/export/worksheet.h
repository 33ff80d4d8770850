// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/plot_export.h"
#include "plot/plot_state.h"

#include <QPolygonF>
#include <QString>

#include <vector>

class QPainter;

namespace plotexport {

// The curve in the frame's pixel coordinates (fractions of a pixel, y
// growing downwards) as pieces of polyline: sampled more finely where it
// bends, broken where the function is undefined (the hyperbola's pole, the
// logarithm for x ≤ 0) and cut at the frame's edges. None at scale 0.
std::vector<QPolygonF> curvePieces(const Worksheet& sheet);

// Every how many units a number is written under the ticks: 1, 2, 5, 10,
// 20, 50..., the first that leaves numbers at least kNumberSpacing pixels
// apart.
inline constexpr int kNumberSpacing = 14;
int numberStep(int scale);

// Height of the caption under the frame, in the figure's pixels.
inline constexpr double kCaptionHeight = 24;

// The length of one unit on paper, with a decimal comma ("единичный
// отрезок — 12,5 мм"); none at scale 0. The caption is the formula and it:
// "y = x² − 4, единичный отрезок — 10 мм".
QString unitLengthText(const Worksheet& sheet, double millimetresPerPixel);
QString captionOf(const Worksheet& sheet, double millimetresPerPixel);

// Draws the figure with its top-left corner at the painter's origin, one
// painter unit to a pixel of the plot: the frame (sheet.size), then the
// caption below it (kCaptionHeight). millimetresPerPixel is the size the
// figure will have on paper, for the caption's unit length.
void drawWorksheet(QPainter& painter, const Worksheet& sheet, double millimetresPerPixel);

}  // namespace plotexport
