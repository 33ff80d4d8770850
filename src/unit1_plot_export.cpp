// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1_plot_export.h"

#include "controls/tedit.h"
#include "controls/timage.h"
#include "plot/number_text.h"
#include "surface/plot_at_ratio.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QSaveFile>

#include <algorithm>
#include <string>
#include <stdexcept>

// Takes a plot out of its panel as plain values plus a bitmap, then saves, copies or prints that
// snapshot, so later changes in the boxes don't reach it. A PNG at screen size and the clipboard
// use the bitmap itself; larger PNGs are drawn again from the values. SVG and printing turn the
// values into a worksheet and hand it to a module that is loaded on first use. Trouble with the
// target file comes back as a SaveFailure, while a missing plot, a missing module or a failed
// encoding is thrown.
PlotValues readPlotValues(const PlotPanel& panel)
{
    PlotValues values{panel.family, panel.image->size(), plot::parseInteger(panel.scaleBox->text().toStdString()),
                      {}};
    for (const controls::TEdit* box : panel.coefficientBoxes)
        values.coefficients.push_back(plot::parseInteger(box->text().toStdString()));
    return values;
}

PlotPicture takePlotPicture(const PlotPanel& panel)
{
    // Checked before the boxes are read, so a panel without a plot is reported as such even if its
    // boxes hold no numbers.
    if (!panel.image->hasBitmap())
        throw std::runtime_error("the plot has not been drawn yet");
    return {readPlotValues(panel), panel.image->bitmap()};
}

PictureFormat formatOfPath(const QString& path, PictureFormat chosen)
{
    // The suffix settles only PNG or SVG; the variant comes from the dialog's choice when that is
    // of the same kind. With the double-size PNG chosen, "a.PNG" stays double size and "a.svg"
    // becomes a plain SVG; with the SVG grid chosen, "a.png" becomes a PNG at screen size.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool chosenSvg = chosen == PictureFormat::Svg || chosen == PictureFormat::SvgWithGrid;
    if (suffix == QLatin1String("svg"))
        return chosenSvg ? chosen : PictureFormat::Svg;
    if (suffix == QLatin1String("png"))
        return chosenSvg ? PictureFormat::Png : chosen;
    return chosen;
}

plotexport::Worksheet worksheetOf(const PlotValues& values, bool grid)
{
    return {values.family, values.size, values.scale, values.coefficients, formulaText(values), grid};
}

QStringList& plotExportFolders()
{
    // Built on the first call, which needs the application object to exist for its folder. The
    // list is returned by reference and can be changed, but a change matters only until
    // plotExport() has loaded the module.
    static QStringList folders = [] {
        const QString program = QCoreApplication::applicationDirPath();
        QStringList list{QDir(program).filePath(QStringLiteral(KRIVOGRAM_EXPORT_MODULE_FROM_PROGRAM)), program};
#ifdef KRIVOGRAM_EXPORT_MODULE_BUILD_DIR
        list << QStringLiteral(KRIVOGRAM_EXPORT_MODULE_BUILD_DIR);
#endif
        return list;
    }();
    return folders;
}

const plotexport::PlotExport& plotExport()
{
    // Only success is remembered: after a failure this stays null and the next call searches the
    // folders again.
    static const plotexport::PlotExport* loaded = nullptr;
    if (loaded)
        return *loaded;
    QStringList tried;
    for (const QString& folder : plotExportFolders()) {
        const QString path = QDir(folder).filePath(QStringLiteral("krivogram-export.so"));
        if (!QFileInfo::exists(path))
            continue;
        // Kept loaded for the rest of the run: the module's object lives in it.
        QLibrary library(path);
        // resolve() loads the library if needed and gives null when the file can't be loaded or
        // lacks the symbol.
        const auto entry = reinterpret_cast<KrivogramPlotExportEntry>(library.resolve(kPlotExportEntry));
        // The assignment is part of the test: an entry that returns null counts as a failure, and
        // the search goes on to the next folder.
        if (entry && (loaded = entry()))
            return *loaded;
        tried << library.errorString();
    }
    // Empty here means that no folder held the file, since a file that was found but failed has
    // left its error in the list.
    if (tried.isEmpty())
        tried << QStringLiteral("файла krivogram-export.so нет ни в одной из папок: ")
                     + plotExportFolders().join(QStringLiteral(", "));
    throw std::runtime_error(("Модуль сохранения и печати не загружен: " + tried.join(QStringLiteral("; "))).toStdString());
}

namespace {

QString reasonFor(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return QStringLiteral("Файл нельзя создать в этой папке: её нет или в неё запрещено записывать.");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return QStringLiteral("Запись прервалась: возможно, на диске не осталось места.");
    case QFileDevice::RenameError:
        return QStringLiteral("Готовый файл не удалось поставить на место прежнего.");
    default:
        return QStringLiteral("Файл не удалось записать.");
    }
}

}  // namespace

QByteArray encodedPicture(const PlotPicture& picture, PictureFormat format)
{
    // Both SVG formats are made from the values alone; the bitmap isn't used.
    if (format == PictureFormat::Svg || format == PictureFormat::SvgWithGrid)
        return plotExport().worksheetSvg(worksheetOf(picture.values, format == PictureFormat::SvgWithGrid));
    QImage image = picture.bitmap;
    if (format != PictureFormat::Png) {
        const PlotValues& v = picture.values;
        // The drawing routine takes the numbers as text, so the snapshot's integers are written
        // out again instead of reading the boxes, which may have changed since.
        plot::PlotTexts texts{v.family, v.size, std::to_string(v.scale), {}};
        for (const int value : v.coefficients)
            texts.coefficients.push_back(std::to_string(value));
        image = plot::drawPlotAtRatio(texts, format == PictureFormat::Png2x ? 2 : 4);
        // At ratio 1 each pixel counts as one unit, so the enlarged picture is treated as a larger
        // image, not as a sharper one of the old size.
        image.setDevicePixelRatio(1);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name to tell it from.
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("the bitmap could not be encoded as PNG");
    return png;
}

std::optional<SaveFailure> savePlotPicture(const PlotPicture& picture, const QString& path, PictureFormat format)
{
    // Encoded before the file is opened, so an exception here leaves the target path untouched.
    const QByteArray bytes = encodedPicture(picture, format);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SaveFailure{reasonFor(file.error()), file.errorString()};
    // QSaveFile (Qt 6.4) commits a file that a failed write cut short (a
    // full disk, a file size limit) as if it were whole, so the write is
    // flushed and checked here, and only a whole file is committed; without
    // a commit the temporary file is removed when `file` goes.
    const bool written = file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
    if (written && file.commit())
        return std::nullopt;
    // A short write may leave no error code behind; it is then reported as a write error, which
    // gives the message about the disk being full.
    const QFileDevice::FileError error = file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
    // The error and its text are taken before cancelWriting(), which may change the file's state.
    const QString systemText = file.errorString();
    file.cancelWriting();
    return SaveFailure{reasonFor(error), systemText};
}

void copyPlotPicture(const PlotPicture& picture)
{
    QGuiApplication::clipboard()->setImage(picture.bitmap);
}

void printPlotPicture(const PlotPicture& picture, QPrinter& printer, bool grid)
{
    // Like SVG, print is laid out from the values, not from the bitmap.
    plotExport().print(worksheetOf(picture.values, grid), printer);
}
