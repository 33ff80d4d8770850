// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/picture_saving.h"

#include "controls/timage.h"
#include "window/comparison.h"
#include "window/crisp_plots.h"
#include "window/picture_dialog.h"
#include "window/plot_saved.h"
#include "window/plot_texts.h"
#include "window/worksheet_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include <memory>
#include <stdexcept>
#include <utility>

namespace window {

namespace {

// Copies a panel's plot into a PlotPicture and sends that copy to the clipboard or to a file. For
// a file, savePlot takes the copy before its dialog opens; once a path is selected, writePicture
// passes it to savePlotPicture, which checks the target, encodes the picture and writes it.
// Failures come back in two ways: a FileFailure for the file itself, and an exception for a
// picture that cannot be taken or encoded. The folder of the last successful save is the only
// state shared between saves.
const QString kSaveTitle = QStringLiteral("Сохранить рисунок");
const QString kNotSaved = QStringLiteral("Рисунок не сохранён.");

// The folder the save dialog opens in: where the pupil saved last during
// this run, else their pictures folder. Nothing is kept between runs.
QString& saveFolder()
{
    static QString folder;
    // Checked at each call, so a remembered folder that has since disappeared gives way to the
    // pictures folder, or to the home folder if that is missing too.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
    }
    return folder;
}

// Writes the picture, then says where it went or why it did not.
void writePicture(Panel& panel, const PlotPicture& picture, const QString& path, const PictureFormat& format,
                  QWidget* parent)
{
    if (const auto failure = savePlotPicture(picture, path, format)) {
        showFileFailure(parent, kSaveTitle, QStringLiteral("Рисунок не сохранён в файл «%1».").arg(wrappablePath(path)),
                        *failure);
        return;
    }
    // Reached only after a successful write, so a failed save leaves the remembered folder alone.
    saveFolder() = QFileInfo(path).absolutePath();
    tellSaved(panel, QFileInfo(path).absoluteFilePath(), parent);
}

}  // namespace

PlotPicture takePlotPicture(const Panel& panel)
{
    if (!panel.plot()->hasBitmap())
        throw std::runtime_error("the plot has not been drawn yet");
    return {panel.values(), panel.plot()->bitmap(), panel.state.marking, panel.state.trace.earlier(),
            panel.state.comparison.curve};
}

QByteArray encodedPicture(const PlotPicture& picture, const PictureFormat& format)
{
    if (format.kind == PictureKind::Worksheet)
        return plotExport().worksheetSvg(worksheetOf(picture.values, format.grid));
    QImage image = picture.bitmap;
    if (format.kind == PictureKind::Redrawn) {
        image = renderPlot(picture.values, format.ratio,
                           plotLayersFor(picture.values, picture.marked, picture.compared, picture.trace));
        // Changes only the image's scale factor and not its pixels, so the enlarged picture keeps
        // its full pixel size.
        image.setDevicePixelRatio(1);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("the bitmap could not be encoded as PNG");
    return png;
}

std::optional<FileFailure> savePlotPicture(const PlotPicture& picture, const QString& path,
                                           const PictureFormat& format)
{
    // Refused before the picture is encoded: nothing is made for a target
    // that cannot take it.
    if (auto refused = checkFileTarget(path))
        return refused;
    // The encoding finishes before writeFileReplacing is entered, so an exception from it leaves
    // the file at path untouched.
    return writeFileReplacing(path, encodedPicture(picture, format));
}

void copyPlot(Panel& panel)
{
    QWidget* parent = panel.plot()->window();
    runTellingFailure(parent, QStringLiteral("Копировать рисунок"), QStringLiteral("Рисунок не скопирован."),
                      [&] { QGuiApplication::clipboard()->setImage(takePlotPicture(panel).bitmap); });
}

void savePlot(Panel& panel)
{
    QWidget* parent = panel.plot()->window();
    runTellingFailure(parent, kSaveTitle, kNotSaved, [&] {
        // Taken now: the file holds the plot the pupil chose to save.
        auto picture = std::make_shared<const PlotPicture>(takePlotPicture(panel));
        auto* dialog = new PictureFileDialog(parent, kSaveTitle, saveFolder());
        dialog->selectFile(defaultFileName(panel.slug(), picture->values, QStringLiteral("png")));
        QObject::connect(dialog, &QFileDialog::fileSelected, parent,
                         [&panel, picture, dialog, parent](const QString& path) {
                             // Needs its own runTellingFailure: the outer one has already returned
                             // when this slot runs and cannot catch what it throws.
                             runTellingFailure(parent, kSaveTitle, kNotSaved, [&] {
                                 // The suffix in the path outweighs the selected filter: "a.svg"
                                 // is written as SVG even with a PNG filter selected.
                                 writePicture(panel, *picture, path, formatOfPath(path, dialog->chosenFormat()),
                                              parent);
                             });
                         });
        dialog->open();
    });
}

}  // namespace window
