// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ico_icon_engine.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

namespace controls {

namespace {

constexpr qsizetype kHeaderBytes = 6;
constexpr qsizetype kEntryBytes = 16;

int byteAt(const QByteArray& data, qsizetype at)
{
    return static_cast<unsigned char>(data[at]);
}

}  // namespace

IcoIconEngine::IcoIconEngine(const QString& fileName)
    : file_(std::make_shared<File>())
{
    file_->name = fileName;
    QFile ico(fileName);
    if (!ico.open(QIODevice::ReadOnly))
        return;
    QByteArray head = ico.read(kHeaderBytes);
    if (head.size() == kHeaderBytes)
        head += ico.read(kEntryBytes * (byteAt(head, 4) | byteAt(head, 5) << 8));
    for (const QSize& size : directorySizes(head))
        file_->images.push_back({size, {}});
    file_->directory = head;
}

QList<QSize> IcoIconEngine::directorySizes(const QByteArray& head)
{
    QList<QSize> sizes;
    // Reserved 0, then type 1 for an icon (2 would be a cursor).
    if (head.size() < kHeaderBytes || byteAt(head, 0) || byteAt(head, 1) || byteAt(head, 2) != 1
        || byteAt(head, 3))
        return sizes;
    const int count = byteAt(head, 4) | byteAt(head, 5) << 8;
    for (int i = 0; i < count && kHeaderBytes + kEntryBytes * (i + 1) <= head.size(); ++i) {
        const qsizetype at = kHeaderBytes + kEntryBytes * i;
        // A side of 256 pixels is stored as 0.
        const int width = byteAt(head, at) ? byteAt(head, at) : 256;
        const int height = byteAt(head, at + 1) ? byteAt(head, at + 1) : 256;
        sizes.append(QSize(width, height));
    }
    return sizes;
}

// The smallest image that covers the size, else the largest there is.
IcoIconEngine::Image* IcoIconEngine::bestFor(const QSize& size) const
{
    const auto area = [](const Image* image) { return qint64(image->size.width()) * image->size.height(); };
    Image* smallestCovering = nullptr;
    Image* largest = nullptr;
    for (Image& image : file_->images) {
        const bool covers = image.size.width() >= size.width() && image.size.height() >= size.height();
        if (covers && (!smallestCovering || area(&image) < area(smallestCovering)))
            smallestCovering = &image;
        if (!largest || area(&image) > area(largest))
            largest = &image;
    }
    return smallestCovering ? smallestCovering : largest;
}

QPixmap IcoIconEngine::decoded(Image& image) const
{
    if (image.decoded.isNull()) {
        const auto index = &image - file_->images.data();
        QImage picture = embeddedPng(index);
        if (picture.isNull()) {
            QImageReader reader(file_->name, "ico");
            reader.setAutoDetectImageFormat(false);
            if (reader.jumpToImage(int(index)))
                picture = reader.read();
        }
        // Kept as decoded, unpremultiplied: the form the window system takes
        // its copy in, so handing it over converts nothing.
        image.decoded = QPixmap::fromImage(picture, Qt::NoFormatConversion);
        releaseDecodedLater();
    }
    return image.decoded;
}

// An image stored as a PNG file inside the icon (the large ones are) is
// decoded here, as PNG: Qt's icon plugin hands such an image to a reader
// that guesses its format and so loads every image plugin Qt has to ask
// it, Qt Svg among them, just after the window's first frame.
// Null for an image stored as a bitmap, which the icon plugin reads.
QImage IcoIconEngine::embeddedPng(qsizetype index) const
{
    const QByteArray& directory = file_->directory;
    const qsizetype at = kHeaderBytes + kEntryBytes * index;
    if (at + kEntryBytes > directory.size())
        return {};
    const auto dword = [&](qsizetype from) {
        return quint32(byteAt(directory, from)) | quint32(byteAt(directory, from + 1)) << 8
               | quint32(byteAt(directory, from + 2)) << 16 | quint32(byteAt(directory, from + 3)) << 24;
    };
    const quint32 bytes = dword(at + 8);
    const quint32 offset = dword(at + 12);
    QFile ico(file_->name);
    if (!ico.open(QIODevice::ReadOnly) || !ico.seek(offset))
        return {};
    static constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
    if (ico.peek(8) != QByteArrayView(kPngSignature, 8))
        return {};
    QByteArray png = ico.read(bytes);
    QBuffer buffer(&png);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);  // else it asks every plugin all the same
    return reader.read();
}

void IcoIconEngine::releaseDecodedLater() const
{
    if (file_->releaseQueued || !QCoreApplication::instance())
        return;
    file_->releaseQueued = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [weak = std::weak_ptr<File>(file_)] {
        if (const std::shared_ptr<File> file = weak.lock()) {
            for (Image& image : file->images)
                image.decoded = QPixmap();
            file->releaseQueued = false;
        }
    });
}

QSize IcoIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const Image* image = bestFor(size);
    if (!image)
        return {};
    QSize actual = image->size;
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap IcoIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    Image* image = bestFor(size);
    if (!image)
        return {};
    QPixmap pixmap = decoded(*image);
    const QSize actual = actualSize(size, mode, state);
    if (!pixmap.isNull() && pixmap.size() != actual)
        pixmap = pixmap.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Disabled and selected looks are the style's, as for any other icon.
    if (mode != QIcon::Normal && mode != QIcon::Active && qobject_cast<QApplication*>(qApp)) {
        QStyleOption option;
        option.palette = QApplication::palette();
        pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    return pixmap;
}

void IcoIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap drawn = pixmap(rect.size(), mode, state);
    QRect target(QPoint(), drawn.size());
    target.moveCenter(rect.center());
    painter->drawPixmap(target, drawn);
}

QList<QSize> IcoIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const Image& image : file_->images)
        sizes.append(image.size);
    return sizes;
}

QString IcoIconEngine::key() const
{
    return QStringLiteral("IcoIconEngine");
}

QIconEngine* IcoIconEngine::clone() const
{
    return new IcoIconEngine(*this);
}

bool IcoIconEngine::isNull()
{
    return file_->images.empty();
}

}  // namespace controls
