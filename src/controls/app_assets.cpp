// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/app_assets.h"

#include "controls/ico_icon_engine.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QResource>
#include <QTranslator>

namespace controls {

namespace {

// Turns the program's compiled-in resources into the window font, Qt's translation and the icons.
// The font is registered on the first request and its family name reused; each icon call builds a
// new engine, which the returned QIcon owns.
constexpr int kWindowFontPixels = 12;

// The resources are stored uncompressed: the font database and the
// translator read them in place instead of unpacking a copy.
QByteArray resourceBytes(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    // The array borrows the bytes without owning them; they outlive the local QResource because
    // they are part of the program.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

}  // namespace

QFont bundledWindowFont()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFontFromData(
            resourceBytes(QStringLiteral(":/fonts/LiberationSans-Regular.ttf")));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // If registration fails, the id is -1 and the list is empty; the font is then looked up by
        // name among the installed ones.
        return families.isEmpty() ? QStringLiteral("Liberation Sans") : families.first();
    }();
    QFont font(family);
    font.setPixelSize(kWindowFontPixels);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void installRussianQtTexts(QCoreApplication& application)
{
    // On success the application owns the translator, which must live as long as it is installed.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral(":/translations/qtbase_ru.qm")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

QIcon applicationIcon()
{
    return QIcon(new IcoIconEngine(QStringLiteral(":/icons/krivogram.ico")));
}

QIcon windowSystemIcon()
{
    constexpr int kLargestShown = 64;
    return QIcon(new IcoIconEngine(QStringLiteral(":/icons/krivogram.ico"), kLargestShown));
}

}  // namespace controls
