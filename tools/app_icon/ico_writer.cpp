// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ico_writer.h"

#include <QBuffer>
#include <QDataStream>

#include <stdexcept>

namespace app_icon {

namespace {

// Builds an icon file in memory. Each image is first checked and encoded on its own, then the
// header, one directory entry per image and the encoded payloads are written in that order. The
// payloads have to exist before the directory, because an entry holds its payload's byte size and
// its offset from the start of the file. Both encoders are handed straight-alpha ARGB32 pixels,
// which the bitmap encoder reads as raw QRgb values.
constexpr int kPngSize = 256;
constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;
constexpr int kBitmapHeaderSize = 40;

QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode the 256-pixel image as PNG");
    return bytes;
}

// The bitmap's height counts the colour rows and the mask rows together.
QByteArray encodeBitmap(const QImage& image)
{
    const int size = image.width();
    // Mask rows hold one bit per pixel and are padded to whole 32-bit words: 16 pixels take 4
    // bytes, 48 pixels take (79 / 32) * 4 = 8.
    const int maskStride = ((size + 31) / 32) * 4;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The data size covers colour and mask: 16 pixels give 16 * 16 * 4 + 4 * 16 = 1088 bytes.
    out << quint32(kBitmapHeaderSize) << qint32(size) << qint32(2 * size) << quint16(1)
        << quint16(32) << quint32(0) << quint32(size * size * 4 + maskStride * size)
        << qint32(0) << qint32(0) << quint32(0) << quint32(0);

    // A positive height in the header means the bottom row comes first, here and in the mask.
    for (int y = size - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size; ++x)
            out << quint8(qBlue(row[x])) << quint8(qGreen(row[x])) << quint8(qRed(row[x]))
                << quint8(qAlpha(row[x]));
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray maskRow(maskStride, '\0');
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The leftmost pixel takes the highest bit, so x = 10 sets 0x20 in byte 1. A set bit hides
        // the pixel.
        for (int x = 0; x < size; ++x)
            if (qAlpha(row[x]) == 0)
                maskRow[x / 8] = char(maskRow[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(maskRow.constData(), maskStride);
    }
    return bytes;
}

}  // namespace

QByteArray encodeIco(const QList<QImage>& images)
{
    QList<QByteArray> payloads;
    for (const QImage& image : images) {
        if (image.width() != image.height() || image.width() < 1 || image.width() > kPngSize)
            throw std::runtime_error("icon images must be square, 1 to 256 pixels");
        const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
        payloads << (image.width() == kPngSize ? encodePng(straight) : encodeBitmap(straight));
    }

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    // Payloads start right after the directory: at 6 + 16 * 6 = 102 for six images.
    quint32 offset = kDirectorySize + kEntrySize * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        // A size of 256 does not fit the byte and is written as 0.
        out << quint8(size % 256) << quint8(size % 256) << quint8(0) << quint8(0) << quint16(1)
            << quint16(32) << quint32(payloads[i].size()) << quint32(offset);
        offset += payloads[i].size();
    }
    // Streaming a QByteArray with << would put its length before the data and throw the offsets
    // out.
    for (const QByteArray& payload : payloads)
        out.writeRawData(payload.constData(), static_cast<int>(payload.size()));
    return bytes;
}

}  // namespace app_icon
