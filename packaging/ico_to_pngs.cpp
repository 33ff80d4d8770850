// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the images of a Windows icon file as <folder>/<n>x<n>/<name>.png,
// the layout of the freedesktop hicolor theme, so the installed icons are the
// very pixels the program shows in its title bar.
//
//   krivogram_ico_to_pngs <file.ico> <folder> <name> <size>...
//
// Fails unless every size asked for is in the icon, square and readable, so a
// changed icon cannot silently install fewer sizes than the build expects.
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QMap>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "krivogram_ico_to_pngs: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);  // lets Qt find its image plugins
    const QStringList args = application.arguments();
    if (args.size() < 5)
        return fail("usage: krivogram_ico_to_pngs <file.ico> <folder> <name> <size>...");

    QImageReader reader(args[1], "ico");
    QMap<int, QImage> bySize;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            return fail(QStringLiteral("cannot reach image %1 of %2").arg(i).arg(args[1]));
        const QImage image = reader.read();
        if (image.isNull())
            return fail(QStringLiteral("image %1 of %2: %3").arg(i).arg(args[1], reader.errorString()));
        if (image.width() != image.height())
            return fail(QStringLiteral("image %1 of %2 is not square").arg(i).arg(args[1]));
        bySize.insert(image.width(), image.convertToFormat(QImage::Format_ARGB32));
    }

    for (const QString& sizeText : args.mid(4)) {
        const int size = sizeText.toInt();
        if (!bySize.contains(size))
            return fail(QStringLiteral("%1 has no %2-pixel image").arg(args[1], sizeText));
        const QString folder = QStringLiteral("%1/%2x%2").arg(args[2]).arg(size);
        if (!QDir().mkpath(folder))
            return fail("cannot create " + folder);
        QImageWriter writer(folder + '/' + args[3] + ".png", "png");
        if (!writer.write(bySize.value(size)))
            return fail(writer.fileName() + ": " + writer.errorString());
    }
    return 0;
}
