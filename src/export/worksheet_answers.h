// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/plot_export.h"
#include "export/worksheet_paper.h"
#include "plot/key_points.h"
#include "plot/plot_state.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <vector>

class QPainter;

namespace plotexport {

// The answer key's marks, in the dark blue of the plot's own marks. On
// paper: a dot this wide at every key point inside the frame, dashed lines
// along the asymptotes.
QColor markColor();
inline constexpr double kDotRadius = 0.8;
inline constexpr double kAsymptoteWidth = 0.25;

// The key points of the figure's function, as the engine works them out.
plot::KeyPoints keyPointsOf(const Worksheet& sheet);

// Dashed lines along the asymptotes, across the whole frame.
void drawAsymptotes(QPainter& painter, const plot::PlotState& frame, QSizeF size, const Paper& paper,
                    const plot::KeyPoints& points);

// Dots on the key points that fall inside the frame; their centres.
std::vector<QPointF> drawKeyDots(QPainter& painter, const plot::PlotState& frame, QSizeF size, const Paper& paper,
                                 const plot::KeyPoints& points);

// The key-point list under the answer's figure: each point and each
// asymptote as the engine names them, with a capital letter, a line each
// or, where room is short, one after another ("Вершина (0; −4) • Нуль
// функции x = −2 • …"). A line breaks between words, never inside a
// point's coordinates or an equation.
QStringList answerLines(const plot::KeyPoints& points, bool flowing);

// The list's text size, and the height it takes wrapped at a width (all in
// the figure's pixels); drawn in a box of that width.
double answerEm(const Paper& paper);
double answerListHeight(const QStringList& lines, double width, const Paper& paper);
void drawAnswerList(QPainter& painter, const QStringList& lines, const QRectF& box, const Paper& paper);

}  // namespace plotexport
