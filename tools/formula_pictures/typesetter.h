// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPainterPath>
#include <QString>

namespace formula_pictures {

enum class Face { Upright, Italic };

// A piece of text set in one face: letters standing for variables and
// coefficients are italic, digits, signs and function names upright.
struct Piece {
    QString text;
    Face face;
};

inline Piece italic(const QString& text) { return {text, Face::Italic}; }
inline Piece upright(const QString& text) { return {text, Face::Upright}; }

// The two faces of one serif family, loaded at the design size of the font
// (one pixel per font unit) so that the outlines come unhinted and can be
// scaled to any size without depending on how the system rasterises text.
struct FontPair {
    QFont upright;
    QFont italic;
    int unitsPerEm;
};

// Sets a one-line formula left to right into a path of glyph outlines, in
// pixels, with the baseline at y = 0 and y growing downwards. Spacing and
// script placement follow the usual rules of mathematical typesetting:
// thick spaces round relations, medium spaces round binary operators,
// scripts at 70 % size, raised or lowered from the baseline.
class Typesetter {
public:
    Typesetter(const FontPair& fonts, double emSize);

    Typesetter& text(const Piece& piece);
    Typesetter& relation(const QString& sign);
    Typesetter& binary(const QString& sign);
    Typesetter& thinSpace();
    Typesetter& superscript(const Piece& piece);
    Typesetter& subscript(const Piece& piece);
    // A stacked fraction centred on the maths axis, with a bar one pixel
    // thick placed on whole pixel rows so it prints sharp.
    Typesetter& fraction(const Piece& numerator, const Piece& denominator);

    const QPainterPath& ink() const { return ink_; }

private:
    struct SetPiece {
        QPainterPath outline;  // at the origin: baseline y = 0, pen at x = 0
        double advance;
    };
    SetPiece shape(const Piece& piece, double size) const;
    void place(const SetPiece& set, double x, double baseline);
    double em(double fraction) const { return fraction * emSize_; }

    const FontPair& fonts_;
    double emSize_;
    double scriptSize_;
    double axisHeight_;  // height of the middle of '=' above the baseline
    QPainterPath ink_;
    double penX_ = 0;
};

}  // namespace formula_pictures
