// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace plotexport {

// A figure is drawn in its plot's pixels, but what a reader needs of it --
// the width of a line, the size of a number, the gap beside an axis -- is
// set on paper, in millimetres, at whatever size the figure is printed.
// At half a millimetre per pixel (a 232-pixel plot 116 mm wide) every
// length below is the one the figure has always had.
class Paper {
public:
    explicit Paper(double millimetresPerPixel) : mmPerPx_(millimetresPerPixel) {}

    double millimetresPerPixel() const { return mmPerPx_; }
    // Text follows a smaller figure only so far: down to 80 % of its size,
    // so that six figures on a page keep numbers a pupil reads.
    double textScale() const;
    // A length on paper in the figure's pixels.
    double px(double millimetres) const { return millimetres / mmPerPx_; }
    // A length that goes with the text (a font's size, a gap beside a
    // number), scaled with it.
    double textPx(double millimetres) const { return px(millimetres * textScale()); }

private:
    double mmPerPx_;
};

// Lengths on paper, in millimetres.
inline constexpr double kAxisWidth = 0.3;
inline constexpr double kTickWidth = 0.25;
inline constexpr double kTickHalf = 1.5;
inline constexpr double kArrowLength = 3.5;
inline constexpr double kArrowHalfWidth = 1.25;
inline constexpr double kCurveWidth = 0.6;
inline constexpr double kNumberEm = 3.5;  // text, before textScale
inline constexpr double kLetterEm = 4.5;

// Text at any size: em is the font's size in the painter's units, which
// need not be whole (a font's pixel size must be). The text's box is its
// advance by the font's ascent and descent.
QSizeF textSize(const QString& text, double em, bool italic = false);
void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text, double em,
              bool italic = false);
// The height text takes when wrapped at words to width.
double wrappedHeight(const QString& text, double em, double width);

}  // namespace plotexport
