// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formulas.h"

namespace formula_pictures {

namespace {

// Spells out the six formulas as chains of Typesetter calls and gathers them in a table with their
// names and sizes. Each call works at the current pen position and moves the pen right, so the
// order of calls is the order on the page.
void setCubic(Typesetter& f)
{
    f.text(italic("y")).relation("=").text(italic("ax")).superscript(upright("3"));
    f.binary("+").text(italic("bx")).superscript(upright("2"));
    f.binary("+").text(italic("cx")).binary("+").text(italic("d"));
}

void setLine(Typesetter& f)
{
    f.text(italic("y")).relation("=").text(italic("ax")).binary("+").text(italic("b"));
}

void setParabola(Typesetter& f)
{
    f.text(italic("y")).relation("=").text(italic("ax")).superscript(upright("2"));
    f.binary("+").text(italic("bx")).binary("+").text(italic("c"));
}

void setHyperbola(Typesetter& f)
{
    // Both parts go in with one call, since the bar's width depends on the wider of them.
    f.text(italic("y")).relation("=").fraction(italic("a"), italic("x"));
    f.binary("+").text(italic("b"));
}

void setExponential(Typesetter& f)
{
    f.text(italic("y")).relation("=").text(italic("a")).superscript(italic("x"));
    f.binary("+").text(italic("b"));
}

void setLogarithm(Typesetter& f)
{
    f.text(italic("y")).relation("=").text(upright("log")).subscript(italic("a"));
    f.thinSpace().text(italic("x")).binary("+").text(italic("b"));
}

}  // namespace

// Each row holds the name, the full size, the visible size and the setter. The cubic is 195 pixels
// wide but must fit the 191 that show.
const std::array<FormulaPicture, 6> kFormulaPictures{{
    {"cubic", {195, 32}, {191, 32}, setCubic},
    {"line", {122, 34}, {120, 29}, setLine},
    {"parabola", {148, 33}, {144, 33}, setParabola},
    {"hyperbola", {96, 53}, {96, 53}, setHyperbola},
    {"exponential", {99, 34}, {99, 34}, setExponential},
    {"logarithm", {126, 39}, {126, 35}, setLogarithm},
}};

}  // namespace formula_pictures
