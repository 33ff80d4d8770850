// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/file_target.h"
#include "plot/compared_curve.h"
#include "window/panel.h"
#include "window/picture_formats.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace window {

// A plot as it is at one moment: what it shows and its exact bitmap,
// whether its key points are marked on it (a larger PNG marks them too; the
// worksheet figure never does, so that pupils find them), the earlier
// curves of its trace (a larger PNG has them too), and the curve of the
// panel it is compared with (a larger PNG draws it too).
struct PlotPicture {
    PlotValues values;
    QImage bitmap;
    bool marked = false;
    std::vector<plot::Coefficients> trace = {};
    std::optional<plot::ComparedCurve> compared = std::nullopt;
};

// Takes the panel's plot as it is now. Throws std::runtime_error when the
// panel has no drawn plot to take.
PlotPicture takePlotPicture(const Panel& panel);

// The picture as a file of that format holds it. Throws std::runtime_error
// when it cannot be made (the export module not loaded, an encoder failing).
QByteArray encodedPicture(const PlotPicture& picture, const PictureFormat& format);

// Writes the picture to path in the format (see encodedPicture), through
// writeFileReplacing (a temporary name, then a rename), so a failed write
// leaves neither a partial file nor a changed old one, and a FIFO or a
// device is refused before anything is made or opened. Throws
// std::runtime_error when the picture cannot be encoded.
std::optional<FileFailure> savePlotPicture(const PlotPicture& picture, const QString& path,
                                           const PictureFormat& format);

// The plot menu's "Копировать рисунок": the exact bitmap on the clipboard,
// as an image other programs paste.
void copyPlot(Panel& panel);

// The plot menu's "Сохранить рисунок…": the plot as it is now, saved where
// the pupil says in the save dialog, window-modal over the main window and
// opened without waiting. Failures end in a message box; a saved file is
// told on the panel (tellSaved).
void savePlot(Panel& panel);

}  // namespace window
