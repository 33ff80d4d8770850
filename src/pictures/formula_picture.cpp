// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/formula_picture.h"

#include "pictures/jpeg_decoder.h"
#include "pictures/picture_error.h"

#include <QFile>

namespace pictures {

QImage loadFormulaPicture(const QString& resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError(resourcePath, QStringLiteral("cannot open it: %1").arg(file.errorString()));
    const QByteArray data = file.readAll();
    // readAll returns whatever it got and reports no failure itself, so the error state is asked
    // separately; otherwise a read cut short would be reported as a damaged picture instead of a
    // read error.
    if (file.error() != QFileDevice::NoError)
        throw PictureError(resourcePath, QStringLiteral("cannot read it: %1").arg(file.errorString()));
    return decodeJpeg(data, resourcePath);
}

}  // namespace pictures
