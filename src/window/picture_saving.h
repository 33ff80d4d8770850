// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/plot_export.h"
#include "files/file_target.h"
#include "window/plot_texts.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPrinter;

namespace controls {
class TEdit;
class TImage;
}  // namespace controls

// The controls of one panel that its plot is made from.
struct PlotPanel {
    plot::Family family;
    controls::TImage* image;
    controls::TEdit* scaleBox;
    std::vector<controls::TEdit*> coefficientBoxes;
};

// The panel's values as its own controls show them now.
PlotValues readPlotValues(const PlotPanel& panel);

// A plot as it is at one moment: what it shows and its exact bitmap, and
// whether its key points are marked on it (a larger PNG marks them too; the
// worksheet figure never does, so that pupils find them).
struct PlotPicture {
    PlotValues values;
    QImage bitmap;
    bool marked = false;
};

// Takes the panel's plot as it is now. Throws std::runtime_error when the
// panel has no drawn plot to take.
PlotPicture takePlotPicture(const PlotPanel& panel);

// What a picture is saved as: the exact bitmap, the plot drawn by the engine
// at twice or four times its resolution (for slides), or the worksheet
// figure in SVG, with or without a light grid at the units.
enum class PictureFormat { Png, Png2x, Png4x, Svg, SvgWithGrid };

// The format a file name asks for by its suffix (.png or .svg, in any case),
// in the variant chosen in the dialog when that has the same suffix; any
// other name takes the format chosen.
PictureFormat formatOfPath(const QString& path, PictureFormat chosen);

// The name a picture is saved under, from the name the pupil typed: kept
// as typed when it ends in one of the offered suffixes (.png, .svg, in any
// case), else given the chosen format's suffix, whatever dots it holds
// ("Иванов И.И" → "Иванов И.И.png"; a name ending in a dot takes the
// suffix after that dot).
QString pictureFileName(const QString& typed, PictureFormat chosen);

// The picture as the file of that format holds it. Throws
// std::runtime_error when it cannot be made (the export module not loaded,
// an encoder failing).
QByteArray encodedPicture(const PlotPicture& picture, PictureFormat format);

// Why a picture could not be saved (see FileFailure).
using SaveFailure = FileFailure;

// Writes the picture to path in the format (see encodedPicture), through
// writeFileReplacing (a temporary name, then a rename), so a failed write
// leaves neither a partial file nor a changed old one, and a FIFO or a
// device is refused before anything is made or opened. Throws
// std::runtime_error when the picture cannot be encoded.
std::optional<SaveFailure> savePlotPicture(const PlotPicture& picture, const QString& path,
                                           PictureFormat format);

// Puts the exact bitmap on the clipboard, as an image other programs paste.
void copyPlotPicture(const PlotPicture& picture);

// The plot as a worksheet figure: the same frame and units, the formula.
plotexport::Worksheet worksheetOf(const PlotValues& values, bool grid);

// The export module (SVG and printing), loaded on the first call from the
// program's library folder and kept. Throws std::runtime_error, saying
// where it was looked for and why it did not load, when it cannot be.
const plotexport::PlotExport& plotExport();

// The folders the module is looked for in, in order: the installed
// program's library folder, the program's own folder and, in a build with
// tests, the build's. Until the module has loaded they may be changed.
QStringList& plotExportFolders();

// Prints the worksheet figure on one page: half a millimetre per pixel (a
// 232-pixel plot is 116 mm wide), centred on the sheet, the formula and the
// unit length under it; on a smaller page the whole figure shrinks to fit,
// and the unit length says so. Every step is checked (see
// plotexport::PlotExport::print): the failure's reason is returned, and a
// print to a file leaves no partial file. Throws std::runtime_error when
// the module cannot be loaded.
std::optional<FileFailure> printPlotPicture(const PlotPicture& picture, QPrinter& printer, bool grid = false);
