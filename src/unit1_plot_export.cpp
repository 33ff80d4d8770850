// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1_plot_export.h"

#include "controls/tedit.h"
#include "controls/timage.h"
#include "plot/number_text.h"
#include "surface/svg_surface.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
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
    const QFileDevice::FileError error = file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
    const QString systemText = file.errorString();
    file.cancelWriting();
    return SaveFailure{reasonFor(error), systemText};
}

void copyPlotPicture(const PlotPicture& picture)
{
    QGuiApplication::clipboard()->setImage(picture.bitmap);
}

void printPlotPicture(const PlotPicture& picture, QPrinter& printer)
{
    QSvgRenderer renderer(picture.svg);
    if (!renderer.isValid())
        throw std::runtime_error("the plot's SVG document could not be read back");
    printer.setDocName(captionText(picture.values));
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("the printer could not start the page");

    const double dotsPerMillimetre = printer.resolution() / 25.4;
    QSizeF plot = QSizeF(picture.bitmap.size()) * (kPrintedMillimetresPerPixel * dotsPerMillimetre);
    QFont font = QGuiApplication::font();
    font.setPointSizeF(14);
    painter.setFont(font);
    const double captionHeight = QFontMetricsF(font, &printer).height();
    const double gap = 6 * dotsPerMillimetre;

    // The painter's origin is the printable area's corner; the plot is
    // centred on the sheet itself, within the printable area.
    const QRectF printable(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    const QPointF sheetCentre = printer.paperRect(QPrinter::DevicePixel).center()
                                - printer.pageRect(QPrinter::DevicePixel).topLeft();
    const double room = std::min(printable.width() / plot.width(),
                                 (printable.height() - 2 * (captionHeight + gap)) / plot.height());
    if (room < 1)
        plot *= std::max(room, 0.1);
    QRectF place(QPointF(0, 0), plot);
    place.moveCenter(sheetCentre);
    place.moveLeft(std::clamp(place.left(), 0.0, std::max(0.0, printable.width() - place.width())));
    place.moveTop(std::clamp(place.top(), captionHeight + gap, std::max(0.0, printable.height() - place.height())));

    // The caption is centred over the plot, not over the printable area.
    QRectF caption(0, place.top() - gap - captionHeight, printable.width(), captionHeight);
    caption.moveCenter(QPointF(place.center().x(), caption.center().y()));
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignBottom, captionText(picture.values));
    renderer.render(&painter, place);
    painter.end();
}
