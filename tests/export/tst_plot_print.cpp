// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing a plot: through the print dialog from the plot's menu, and onto
// a PDF file without any printer, read back with poppler's tools.

#include "menu_driver.h"
#include "panels.h"
#include "unit1_plot_menu.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// Runs one of poppler's tools (Debian poppler-utils); its output, or nothing
// when it could not run or failed.
std::optional<QByteArray> poppler(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

QRect boundsOf(const QImage& page, bool (*test)(QRgb))
{
    QRect bounds;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (test(page.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool red(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }
bool black(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; }
bool inked(QRgb c) { return black(c) || red(c); }

void printToPdf(const PlotPanel& panel, const QString& path, QPageSize::PageSizeId page)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(page));
    const auto failure = printPlotPicture(takePlotPicture(panel), printer);
    QVERIFY2(!failure, failure ? qPrintable(failure->reason + QLatin1Char(' ') + failure->systemText) : "");
}

}  // namespace

class TestPlotPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(showForm1());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext, pdfinfo and pdftoppm (Debian poppler-utils) read the printout back");
    }

    // One page: the caption, and the plot at half a millimetre per pixel,
    // centred on the sheet. Measured on the page rendered at 100 dots per
    // inch: the axes of a 232-pixel plot span 212 pixels, 106 mm.
    void pdfPageHoldsCaptionAndPlot_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::newRow("parabola on A4") << 2 << int(QPageSize::A4) << QStringLiteral("y = x² + x + 1, h = 20");
        QTest::newRow("logarithm on Letter") << 5 << int(QPageSize::Letter) << QStringLiteral("y = log₂ x + 1, h = 20");
        QTest::newRow("cubic on A5") << 0 << int(QPageSize::A5) << QStringLiteral("y = x³ + x² + x + 1, h = 20");
    }

    void pdfPageHoldsCaptionAndPlot()
    {
        QFETCH(int, panel);
        QFETCH(int, page);
        QFETCH(QString, caption);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("plot.pdf"));
        printToPdf(plotPanels(*Form1)[panel], pdf, QPageSize::PageSizeId(page));

        const auto info = poppler(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info);
        QVERIFY2(info->contains("Pages:           1\n"), info->constData());
        QVERIFY2(QString::fromUtf8(*info).contains(QStringLiteral("Title:           ") + caption), info->constData());
        const auto text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text);
        QVERIFY2(QString::fromUtf8(*text).contains(caption), text->constData());

        QVERIFY(poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                                     pdf, folder.filePath(QStringLiteral("page"))}));
        const QImage rendered(folder.filePath(QStringLiteral("page-1.png")));
        QVERIFY(!rendered.isNull());
        const QSizeF sheet = QPageSize(QPageSize::PageSizeId(page)).size(QPageSize::Millimeter) * (100 / 25.4);
        // Sheets are whole points in a PDF, and poppler rounds pixels up.
        QVERIFY2(std::abs(rendered.width() - sheet.width()) <= 2, qPrintable(QStringLiteral("%1 x %2").arg(rendered.width()).arg(rendered.height())));

        // Where the plot must lie: centred on the sheet, half a millimetre a pixel.
        const QSize bitmap = plotPanels(*Form1)[panel].image->size();
        const double k = 0.5 * 100 / 25.4;  // page pixels per plot pixel
        QRectF plot(QPointF(0, 0), QSizeF(bitmap) * k);
        plot.moveCenter(QPointF(rendered.width(), rendered.height()) / 2);

        const QRect curve = boundsOf(rendered, red);
        QVERIFY(!curve.isEmpty());
        QVERIFY2(plot.adjusted(-2, -2, 2, 2).contains(QRectF(curve)), "red outside the plot");

        // The axes run from 10 pixels in to 10 short of the far edge.
        const int axisRow = int(plot.top() + (bitmap.height() / 2 + 0.5) * k);
        const int axisColumn = int(plot.left() + (bitmap.width() / 2 + 0.5) * k);
        const QRect across = boundsOf(rendered.copy(0, axisRow, rendered.width(), 1), black);
        // The y axis's column within the plot (the caption lies above it).
        const int plotTop = int(plot.top()) - 5;
        const QImage column = rendered.copy(axisColumn, plotTop, 1, int(plot.height()) + 10);
        const QRect down = boundsOf(column, black).translated(0, plotTop);
        QVERIFY2(std::abs(across.left() - (plot.left() + 10 * k)) <= 2, qPrintable(QString::number(across.left())));
        QVERIFY2(std::abs(across.right() + 1 - (plot.right() - 10 * k)) <= 2, qPrintable(QString::number(across.right())));
        QVERIFY2(std::abs(down.top() - (plot.top() + 10 * k)) <= 2, qPrintable(QString::number(down.top())));
        if (plotPanels(*Form1)[panel].family == plot::Family::Logarithmic) {
            // Its curve runs down along the y axis to the bottom edge and
            // covers the axis's lower end: the column is inked down to there.
            QVERIFY2(boundsOf(column, inked).bottom() + plotTop + 1 >= plot.bottom() - 10 * k - 2, "y axis cut short");
        } else {
            QVERIFY2(std::abs(down.bottom() + 1 - (plot.bottom() - 10 * k)) <= 2, qPrintable(QString::number(down.bottom())));
        }

        // Above the plot, and centred over it, only the caption.
        const QRect above = boundsOf(rendered.copy(0, 0, rendered.width(), int(plot.top()) - 1), black);
        QVERIFY(!above.isEmpty());
        QVERIFY2(std::abs(QRectF(above).center().x() - plot.center().x()) <= 3, "caption not centred over the plot");
        QVERIFY(plot.top() - above.bottom() < 20 * 100 / 25.4);  // within 2 cm
        QVERIFY(boundsOf(rendered.copy(0, int(plot.bottom()) + 3, rendered.width(),
                                       rendered.height() - int(plot.bottom()) - 3), black).isEmpty());
    }

    // Margins as wide as the dialog allows: 95 mm each side of an A4 sheet
    // leave 20 mm. The caption is printed whole within them (wrapped, set
    // smaller), and so is the plot.
    void wideMarginsKeepTheCaptionWhole()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("plot.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QVERIFY(printer.setPageMargins(QMarginsF(95, 20, 95, 20), QPageLayout::Millimeter));
        QVERIFY(!printPlotPicture(takePlotPicture(plotPanels(*Form1)[0]), printer));

        const auto text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text);
        QCOMPARE(QString::fromUtf8(*text).simplified(), QStringLiteral("y = x³ + x² + x + 1, h = 20"));
        QVERIFY(poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                                     pdf, folder.filePath(QStringLiteral("page"))}));
        const QImage rendered(folder.filePath(QStringLiteral("page-1.png")));
        QVERIFY(!rendered.isNull());
        const QRect ink = boundsOf(rendered, black);
        const double margin = 95 * 100 / 25.4;
        QVERIFY2(ink.left() >= margin - 2 && ink.right() <= rendered.width() - margin + 2,
                 qPrintable(QStringLiteral("ink from %1 to %2 of %3").arg(ink.left()).arg(ink.right()).arg(rendered.width())));
    }

    // The menu's item opens the system print dialog, with the document named
    // as a saved picture would be (a PDF file is offered that name); cancelling
    // it prints nothing and the window goes on.
    void printItemOpensTheDialog()
    {
        QMenu* menu = openContextMenu(Form1->Image5, QPoint(40, 40));
        QVERIFY(menu);
        QVERIFY(chooseItem(*menu, QStringLiteral("Печать…")));
        auto* dialog = waitForModal<QPrintDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->printer()->docName(), QStringLiteral("line_a2_b1_h20"));
        dialog->reject();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(QDir(QDir::homePath()).entryList({QStringLiteral("line_a2_b1_h20*")}).isEmpty());
        const PanelControls line = panelsOf(*Form1)[1];
        clickArrow(Form1->UpDown10, controls::TUpDown::btNext);
        QCOMPARE(line.image->bitmap(), freshRedraw(line));
        clickArrow(Form1->UpDown10, controls::TUpDown::btPrev);
    }

    // Printing to a file from the dialog, as a pupil without a printer does:
    // the file holds the plot once printed.
    void printToFileThroughTheDialog()
    {
        QMenu* menu = openContextMenu(Form1->Image7, QPoint(40, 40));
        QVERIFY(menu);
        QVERIFY(chooseItem(*menu, QStringLiteral("Печать…")));
        auto* dialog = waitForModal<QPrintDialog>();
        QVERIFY(dialog);
        // Never paper: the dialog's own entry for a PDF file is chosen.
        QComboBox* printers = nullptr;
        for (auto* combo : dialog->findChildren<QComboBox*>())
            if (combo->findText(QStringLiteral("PDF"), Qt::MatchContains) >= 0)
                printers = combo;
        if (!printers) {
            dialog->reject();
            QSKIP("this print dialog offers no PDF file");
        }
        printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!file) {
            dialog->reject();
            QSKIP("this print dialog has no field for the file's name");
        }
        // On X11 the dialog offers a file named after the document.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QVERIFY2(file->text().endsWith(QStringLiteral("/hyperbola_a1_b1_h20.pdf")), qPrintable(file->text()));
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
        file->setText(pdf);
        dialog->accept();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        const auto text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text);
        QVERIFY2(QString::fromUtf8(*text).contains(QStringLiteral("y = 1/x + 1, h = 20")), text->constData());
    }
};

// The window needs the program's application object, as in the program.
int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestPlotPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_plot_print.moc"
