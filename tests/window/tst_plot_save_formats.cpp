// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving a plot in the formats beside its exact bitmap: PNG drawn at 2× and
// 4×, and the worksheet figure in SVG through the export module, which is
// loaded on first use and whose absence ends in a message.

#include "panels.h"
#include "save_driver.h"
#include "surface/plot_at_ratio.h"
#include "svg_reading.h"
#include "window/picture_formats.h"
#include "window/worksheet_export.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

using window::formatOfPath;
using window::pictureFormat;
using window::plotExportFolders;

class TestPlotSaveFormats : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(showForm1()); }

    // Run first, before anything has loaded the export module: when it
    // cannot be found, saving an SVG ends in a message that says so, and
    // the window goes on; once it is there again, saving works.
    void missingModuleEndsInAMessage()
    {
        const QStringList folders = plotExportFolders();
        QTemporaryDir empty, folder;
        plotExportFolders() = QStringList{empty.path()};
        const QString path = folder.filePath(QStringLiteral("plot.svg"));
        QVERIFY(saveThroughDialog(Form1->Image2, path, filterOf("svg")));
        auto* box = waitForModal<QMessageBox>();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Рисунок не сохранён."));
        QVERIFY2(box->informativeText().contains(QStringLiteral("Модуль сохранения и печати не загружен")),
                 qPrintable(box->informativeText()));
        QVERIFY2(box->informativeText().contains(empty.path()), qPrintable(box->informativeText()));
        box->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(entries(folder.path()), QStringList());

        plotExportFolders() = folders;
        QVERIFY(saveThroughDialog(Form1->Image2, path, filterOf("svg")));
        QTRY_VERIFY(QFileInfo::exists(path));
    }

    // A PNG twice or four times as large is the plot drawn by the engine at
    // that resolution, not the bitmap magnified.
    void savedLargePngIsDrawnAtItsResolution_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("ratio");
        QTest::newRow("2×") << filterOf("png2x") << 2;
        QTest::newRow("4×") << filterOf("png4x") << 4;
    }

    void savedLargePngIsDrawnAtItsResolution()
    {
        QFETCH(QString, filter);
        QFETCH(int, ratio);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("slide"));
        QVERIFY(saveThroughDialog(Form1->Image2, path, filter));
        QTRY_VERIFY(QFileInfo::exists(path + QStringLiteral(".png")));
        const QImage saved(path + QStringLiteral(".png"), "PNG");
        QCOMPARE(saved.size(), Form1->Image2->size() * ratio);
        QImage expected = plot::drawPlotAtRatio({plot::Family::Parabola, Form1->Image2->size(), "20", {"1", "1", "1"}}, ratio);
        expected.setDevicePixelRatio(1);  // a file keeps pixels, not a screen's ratio
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
        QVERIFY(saved != Form1->Image2->bitmap().scaled(saved.size()));
    }

    // With an SVG filter a name without suffix becomes an .svg file: the
    // worksheet figure of the plot on screen, with a grid when chosen.
    void savedSvgIsTheWorksheetFigure_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("grid");
        QTest::newRow("plain") << filterOf("svg") << false;
        QTest::newRow("grid") << filterOf("svg-grid") << true;
    }

    void savedSvgIsTheWorksheetFigure()
    {
        QFETCH(QString, filter);
        QFETCH(bool, grid);
        QTemporaryDir folder;
        QVERIFY(saveThroughDialog(Form1->Image13, folder.filePath(QStringLiteral("log")), filter));
        const QString path = folder.filePath(QStringLiteral("log.svg"));
        QTRY_VERIFY(QFileInfo::exists(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString problem;
        const SvgContents svg = readSvg(file.readAll(), &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // With the grid the unit is two of its 5 mm cells, and says so.
        QCOMPARE(svg.title, QStringLiteral("y = log₂ x + 1, единичный отрезок — 10 мм")
                                + (grid ? QStringLiteral(" (2 клетки)") : QString()));
        QCOMPARE(svg.width, QStringLiteral("116mm"));
        QVERIFY(!svg.strokesOf(Qt::red).empty());
        QCOMPARE(!svg.strokesOf(QColor(0x8c, 0x8c, 0x8c)).empty(), grid);
        for (const QString number : {"1", "4", "−4"})
            QVERIFY2(svg.textsOnly().contains(number), qPrintable(number));
    }

    // The format follows the name's suffix; a name without one takes the
    // format chosen in the dialog.
    void formatFollowsTheSuffix()
    {
        QCOMPARE(formatOfPath(QStringLiteral("/a/b.SVG"), pictureFormat("png")).name, "svg");
        QCOMPARE(formatOfPath(QStringLiteral("/a/b.png"), pictureFormat("svg")).name, "png");
        QCOMPARE(formatOfPath(QStringLiteral("/a.svg/b"), pictureFormat("png")).name, "png");
        QCOMPARE(formatOfPath(QStringLiteral("/a/b.jpeg"), pictureFormat("svg")).name, "svg");
        // A suffix keeps the variant chosen, if it is one of its own.
        QCOMPARE(formatOfPath(QStringLiteral("/a/b.png"), pictureFormat("png4x")).name, "png4x");
        QCOMPARE(formatOfPath(QStringLiteral("/a/b.svg"), pictureFormat("svg-grid")).name, "svg-grid");
        QCOMPARE(formatOfPath(QStringLiteral("/a/b.svg"), pictureFormat("png2x")).name, "svg");
        QCOMPARE(formatOfPath(QStringLiteral("/a/b.png"), pictureFormat("svg-grid")).name, "png");
    }
};

// The window needs the program's application object, as in the program.
int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestPlotSaveFormats test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_plot_save_formats.moc"
