// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formulas.h"
#include "typesetter.h"

#include <QImage>

namespace formula_pictures {

// Sets the picture's formula at the given size in black on white, the ink
// left-aligned and vertically centred within the part of the picture that
// shows on screen. Throws std::runtime_error when the formula does not fit
// there with a clear margin all round.
QImage renderFormulaPicture(const FormulaPicture& picture, const FontPair& fonts, double emSize);

}  // namespace formula_pictures
