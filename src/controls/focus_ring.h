// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

namespace controls {

// The keyboard focus as a pupil sees it: a solid ring two pixels wide in
// black or white, whichever stands out more against the panel (at least
// 3:1 on every panel colour). A box's ring lies round the box, with its
// spinner, on the panel; its container paints it (paintFocusRing). A track
// bar draws its ring along its own edge. Nothing changes without the focus.
constexpr int kFocusRingWidth = 2;

// The part of its container a focused control's ring goes round: a box
// with its spinner, or the control alone. Empty for a widget that gets no
// ring from its container.
QRect focusArea(const QWidget* control);

// Paints the ring of container's focused child, if it has one, clipped to
// the painter's region.
void paintFocusRing(QPainter& painter, const QWidget* container, const QColor& backdrop);

// Draws a ring just inside rect.
void drawRing(QPainter& painter, const QRect& rect, const QColor& color);

// Keeps container's ring where the focus is: repaints round the child that
// lost it and the one that gained it.
void followFocusRing(QWidget* container);

}  // namespace controls
