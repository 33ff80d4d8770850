// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace controls {
class TEdit;
}

// What a pupil sees of a text, read from the pixels of a widget's grab.

// The dark pixels of an area: where they lie, and into how many runs of
// adjacent columns they fall (one run per glyph of a number).
struct Ink {
    int runs = 0;
    int pixels = 0;
    QRect bounds;  // empty when there is no ink
};

// Pixels darker than this grey are ink: the cores of black text, not the
// lighter grey of a box's frame nor the edges of its letters.
inline constexpr int kInkGrey = 100;

Ink inkIn(const QImage& image, const QRect& area);

// The contrast ratio of two colours as the web's accessibility guidelines
// define it, from 1 (none) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// Empty when the box shows its text from the first character to the last;
// else what is wrong. A number must also show one run of ink per glyph,
// clear of the frame, its digits as tall as the window font's.
QString wholeTextProblem(controls::TEdit* box, bool isNumber);
