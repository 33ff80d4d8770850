// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QRawFont>

#include <stdexcept>

namespace formula_pictures {

namespace {

// Opens the font file directly as a raw font, then registers it with the font database to get a
// QFont that can draw. That QFont is resolved back to a raw font, and its family and style names
// must match the file's, so a substitute with other names is an error. The pair loader does this
// for both faces and requires them to share one units-per-em value.
QFont loadFace(const QString& path)
{
    const auto fail = [&](const QString& why) {
        return std::runtime_error(QStringLiteral("font %1: %2").arg(path, why).toStdString());
    };
    const QRawFont fileFace(path, 12, QFont::PreferNoHinting);
    if (!fileFace.isValid())
        throw fail(QStringLiteral("cannot be read"));

    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        throw fail(QStringLiteral("cannot be registered"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw fail(QStringLiteral("names no font family"));

    // One pixel per font unit: the outlines come at design resolution,
    // untouched by hinting, and are scaled to size afterwards.
    QFont font(families.first());
    // Faces of one family can share its name, so the style name is needed to pick this one.
    font.setStyleName(fileFace.styleName());
    font.setPixelSize(static_cast<int>(fileFace.unitsPerEm()));
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without this, a glyph the face lacks could be borrowed from another font.
    font.setStyleStrategy(QFont::NoFontMerging);

    const QRawFont chosen = QRawFont::fromFont(font);
    if (chosen.familyName() != fileFace.familyName() || chosen.styleName() != fileFace.styleName())
        throw fail(QStringLiteral("the font system offers %1 %2 instead")
                       .arg(chosen.familyName(), chosen.styleName()));
    return font;
}

}  // namespace

FontPair loadSerifFonts(const QString& fontDir)
{
    const QDir dir(fontDir);
    FontPair fonts{loadFace(dir.filePath(QStringLiteral("DejaVuSerifCondensed.ttf"))),
                   loadFace(dir.filePath(QStringLiteral("DejaVuSerifCondensed-Italic.ttf"))), 0};
    // loadFace set the pixel size to the units per em, so the value is read back from there.
    fonts.unitsPerEm = fonts.upright.pixelSize();
    if (fonts.italic.pixelSize() != fonts.unitsPerEm)
        throw std::runtime_error("the upright and italic faces differ in their units per em");
    return fonts;
}

}  // namespace formula_pictures
