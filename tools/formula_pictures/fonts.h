// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "typesetter.h"

#include <QString>

namespace formula_pictures {

// Registers DejaVu Serif Condensed, upright and italic, from the given
// folder and returns them, checked to be the faces of those very files, so the
// pictures do not depend on which fonts the system would pick.
// Throws std::runtime_error naming the file that is missing or unusable.
FontPair loadSerifFonts(const QString& fontDir);

}  // namespace formula_pictures
