// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing a plot's worksheet figure: through the print dialog from the
// plot's menu, and onto a PDF file without any printer, read back with
// poppler's tools.

#include "menu_driver.h"
#include "panels.h"
#include "window/worksheet_export.h"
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
// An axis 0.3 mm wide spreads over two columns of pixels at 100 dots per
// inch, grey in both.
bool dark(QRgb c) { return qGray(c) < 160 && !red(c); }

void printToPdf(const window::Panel& panel, const QString& path, QPageSize::PageSizeId page)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(page));
    const auto failure = window::printPlotValues(panel.values(), printer);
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

    // One page: the worksheet figure at half a millimetre per pixel, centred
    // on the sheet, its numbered axes and, under it, the formula and the
    // unit length. Measured on the page rendered at 100 dots per inch: the
    // axes of a 232-pixel plot span 212 pixels, 106 mm.
    void pdfPageHoldsTheWorksheetFigure_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("numbers");
        // At 20 pixels a unit, ±4 units fit on either axis of a 232-pixel
        // plot; of the logarithm's 225 rows too.
        const QStringList four{"−4", "−3", "−2", "−1", "0", "1", "2", "3", "4"};
        QTest::newRow("parabola on A4") << 2 << int(QPageSize::A4) << QStringLiteral("y = x² + x + 1") << four;
        QTest::newRow("logarithm on Letter") << 5 << int(QPageSize::Letter) << QStringLiteral("y = log₂ x + 1") << four;
        QTest::newRow("cubic on A5") << 0 << int(QPageSize::A5) << QStringLiteral("y = x³ + x² + x + 1") << four;
    }

    void pdfPageHoldsTheWorksheetFigure()
    {
        QFETCH(int, panel);
        QFETCH(int, page);
        QFETCH(QString, formula);
        QFETCH(QStringList, numbers);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("plot.pdf"));
        printToPdf(panelsOf(*Form1)[panel], pdf, QPageSize::PageSizeId(page));
        const QString unit = QStringLiteral("единичный отрезок — 10 мм");

        const auto info = poppler(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info);
        QVERIFY2(info->contains("Pages:           1\n"), info->constData());
        QVERIFY2(QString::fromUtf8(*info).contains(QStringLiteral("Title:           ") + formula + QStringLiteral(", ") + unit),
                 info->constData());
        const auto text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text);
        const QString words = QString::fromUtf8(*text);
        QVERIFY2(words.contains(formula), text->constData());
        QVERIFY2(words.contains(unit), text->constData());
        const QStringList tokens = words.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString& number : numbers)
            QVERIFY2(tokens.count(number) >= (number == QLatin1String("0") ? 1 : 2), qPrintable(number + QStringLiteral(" not on both axes:\n") + words));
        QVERIFY(tokens.contains(QStringLiteral("x")));
        QVERIFY(tokens.contains(QStringLiteral("y")));

        QVERIFY(poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                                     pdf, folder.filePath(QStringLiteral("page"))}));
        const QImage rendered(folder.filePath(QStringLiteral("page-1.png")));
        QVERIFY(!rendered.isNull());
        const QSizeF sheet = QPageSize(QPageSize::PageSizeId(page)).size(QPageSize::Millimeter) * (100 / 25.4);
        // Sheets are whole points in a PDF, and poppler rounds pixels up.
        QVERIFY2(std::abs(rendered.width() - sheet.width()) <= 2, qPrintable(QStringLiteral("%1 x %2").arg(rendered.width()).arg(rendered.height())));

        // Where the figure must lie: centred on the sheet, half a millimetre
        // a pixel, the plot on top and 24 pixels of caption under it.
        const QSize bitmap = panelsOf(*Form1)[panel].plot()->size();
        const double k = 0.5 * 100 / 25.4;  // page pixels per plot pixel
        QRectF figure(QPointF(0, 0), QSizeF(bitmap.width(), bitmap.height() + 24) * k);
        figure.moveCenter(QPointF(rendered.width(), rendered.height()) / 2);
        const QRectF plot(figure.topLeft(), QSizeF(bitmap) * k);

        const QRect curve = boundsOf(rendered, red);
        QVERIFY(!curve.isEmpty());
        QVERIFY2(plot.adjusted(-2, -2, 2, 2).contains(QRectF(curve)), "red outside the plot");

        // The axes run from 10 pixels in to their arrowheads 10 short of the far edge.
        const int axisRow = int(plot.top() + (bitmap.height() / 2) * k);
        const int axisColumn = int(plot.left() + (bitmap.width() / 2) * k);
        const QRect across = boundsOf(rendered.copy(0, axisRow - 1, rendered.width(), 3), dark);
        const QRect down = boundsOf(rendered.copy(axisColumn - 1, 0, 3, int(plot.bottom()) + 2), dark);
        QVERIFY2(std::abs(across.left() - (plot.left() + 10 * k)) <= 2, qPrintable(QString::number(across.left())));
        // An arrowhead's point is too fine to render black to its very end.
        QVERIFY2(std::abs(across.right() + 1 - (plot.right() - 10 * k)) <= 4, qPrintable(QString::number(across.right())));
        QVERIFY2(std::abs(down.top() - (plot.top() + 10 * k)) <= 4, qPrintable(QString::number(down.top())));
        // The logarithm's curve runs on beside the y axis past its foot, to
        // the frame's edge (tst_worksheet_numbers sees the axis whole).
        if (panel != 5)
            QVERIFY2(std::abs(down.bottom() + 1 - (plot.bottom() - 10 * k)) <= 2, qPrintable(QString::number(down.bottom())));

        // Under the plot, and centred under it, the caption; nothing above
        // the figure or below it.
        const QRect below = boundsOf(rendered.copy(0, int(plot.bottom()) + 1, rendered.width(), int(24 * k)), black);
        QVERIFY(!below.isEmpty());
        QVERIFY2(std::abs(QRectF(below).center().x() - plot.center().x()) <= 3, "caption not centred under the plot");
        QVERIFY(boundsOf(rendered.copy(0, 0, rendered.width(), int(figure.top()) - 2), black).isEmpty());
        QVERIFY(boundsOf(rendered.copy(0, int(figure.bottom()) + 3, rendered.width(),
                                       rendered.height() - int(figure.bottom()) - 3), black).isEmpty());
    }

    // On a sheet too small for it, the figure shrinks to fit, and the
    // caption gives the unit length it has on paper.
    void smallSheetShrinksTheUnit()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("small.pdf"));
        printToPdf(panelsOf(*Form1)[2], pdf, QPageSize::A7);  // 74 × 105 mm
        const auto text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text);
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("единичный отрезок — ([0-9]+),?([0-9]?) мм"))
                                                  .match(QString::fromUtf8(*text));
        QVERIFY2(match.hasMatch(), text->constData());
        const double millimetres = (match.captured(1) + QLatin1Char('.') + match.captured(2) + QLatin1Char('0')).toDouble();
        QVERIFY2(millimetres < 10, qPrintable(match.captured(0)));

        // The x axis on paper, 212 pixels of the plot: 10.6 units' length.
        QVERIFY(poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                                     pdf, folder.filePath(QStringLiteral("page"))}));
        const QImage rendered(folder.filePath(QStringLiteral("page-1.png")));
        QVERIFY(!rendered.isNull());
        int longest = 0;
        for (int row = 0; row < rendered.height(); ++row)
            longest = std::max(longest, boundsOf(rendered.copy(0, row, rendered.width(), 1), black).width());
        const double measured = longest * 25.4 / 300 / 10.6;
        QVERIFY2(std::abs(measured - millimetres) < 0.15, qPrintable(QStringLiteral("%1 mm measured, %2 said").arg(measured).arg(millimetres)));
    }

    // Margins as wide as the dialog allows: 95 mm each side of an A4 sheet
    // leave 20 mm. The figure shrinks into them whole, its caption with it.
    void wideMarginsKeepTheCaptionWhole()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("plot.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QVERIFY(printer.setPageMargins(QMarginsF(95, 20, 95, 20), QPageLayout::Millimeter));
        QVERIFY(!window::printPlotValues(panelsOf(*Form1)[0].values(), printer));

        const auto text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text);
        const QString printed = QString::fromUtf8(*text);
        QVERIFY2(printed.contains(QStringLiteral("y = x³ + x² + x + 1")), qPrintable(printed));
        QVERIFY2(printed.contains(QRegularExpression(QStringLiteral("единичный отрезок — [0-9]+(,[0-9])? мм"))),
                 qPrintable(printed));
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
        const window::Panel& line = panelsOf(*Form1)[1];
        clickArrow(Form1->UpDown10, controls::TUpDown::btNext);
        QCOMPARE(line.plot()->bitmap(), freshRedraw(line));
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
        QVERIFY2(QString::fromUtf8(*text).contains(QStringLiteral("y = 1/x + 1")), text->constData());
        QVERIFY2(QString::fromUtf8(*text).contains(QStringLiteral("единичный отрезок — 10 мм")), text->constData());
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
