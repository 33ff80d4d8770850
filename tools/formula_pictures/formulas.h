// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "typesetter.h"

#include <QSize>

#include <array>

namespace formula_pictures {

// One of the six formula pictures: its file name, its size and the part of
// it that its control on the panel shows (from the top-left corner; some
// controls are smaller than their pictures and cut them off).
struct FormulaPicture {
    const char* name;
    QSize size;
    QSize visible;
    void (*set)(Typesetter& formula);
};

extern const std::array<FormulaPicture, 6> kFormulaPictures;

}  // namespace formula_pictures
