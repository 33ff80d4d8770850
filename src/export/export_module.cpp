// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module the program loads when a plot is first saved as SVG or
// printed: the worksheet figure on an SVG generator or a printer.

#include "export/plot_export.h"
#include "export/print_dialog.h"
#include "export/print_job.h"
#include "export/sheet_options.h"
#include "export/worksheet.h"
#include "export/worksheet_page.h"

#include <QBuffer>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <exception>
#include <memory>
#include <stdexcept>

namespace plotexport {

namespace {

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

// An SVG document of `units` user units, drawn by `paint`, `millimetres` wide and high.
template <typename Paint>
QByteArray svgDocument(QSizeF units, QSizeF millimetres, const QString& title, Paint&& paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(units.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), units));
    generator.setTitle(title);
    generator.setDescription(QStringLiteral("Кривограм"));
    QPainter painter;
    if (!painter.begin(&generator))
        throw std::runtime_error("the SVG generator could not start a document");
    paint(painter);
    painter.end();
    return withSizeInMillimetres(buffer.data(), millimetres);
}

// The page's user unit in an SVG worksheet: a tenth of a millimetre.
constexpr double kSvgUnitsPerMillimetre = 10;

class ModuleExport final : public PlotExport {
public:
    QByteArray worksheetSvg(const Worksheet& sheet) const override
    {
        FigureOptions options;
        options.millimetresPerPixel = figureMillimetresPerPixel(sheet);
        const QSizeF figure = figureSize(sheet, options);
        return svgDocument(figure, figure * options.millimetresPerPixel,
                           captionOf(sheet, options.millimetresPerPixel),
                           [&](QPainter& painter) { drawWorksheet(painter, sheet, options); });
    }

    std::optional<FileFailure> print(const Worksheet& sheet, QPrinter& printer) const override
    {
        return printSheet(Sheet{{sheet}}, printer);
    }

    std::optional<FileFailure> printSheet(const Sheet& sheet, QPrinter& printer) const override
    {
        // The printable area is given from the paper's corner; the painter's
        // origin is the printable area's corner.
        const auto pages = layOutSheet(sheet, printer.paperRect(QPrinter::Millimeter).size(),
                                       printer.pageRect(QPrinter::Millimeter));
        printer.setDocName(sheetTitle(pages));
        return printDocument(printer, [&pages](QPainter& painter, QPrinter& device) {
            for (std::size_t i = 0; i < pages.size(); ++i) {
                if (i > 0 && !device.newPage())
                    return false;
                drawSheetPage(painter, pages[i], device.resolution() / 25.4);
            }
            return true;
        });
    }

    QByteArray sheetSvg(const Sheet& sheet, const QPageLayout& page) const override
    {
        const QSizeF paper = page.fullRect(QPageLayout::Millimeter).size();
        const QRectF printable = page.paintRect(QPageLayout::Millimeter);
        const auto pages = layOutSheet(sheet, paper, printable);
        if (pages.size() != 1)
            throw std::runtime_error("an SVG document holds one page of a worksheet");
        return svgDocument(paper * kSvgUnitsPerMillimetre, paper, sheetTitle(pages), [&](QPainter& painter) {
            painter.fillRect(QRectF(QPointF(0, 0), paper * kSvgUnitsPerMillimetre), Qt::white);
            painter.translate(printable.topLeft() * kSvgUnitsPerMillimetre);
            drawSheetPage(painter, pages.front(), kSvgUnitsPerMillimetre);
        });
    }

    void openPrintDialog(const std::vector<Worksheet>& panels, std::size_t current, const QString& documentName,
                         QWidget* parent, std::function<void(const QString&, const FileFailure&)> failed,
                         WrittenFile written) const override
    {
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(documentName);
        auto* dialog = new PrintTargetDialog(printer.get(), parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(QStringLiteral("Печать рисунка"));
        auto* options = new SheetOptions(panels, current, *this, documentName, printer.get(), written);
        dialog->setOptionTabs({options});
        // The dialog holds the printer it was given until it is deleted.
        QObject::connect(dialog, &QDialog::finished, dialog, [this, printer, options, failed, written](int result) {
            if (result != QDialog::Accepted)
                return;
            // Nothing is thrown into Qt's event loop from here.
            try {
                if (const auto failure = printSheet(options->sheet(), *printer)) {
                    failed(printFailureText(*printer), *failure);
                    return;
                }
            } catch (const std::exception& error) {
                failed(QStringLiteral("Рисунок не напечатан."), {QString::fromUtf8(error.what()), {}, 0});
                return;
            } catch (...) {
                failed(QStringLiteral("Рисунок не напечатан."), {});
                return;
            }
            if (const QString file = printedFile(*printer); !file.isEmpty() && written)
                written(file, nullptr);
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
