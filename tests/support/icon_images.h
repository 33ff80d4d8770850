// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QtEndian>

// Zero past the end: the bound also tells GCC's array-bounds check, in the
// sanitized build, that an empty array is never read.
inline quint32 littleEndianDword(const QByteArray& data, qsizetype at)
{
    return at >= 0 && at + 4 <= data.size() ? qFromLittleEndian<quint32>(data.constData() + at) : 0;
}

// The images of the icon file decoded here, apart from Qt's reader: the
// 256-pixel one is a PNG, the others 32-bit bitmaps stored bottom-up, BGRA.
inline QList<QImage> iconImagesByHand()
{
    QFile file(QStringLiteral(":/icons/krivogram.ico"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    QList<QImage> images;
    const int count = int(littleEndianDword(data, 4) & 0xFFFF);
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const QByteArray bytes = data.mid(littleEndianDword(data, entry + 12), littleEndianDword(data, entry + 8));
        if (bytes.startsWith("\x89PNG")) {
            images << QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
            continue;
        }
        const int size = int(littleEndianDword(bytes, 4));
        QImage image(size, size, QImage::Format_ARGB32);
        for (int row = 0; row < size; ++row) {
            for (int x = 0; x < size; ++x) {
                const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + 40 + (row * size + x) * 4;
                image.setPixel(x, size - 1 - row, qRgba(p[2], p[1], p[0], p[3]));
            }
        }
        images << image;
    }
    return images;
}
