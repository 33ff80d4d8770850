// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1_plot_export.h"

#include "controls/tedit.h"
#include "controls/timage.h"
#include "plot/number_text.h"
#include "surface/svg_surface.h"
#include "unit1_print_job.h"
#include "unit1_print_layout.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>

#include <algorithm>
#include <stdexcept>

PlotValues readPlotValues(const PlotPanel& panel)
{
    PlotValues values{panel.family, panel.image->size(), plot::parseInteger(panel.scaleBox->text().toStdString()),
                      {}};
    for (const controls::TEdit* box : panel.coefficientBoxes)
        values.coefficients.push_back(plot::parseInteger(box->text().toStdString()));
    return values;
}

QByteArray svgOfImage(const controls::TImage& image, const QString& title)
{
    plot::SvgSurface svg(image.size(), title, QStringLiteral("Кривограм"));
    if (!image.replayDrawing(svg))
        throw std::runtime_error("the plot's drawing is not kept, so it has no vector copy");
    return svg.finish();
}

PlotPicture takePlotPicture(const PlotPanel& panel)
{
    if (!panel.image->hasBitmap())
        throw std::runtime_error("the plot has not been drawn yet");
    PlotPicture picture{readPlotValues(panel), panel.image->bitmap(), {}};
    picture.svg = svgOfImage(*panel.image, captionText(picture.values));
    return picture;
}

PictureFormat formatOfPath(const QString& path, PictureFormat chosen)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    return chosen;
}

QString pictureFileName(const QString& typed, PictureFormat chosen)
{
    for (const QLatin1String offered : {QLatin1String(".png"), QLatin1String(".svg")})
        if (typed.endsWith(offered, Qt::CaseInsensitive))
            return typed;
    const QLatin1String suffix(chosen == PictureFormat::Svg ? "svg" : "png");
    return typed.endsWith(QLatin1Char('.')) ? typed + suffix : typed + QLatin1Char('.') + suffix;
}

namespace {

QByteArray encodedPicture(const PlotPicture& picture, PictureFormat format)
{
    if (format == PictureFormat::Svg)
        return picture.svg;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.bitmap.save(&buffer, "PNG"))
        throw std::runtime_error("the bitmap could not be encoded as PNG");
    return png;
}

}  // namespace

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

std::optional<FileFailure> printPlotPicture(const PlotPicture& picture, QPrinter& printer)
{
    QSvgRenderer renderer(picture.svg);
    if (!renderer.isValid())
        throw std::runtime_error("the plot's SVG document could not be read back");
    const QString caption = captionText(picture.values);
    printer.setDocName(caption);
    return printDocument(printer, [&](QPainter& painter, QPrinter& device) {
        const double dotsPerMillimetre = device.resolution() / 25.4;
        const QSizeF plot = QSizeF(picture.bitmap.size()) * (kPrintedMillimetresPerPixel * dotsPerMillimetre);
        QFont font = QGuiApplication::font();
        font.setPointSizeF(14);
        // The painter's origin is the printable area's corner; the plot is
        // centred on the sheet itself, within the printable area.
        const QRectF printable(QPointF(0, 0), device.pageRect(QPrinter::DevicePixel).size());
        const QPointF sheetCentre = device.paperRect(QPrinter::DevicePixel).center()
                                    - device.pageRect(QPrinter::DevicePixel).topLeft();
        const PrintedPage page =
            layOutPrintedPage(caption, font, printable, plot, sheetCentre, 6 * dotsPerMillimetre, &device);
        painter.setFont(page.captionFont);
        painter.drawText(page.caption, kCaptionFlags, caption);
        renderer.render(&painter, page.picture);
        return true;
    });
}
