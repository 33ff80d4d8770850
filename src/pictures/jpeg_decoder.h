// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pictures {

// Decodes a JPEG file held in memory with libjpeg into an RGB image of the
// file's size. name is what error messages call the picture.
//
// Throws PictureError for empty, truncated or corrupt data and for data
// that is not JPEG; libjpeg's warnings about damaged data count as errors,
// since it would otherwise fill the damage with grey and carry on.
QImage decodeJpeg(const QByteArray& data, const QString& name);

}  // namespace pictures
