// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/surface.h"

#include <QRgb>

namespace plot {

// 0xBBGGRR, the low byte red, to Qt's opaque 0xAARRGGBB.
constexpr QRgb toQRgb(Color color)
{
    return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

}  // namespace plot
