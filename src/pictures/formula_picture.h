// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace pictures {

// Reads the JPEG file at resourcePath (such as ":/formulas/cubic.jpg") and
// decodes it with decodeJpeg. Throws PictureError, naming resourcePath,
// when the file is missing or cannot be decoded.
QImage loadFormulaPicture(const QString& resourcePath);

}  // namespace pictures
