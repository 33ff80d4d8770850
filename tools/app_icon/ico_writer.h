// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QImage>

namespace app_icon {

// Packs square images into one Windows icon file, in the order given, all
// as 32-bit entries with alpha: images of 256 pixels as PNG data (the form
// Windows expects for that size), smaller ones as bottom-up BGRA bitmaps
// followed by the 1-bit AND mask that older readers use for transparency.
QByteArray encodeIco(const QList<QImage>& images);

}  // namespace app_icon
