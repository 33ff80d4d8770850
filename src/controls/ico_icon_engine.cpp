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

#include <bit>
#include <cstring>

namespace controls {

namespace {

constexpr qsizetype kHeaderBytes = 6;
constexpr qsizetype kEntryBytes = 16;

int byteAt(const QByteArray& data, qsizetype at)
{
    return static_cast<unsigned char>(data[at]);
}

// The little-endian 32-bit word at a place in the data, which holds it.
quint32 dwordAt(const QByteArray& data, qsizetype at)
{
    return quint32(byteAt(data, at)) | quint32(byteAt(data, at + 1)) << 8 | quint32(byteAt(data, at + 2)) << 16
           | quint32(byteAt(data, at + 3)) << 24;
}

}  // namespace

IcoIconEngine::IcoIconEngine(const QString& fileName, int largestOffered)
    : file_(std::make_shared<File>())
{
    file_->name = fileName;
    file_->largestOffered = largestOffered;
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
        QImage picture = embeddedImage(index);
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

// The images an icon holds are read here when they are PNG files (the large
// ones are) or 32-bit bitmaps (the others): Qt's icon plugin hands a PNG to
// a reader that guesses its format and so loads every image plugin Qt has
// to ask it, Qt Svg among them; and loading the plugin at all, and reading
// the file's directory again for each image, costs several times what
// decoding a small bitmap does, just after the window's first frame.
// Null for an image in any other form, which the icon plugin reads.
QImage IcoIconEngine::embeddedImage(qsizetype index) const
{
    const QByteArray& directory = file_->directory;
    const qsizetype at = kHeaderBytes + kEntryBytes * index;
    if (at + kEntryBytes > directory.size())
        return {};
    const quint32 bytes = dwordAt(directory, at + 8);
    const quint32 offset = dwordAt(directory, at + 12);
    QFile ico(file_->name);
    if (!ico.open(QIODevice::ReadOnly) || !ico.seek(offset))
        return {};
    QByteArray data = ico.read(bytes);
    static constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
    if (data.startsWith(QByteArrayView(kPngSignature, 8))) {
        QBuffer buffer(&data);
        QImageReader reader(&buffer, "png");
        reader.setAutoDetectImageFormat(false);  // else it asks every plugin all the same
        return reader.read();
    }
    return bitmapImage(data, file_->images[std::size_t(index)].size);
}

// A bitmap in an icon: a BITMAPINFOHEADER of 40 bytes whose height counts
// the colour rows and the mask's, then the rows bottom up, 32 bits a pixel
// in the order blue, green, red, alpha, which is ARGB32 as the bytes of
// this little-endian machine lie. A bitmap whose alpha is 0 throughout
// takes its transparency from the mask instead: left to the plugin.
QImage IcoIconEngine::bitmapImage(const QByteArray& data, QSize size)
{
    static_assert(std::endian::native == std::endian::little, "the rows are taken as they lie");
    constexpr qsizetype kInfoBytes = 40;
    if (data.size() < kInfoBytes || dwordAt(data, 0) != kInfoBytes || qint32(dwordAt(data, 4)) != size.width()
        || qint32(dwordAt(data, 8)) != 2 * size.height() || (dwordAt(data, 12) >> 16) != 32
        || dwordAt(data, 16) != 0)
        return {};
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    if (data.size() < kInfoBytes + rowBytes * size.height())
        return {};
    QImage image(size, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int y = 0; y < size.height(); ++y) {
        const char* row = data.constData() + kInfoBytes + rowBytes * (size.height() - 1 - y);
        std::memcpy(image.scanLine(y), row, std::size_t(rowBytes));
        for (int x = 0; x < size.width() && !anyAlpha; ++x)
            anyAlpha = qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) != 0;
    }
    return anyAlpha ? image : QImage();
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
    const int largest = file_->largestOffered;
    QList<QSize> sizes;
    for (const Image& image : file_->images)
        if (largest <= 0 || (image.size.width() <= largest && image.size.height() <= largest))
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
