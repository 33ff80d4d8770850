// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typesetter.h"

#include <QFontMetricsF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace formula_pictures {

namespace {

// Spacing in ems, after the classic rules for mathematical formulas.
constexpr double kThickSpace = 5.0 / 18;  // round a relation such as '='
constexpr double kMediumSpace = 4.0 / 18;  // round a binary operator such as '+'
constexpr double kThinSpace = 3.0 / 18;  // between a function name and its argument
constexpr double kScriptScale = 0.7;
constexpr double kSuperscriptRaise = 0.40;
constexpr double kSubscriptDrop = 0.22;
constexpr double kScriptSpace = 0.05;  // after a script, so it does not crowd what follows
constexpr double kDelimiterSpace = 0.06;  // on either side of a fraction
constexpr double kBarOverhang = 0.12;  // how far the bar reaches past the wider part
constexpr double kBarClearance = 0.16;  // between the bar and the ink above and below
constexpr double kBarThickness = 1;  // pixels

}  // namespace

Typesetter::Typesetter(const FontPair& fonts, double emSize)
    : fonts_(fonts), emSize_(emSize), scriptSize_(emSize * kScriptScale)
{
    ink_.setFillRule(Qt::WindingFill);
    axisHeight_ = -shape(upright("="), emSize_).outline.boundingRect().center().y();
}

Typesetter::SetPiece Typesetter::shape(const Piece& piece, double size) const
{
    const QFont& font = piece.face == Face::Italic ? fonts_.italic : fonts_.upright;
    QPainterPath outline;
    outline.addText(0, 0, font, piece.text);
    const double scale = size / fonts_.unitsPerEm;
    return {QTransform::fromScale(scale, scale).map(outline),
            QFontMetricsF(font).horizontalAdvance(piece.text) * scale};
}

void Typesetter::place(const SetPiece& set, double x, double baseline)
{
    ink_.addPath(set.outline.translated(x, baseline));
}

Typesetter& Typesetter::text(const Piece& piece)
{
    const SetPiece set = shape(piece, emSize_);
    place(set, penX_, 0);
    // An italic letter leans out past its advance; counting the overhang in
    // keeps a following exponent or sign clear of it.
    double advance = set.advance;
    if (piece.face == Face::Italic)
        advance = std::max(advance, set.outline.boundingRect().right());
    penX_ += advance;
    return *this;
}

Typesetter& Typesetter::relation(const QString& sign)
{
    penX_ += em(kThickSpace);
    text(upright(sign));
    penX_ += em(kThickSpace);
    return *this;
}

Typesetter& Typesetter::binary(const QString& sign)
{
    penX_ += em(kMediumSpace);
    text(upright(sign));
    penX_ += em(kMediumSpace);
    return *this;
}

Typesetter& Typesetter::thinSpace()
{
    penX_ += em(kThinSpace);
    return *this;
}

Typesetter& Typesetter::superscript(const Piece& piece)
{
    const SetPiece set = shape(piece, scriptSize_);
    place(set, penX_, -em(kSuperscriptRaise));
    penX_ += set.advance + em(kScriptSpace);
    return *this;
}

Typesetter& Typesetter::subscript(const Piece& piece)
{
    const SetPiece set = shape(piece, scriptSize_);
    place(set, penX_, em(kSubscriptDrop));
    penX_ += set.advance + em(kScriptSpace);
    return *this;
}

Typesetter& Typesetter::fraction(const Piece& numerator, const Piece& denominator)
{
    const SetPiece top = shape(numerator, emSize_);
    const SetPiece bottom = shape(denominator, emSize_);
    const QRectF topInk = top.outline.boundingRect();
    const QRectF bottomInk = bottom.outline.boundingRect();

    penX_ += em(kDelimiterSpace);
    const double barLeft = std::round(penX_);
    const double barWidth =
        std::round(std::max(topInk.width(), bottomInk.width()) + 2 * em(kBarOverhang));
    // The bar straddles the maths axis on whole pixel rows.
    const double barTop = std::round(-axisHeight_ - kBarThickness / 2);
    ink_.addRect(barLeft, barTop, barWidth, kBarThickness);

    const double middle = barLeft + barWidth / 2;
    const double clearance = em(kBarClearance);
    place(top, middle - topInk.center().x(), barTop - clearance - topInk.bottom());
    place(bottom, middle - bottomInk.center().x(),
          barTop + kBarThickness + clearance - bottomInk.top());

    penX_ = barLeft + barWidth + em(kDelimiterSpace);
    return *this;
}

}  // namespace formula_pictures
