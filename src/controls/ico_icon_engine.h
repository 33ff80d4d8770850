// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

namespace controls {

// An icon over every image of one ICO file. Qt's own file loading keeps only
// the first image, so the window system would get the largest one and shrink
// it for the title bar; here each size the file holds is offered as drawn.
// Reading the file's directory is all the constructor does: an image is
// decoded when a size that needs it is asked for, and kept only until
// control returns to the event loop. The window system asks for every size,
// some twice, each time a window is made (menus and tooltips too) and keeps
// copies of its own; holding the decoded images for the program's life
// would cost a third of a megabyte for nothing.
class IcoIconEngine final : public QIconEngine {
public:
    // availableSizes() lists the images no larger than largestOffered on
    // either side (all of them by default); any size may still be asked for.
    explicit IcoIconEngine(const QString& fileName, int largestOffered = 0);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool isNull() override;

    // The sizes the file's directory lists, in its order.
    static QList<QSize> directorySizes(const QByteArray& head);

private:
    struct Image {
        QSize size;
        QPixmap decoded;  // null until first asked for
    };
    // Shared between clones: a QIcon detaches by cloning its engine.
    struct File {
        QString name;
        QByteArray directory;  // the header and the directory, as read
        std::vector<Image> images;
        int largestOffered = 0;  // 0: no limit
        bool releaseQueued = false;
    };

    Image* bestFor(const QSize& size) const;
    QPixmap decoded(Image& image) const;
    QImage embeddedImage(qsizetype index) const;
    static QImage bitmapImage(const QByteArray& data, QSize size);
    void releaseDecodedLater() const;

    std::shared_ptr<File> file_;
};

}  // namespace controls
