// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

// Why a picture could not be saved: a sentence for the pupil, and the
// system's own words for whoever helps them.
struct SaveFailure {
    QString reason;
    QString systemText;
};

// Writes the picture to path: the exact bitmap as PNG, or the SVG document.
// The file is written under a temporary name in the same folder and takes
// the path's name only once complete, so a failed write leaves neither a
// partial file nor a changed old one, and nothing lands outside the folder.
// Throws std::runtime_error when the bitmap cannot be encoded.
std::optional<SaveFailure> savePlotPicture(const PlotPicture& picture, const QString& path,
                                           PictureFormat format);

// Puts the exact bitmap on the clipboard, as an image other programs paste.
void copyPlotPicture(const PlotPicture& picture);

// Half a millimetre per pixel of the bitmap: a 232-pixel plot prints
// 116 mm wide, the size of a plot in a workbook.
inline constexpr double kPrintedMillimetresPerPixel = 0.5;

// Prints the vector picture on one page at its fixed size, centred on the
// sheet, with the formula and the scale as a caption above it; on a smaller
// page it shrinks to fit. Throws std::runtime_error when the printer cannot
// start.
void printPlotPicture(const PlotPicture& picture, QPrinter& printer);
