// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "unit1_file_target.h"
#include "unit1_plot_text.h"

#include <QByteArray>
#include <QImage>
#include <QString>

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

// A plot as it is at one moment: what it shows, its exact bitmap, and the
// same picture as an SVG document.
struct PlotPicture {
    PlotValues values;
    QImage bitmap;
    QByteArray svg;
};

// Takes the panel's plot as it is now. Throws std::runtime_error when the
// panel has no drawn plot to take.
PlotPicture takePlotPicture(const PlotPanel& panel);

// The image's picture as an SVG document, drawn from the same operations as
// its bitmap. Throws std::runtime_error when they cannot be drawn again.
QByteArray svgOfImage(const controls::TImage& image, const QString& title);

enum class PictureFormat { Png, Svg };

// The format a file name asks for by its suffix (.png or .svg, in any case);
// any other name takes the format chosen in the dialog.
PictureFormat formatOfPath(const QString& path, PictureFormat chosen);

// The name a picture is saved under, from the name the pupil typed: kept
// as typed when it ends in one of the offered suffixes (.png, .svg, in any
// case), else given the chosen format's suffix, whatever dots it holds
// ("Иванов И.И" → "Иванов И.И.png"; a name ending in a dot takes the
// suffix after that dot).
QString pictureFileName(const QString& typed, PictureFormat chosen);

// Why a picture could not be saved (see FileFailure).
using SaveFailure = FileFailure;

// Writes the picture to path: the exact bitmap as PNG, or the SVG document,
// through writeFileReplacing (a temporary name, then a rename), so a failed
// write leaves neither a partial file nor a changed old one, and a FIFO or
// a device is refused before anything is opened. Throws std::runtime_error
// when the bitmap cannot be encoded.
std::optional<SaveFailure> savePlotPicture(const PlotPicture& picture, const QString& path,
                                           PictureFormat format);

// Puts the exact bitmap on the clipboard, as an image other programs paste.
void copyPlotPicture(const PlotPicture& picture);

// Half a millimetre per pixel of the bitmap: a 232-pixel plot prints
// 116 mm wide, the size of a plot in a workbook.
inline constexpr double kPrintedMillimetresPerPixel = 0.5;

// Prints the vector picture on one page at its fixed size, centred on the
// sheet, with the formula and the scale as a caption above it, laid out by
// layOutPrintedPage (the caption stays whole at any margins); on a smaller
// page the picture shrinks to fit. Every step is checked (printDocument):
// the failure's reason is returned, and a print to a file leaves no partial
// file. Throws std::runtime_error when the picture cannot be read back.
std::optional<FileFailure> printPlotPicture(const PlotPicture& picture, QPrinter& printer);
