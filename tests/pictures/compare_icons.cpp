// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// compare_icons <made.ico> <committed.ico>
//
// Exits 0 when both icon files hold the same images, in the same order and
// sizes, with no colour or alpha channel more than kTolerance apart. Qt's
// antialiasing picks its code path by the processor it runs on, and the
// paths round the odd edge pixel differently, so the icon generator's bytes
// differ from machine to machine while the pictures do not.

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kTolerance = 2;

QList<QImage> readIcon(const char* path)
{
    QImageReader reader(QString::fromLocal8Bit(path), "ico");
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
        images.append(reader.read().convertToFormat(QImage::Format_ARGB32));
    return images;
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: compare_icons <made.ico> <committed.ico>\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QList<QImage> made = readIcon(argv[1]);
    const QList<QImage> committed = readIcon(argv[2]);
    if (made.isEmpty() || made.size() != committed.size()) {
        std::fprintf(stderr, "%lld images made, %lld committed\n", static_cast<long long>(made.size()),
                     static_cast<long long>(committed.size()));
        return 1;
    }
    for (qsizetype i = 0; i < made.size(); ++i) {
        if (made[i].size() != committed[i].size()) {
            std::fprintf(stderr, "image %lld: %d px made, %d px committed\n", static_cast<long long>(i),
                         made[i].width(), committed[i].width());
            return 1;
        }
        for (int y = 0; y < made[i].height(); ++y)
            for (int x = 0; x < made[i].width(); ++x)
                if (channelDistance(made[i].pixel(x, y), committed[i].pixel(x, y)) > kTolerance) {
                    std::fprintf(stderr, "image %lld (%d px) differs at (%d, %d)\n",
                                 static_cast<long long>(i), made[i].width(), x, y);
                    return 1;
                }
    }
    return 0;
}
