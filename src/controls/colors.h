// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "surface/rgb.h"

#include <QColor>
#include <QtGlobal>

namespace controls {

// Colours in the layout are written 0xBBGGRR, as the plots' are.
inline QColor colorFromBgr(quint32 bgr)
{
    return QColor(plot::toQRgb(bgr));
}

}  // namespace controls
