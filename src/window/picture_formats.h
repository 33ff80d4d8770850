// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <string_view>

namespace window {

// How a picture of the plot is made.
enum class PictureKind {
    Bitmap,     // the exact bitmap, pixel for pixel
    Redrawn,    // drawn afresh by the engine at `ratio` times the bitmap's resolution
    Worksheet,  // the worksheet figure, as vectors
};

// One choice of the save dialog: everything the dialog, the saver and the
// file names need to know of it.
struct PictureFormat {
    const char* name;    // what the program calls it: "png", "png2x", "svg-grid"
    const char* filter;  // the dialog's choice, UTF-8: "Рисунок PNG (*.png)"
    const char* suffix;  // of the file's name, without its dot
    PictureKind kind;
    int ratio = 1;       // device pixels a plot pixel, for a redrawn picture
    bool grid = false;   // a worksheet figure with a grid
};

// The formats in the order the dialog offers them; the first is chosen at
// first.
std::span<const PictureFormat> pictureFormats();

// The format of that name; throws std::invalid_argument for one the
// program does not have.
const PictureFormat& pictureFormat(std::string_view name);

// The format of a choice of the dialog; the first for any other text.
const PictureFormat& formatOfFilter(const QString& filter);

// The dialog's choices, in order.
QStringList pictureFilters();

// The format a file name asks for by its suffix, in any case: the chosen
// format when it has that suffix, else the first format that has it; a name
// with no offered suffix takes the chosen format.
const PictureFormat& formatOfPath(const QString& path, const PictureFormat& chosen);

// The name a picture is saved under, from the name the pupil typed: kept as
// typed when it ends in an offered suffix (in any case), else given the
// chosen format's suffix, whatever dots it holds ("Иванов И.И" → "Иванов
// И.И.png"; a name ending in a dot takes the suffix after that dot).
QString pictureFileName(const QString& typed, const PictureFormat& chosen);

}  // namespace window
