// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module the program loads when a plot is first saved as SVG or
// printed: the worksheet figure on an SVG generator or a printer.

#include "export/plot_export.h"
#include "export/print_dialog.h"
#include "export/print_job.h"
#include "export/worksheet.h"

#include <QBuffer>
#include <QCheckBox>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

namespace plotexport {

namespace {

// A workbook's plot: half a millimetre to a pixel, 116 mm for 232 pixels.
constexpr double kMillimetresPerPixel = 0.5;

// The generator writes the document's size in millimetres at its own
// resolution, in whole dots; the figure's own is written instead.
QByteArray withSizeInMillimetres(QByteArray document, QSizeF millimetres)
{
    static const QRegularExpression size(QStringLiteral(R"(<svg width="[0-9.]+mm" height="[0-9.]+mm")"));
    const qsizetype header = document.indexOf("viewBox");
    const QRegularExpressionMatch match = size.match(QString::fromUtf8(document.left(header)));
    if (header < 0 || !match.hasMatch())
        throw std::runtime_error("the SVG generator wrote an unexpected document header");
    const QByteArray exact = QStringLiteral(R"(<svg width="%1mm" height="%2mm")")
                                 .arg(millimetres.width())
                                 .arg(millimetres.height())
                                 .toUtf8();
    return document.replace(match.capturedStart(), match.capturedLength(), exact);
}

QSizeF figureSize(const Worksheet& sheet)
{
    return QSizeF(sheet.size.width(), sheet.size.height() + kCaptionHeight);
}

class ModuleExport final : public PlotExport {
public:
    QByteArray worksheetSvg(const Worksheet& sheet) const override
    {
        const QSizeF figure = figureSize(sheet);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(figure.toSize());
        generator.setViewBox(QRectF(QPointF(0, 0), figure));
        generator.setTitle(captionOf(sheet, kMillimetresPerPixel));
        generator.setDescription(QStringLiteral("Кривограм"));
        QPainter painter;
        if (!painter.begin(&generator))
            throw std::runtime_error("the SVG generator could not start a document");
        drawWorksheet(painter, sheet, kMillimetresPerPixel);
        painter.end();
        return withSizeInMillimetres(buffer.data(), figure * kMillimetresPerPixel);
    }

    std::optional<FileFailure> print(const Worksheet& sheet, QPrinter& printer) const override
    {
        printer.setDocName(captionOf(sheet, kMillimetresPerPixel));
        return printDocument(printer, [&sheet](QPainter& painter, QPrinter& device) {
            // The painter's origin is the printable area's corner; the figure
            // is centred on the sheet itself, within the printable area.
            const double dotsPerMillimetre = device.resolution() / 25.4;
            const QSizeF printable = device.pageRect(QPrinter::DevicePixel).size();
            const QPointF sheetCentre = device.paperRect(QPrinter::DevicePixel).center()
                                        - device.pageRect(QPrinter::DevicePixel).topLeft();
            const QSizeF figure = figureSize(sheet);
            const double room = std::min(printable.width() / figure.width(), printable.height() / figure.height());
            const double dotsPerPixel = std::min(kMillimetresPerPixel * dotsPerMillimetre, std::max(room, 0.01));
            QRectF place(QPointF(0, 0), figure * dotsPerPixel);
            place.moveCenter(sheetCentre);
            place.moveLeft(std::clamp(place.left(), 0.0, std::max(0.0, printable.width() - place.width())));
            place.moveTop(std::clamp(place.top(), 0.0, std::max(0.0, printable.height() - place.height())));
            painter.translate(place.topLeft());
            painter.scale(dotsPerPixel, dotsPerPixel);
            drawWorksheet(painter, sheet, dotsPerPixel / dotsPerMillimetre);
            return true;
        });
    }

    void openPrintDialog(const Worksheet& sheet, const QString& documentName, QWidget* parent,
                         std::function<void(const QString&, const FileFailure&)> failed) const override
    {
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(documentName);
        auto* dialog = new PrintTargetDialog(printer.get(), parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(QStringLiteral("Печать рисунка"));
        auto* options = new QWidget;
        options->setWindowTitle(QStringLiteral("Рисунок"));
        auto* grid = new QCheckBox(QStringLiteral("Сетка в клетку"), options);
        grid->setChecked(sheet.grid);
        (new QVBoxLayout(options))->addWidget(grid);
        dialog->setOptionTabs({options});
        // The dialog holds the printer it was given until it is deleted.
        QObject::connect(dialog, &QDialog::finished, dialog, [this, sheet, printer, grid, failed](int result) {
            if (result != QDialog::Accepted)
                return;
            Worksheet chosen = sheet;
            chosen.grid = grid->isChecked();
            // Nothing is thrown into Qt's event loop from here.
            try {
                if (const auto failure = print(chosen, *printer))
                    failed(printFailureText(*printer), *failure);
            } catch (const std::exception& error) {
                failed(QStringLiteral("Рисунок не напечатан."), {QString::fromUtf8(error.what()), {}, 0});
            } catch (...) {
                failed(QStringLiteral("Рисунок не напечатан."), {});
            }
        });
        dialog->open();
    }
};

}  // namespace

}  // namespace plotexport

extern "C" Q_DECL_EXPORT const plotexport::PlotExport* krivogramPlotExport()
{
    static const plotexport::ModuleExport module;
    return &module;
}
