// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the application icon and writes it as one .ico file.
//
//   krivogram_app_icon <output-file>

#include "emblem.h"
#include "ico_writer.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Only images are drawn; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: krivogram_app_icon <output-file>\n");
        return 2;
    }
    try {
        // Largest first: the order Windows tools write and readers expect.
        QList<QImage> images;
        for (int size : {256, 128, 64, 48, 32, 16})
            images << app_icon::drawEmblem(size);
        const QByteArray ico = app_icon::encodeIco(images);

        QFile file(arguments[1]);
        if (!file.open(QIODevice::WriteOnly) || file.write(ico) != ico.size() || !file.flush())
            throw std::runtime_error(
                QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString())
                    .toStdString());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "krivogram_app_icon: %s\n", error.what());
        return 1;
    }
    return 0;
}
