// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/picture_saving.h"

#include "controls/tedit.h"
#include "controls/timage.h"
#include "plot/number_text.h"
#include "surface/plot_at_ratio.h"
#include "window/plot_tooltip.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>

#include <algorithm>
#include <string>
#include <stdexcept>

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
    if (!panel.image->hasBitmap())
        throw std::runtime_error("the plot has not been drawn yet");
    return {readPlotValues(panel), panel.image->bitmap()};
}

PictureFormat formatOfPath(const QString& path, PictureFormat chosen)
{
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
        const auto entry = reinterpret_cast<KrivogramPlotExportEntry>(library.resolve(kPlotExportEntry));
        if (entry && (loaded = entry()))
            return *loaded;
        tried << library.errorString();
    }
    if (tried.isEmpty())
        tried << QStringLiteral("файла krivogram-export.so нет ни в одной из папок: ")
                     + plotExportFolders().join(QStringLiteral(", "));
    throw std::runtime_error(("Модуль сохранения и печати не загружен: " + tried.join(QStringLiteral("; "))).toStdString());
}

QString pictureFileName(const QString& typed, PictureFormat chosen)
{
    for (const QLatin1String offered : {QLatin1String(".png"), QLatin1String(".svg")})
        if (typed.endsWith(offered, Qt::CaseInsensitive))
            return typed;
    const bool svg = chosen == PictureFormat::Svg || chosen == PictureFormat::SvgWithGrid;
    const QLatin1String suffix(svg ? "svg" : "png");
    return typed.endsWith(QLatin1Char('.')) ? typed + suffix : typed + QLatin1Char('.') + suffix;
}

QByteArray encodedPicture(const PlotPicture& picture, PictureFormat format)
{
    if (format == PictureFormat::Svg || format == PictureFormat::SvgWithGrid)
        return plotExport().worksheetSvg(worksheetOf(picture.values, format == PictureFormat::SvgWithGrid));
    QImage image = picture.bitmap;
    if (format != PictureFormat::Png) {
        const PlotValues& v = picture.values;
        plot::PlotTexts texts{v.family, v.size, std::to_string(v.scale), {}};
        for (const int value : v.coefficients)
            texts.coefficients.push_back(std::to_string(value));
        if (picture.marked)
            texts.marks = keyPointsOf(v);
        image = plot::drawPlotAtRatio(texts, format == PictureFormat::Png2x ? 2 : 4);
        image.setDevicePixelRatio(1);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("the bitmap could not be encoded as PNG");
    return png;
}

std::optional<SaveFailure> savePlotPicture(const PlotPicture& picture, const QString& path, PictureFormat format)
{
    // Refused before the picture is encoded: nothing is made for a target
    // that cannot take it.
    if (auto refused = checkFileTarget(path))
        return refused;
    return writeFileReplacing(path, encodedPicture(picture, format));
}

void copyPlotPicture(const PlotPicture& picture)
{
    QGuiApplication::clipboard()->setImage(picture.bitmap);
}

std::optional<FileFailure> printPlotPicture(const PlotPicture& picture, QPrinter& printer, bool grid)
{
    return plotExport().print(worksheetOf(picture.values, grid), printer);
}
