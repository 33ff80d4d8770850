// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/picture_formats.h"

#include <QFileInfo>

#include <stdexcept>
#include <string>

namespace window {

namespace {

// Keeps the table of picture formats and answers every question about them from it: by program
// name, by dialog filter, by file suffix. The table is constant and static, so the references and
// the span handed out stay valid for the whole run. Its order matters, since searches take the
// first match and formatOfFilter falls back to the first row.
constexpr PictureFormat kFormats[] = {
    {"png", "Рисунок PNG (*.png)", "png", PictureKind::Bitmap},
    {"png2x", "Рисунок PNG, вдвое крупнее (*.png)", "png", PictureKind::Redrawn, 2},
    {"png4x", "Рисунок PNG, вчетверо крупнее (*.png)", "png", PictureKind::Redrawn, 4},
    {"svg", "Векторный рисунок SVG (*.svg)", "svg", PictureKind::Worksheet},
    {"svg-grid", "Векторный рисунок SVG с сеткой (*.svg)", "svg", PictureKind::Worksheet, 1, true},
};

// Whether the name ends in ".<suffix>", in any case.
bool hasSuffix(const QString& name, const char* suffix)
{
    // The dot is part of the match, so a name like "mypng" does not count as having the suffix.
    return name.endsWith(QLatin1Char('.') + QLatin1String(suffix), Qt::CaseInsensitive);
}

}  // namespace

std::span<const PictureFormat> pictureFormats()
{
    return kFormats;
}

const PictureFormat& pictureFormat(std::string_view name)
{
    for (const PictureFormat& format : kFormats)
        if (name == format.name)
            return format;
    throw std::invalid_argument("no picture format " + std::string(name));
}

const PictureFormat& formatOfFilter(const QString& filter)
{
    for (const PictureFormat& format : kFormats)
        if (filter == QString::fromUtf8(format.filter))
            return format;
    return kFormats[0];
}

QStringList pictureFilters()
{
    QStringList filters;
    for (const PictureFormat& format : kFormats)
        filters << QString::fromUtf8(format.filter);
    return filters;
}

const PictureFormat& formatOfPath(const QString& path, const PictureFormat& chosen)
{
    const QString name = QFileInfo(path).fileName();
    // The chosen format is tried first because rows share suffixes. For "a.png" with png4x chosen,
    // the loop below alone would return png and lose the ratio of 4.
    if (hasSuffix(name, chosen.suffix))
        return chosen;
    for (const PictureFormat& format : kFormats)
        if (hasSuffix(name, format.suffix))
            return format;
    return chosen;
}

QString pictureFileName(const QString& typed, const PictureFormat& chosen)
{
    // Any offered suffix counts, not just the chosen one: "a.svg" stays as it is with a PNG format
    // chosen, and formatOfPath then picks an SVG format for it.
    for (const PictureFormat& format : kFormats)
        if (hasSuffix(typed, format.suffix))
            return typed;
    const QLatin1String suffix(chosen.suffix);
    return typed.endsWith(QLatin1Char('.')) ? typed + suffix : typed + QLatin1Char('.') + suffix;
}

}  // namespace window
