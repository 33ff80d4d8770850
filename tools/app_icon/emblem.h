// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace app_icon {

// The program's emblem at one icon size: a white plotting square with
// black axes and a red parabola on a blue rounded tile, transparent
// outside the tile. Each size is drawn for its own pixel grid rather than
// scaled from another, so the lines stay sharp down to 16 pixels.
QImage drawEmblem(int size);

}  // namespace app_icon
