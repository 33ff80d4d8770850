// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving a plot from its menu: the file dialog's offer, the exact PNG it
// writes (tst_plot_save_formats has the other forms), the name it writes
// them under, and an old file kept when a write fails.

#include "menu_driver.h"
#include "panels.h"
#include "save_driver.h"
#include "target_lab.h"
#include "window/picture_saving.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>


class TestPlotSave : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(showForm1()); }

    // The dialog offers the exact PNG first, under a name from the family and
    // values, then the larger PNGs and the worksheet figures.
    void dialogOffersANameAndEveryForm()
    {
        QFileDialog* dialog = openSaveDialog(Form1->Image2);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters(),
                 (QStringList{QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("Рисунок PNG, вдвое крупнее (*.png)"),
                              QStringLiteral("Рисунок PNG, вчетверо крупнее (*.png)"),
                              QStringLiteral("Векторный рисунок SVG (*.svg)"),
                              QStringLiteral("Векторный рисунок SVG с сеткой (*.svg)")}));
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Рисунок PNG (*.png)"));
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("parabola_a1_b1_c1_h20.png"));
        dialog->reject();
    }

    // A folder whose files never answer a read (/proc/kmsg, when the test
    // may read it) is listed without reading them: the window does not hang.
    void dialogListsAFolderWithoutReadingItsFiles()
    {
        QFileDialog* dialog = openSaveDialog(Form1->Image2);
        QVERIFY(dialog);
        auto* files = dialog->findChild<QFileSystemModel*>();
        QVERIFY(files);
        QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
        dialog->setDirectory(QStringLiteral("/proc"));
        QVERIFY(loaded.wait(10000) || loaded.count() > 0);
        QTest::qWait(500);  // the types and icons of its files come in meanwhile
        const QModelIndex kmsg = files->index(QStringLiteral("/proc/kmsg"));
        if (kmsg.isValid())
            QVERIFY(!files->type(kmsg).isEmpty());
        QVERIFY(files->rowCount(files->index(QStringLiteral("/proc"))) > 10);
        dialog->reject();
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void savedPngIsTheExactBitmap()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plot.png"));
        QVERIFY(saveThroughDialog(Form1->Image7, path, filterOf("png")));
        QTRY_VERIFY(QFileInfo::exists(path));
        QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("plot.png")});
        QImage saved(path, "PNG");
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), Form1->Image7->bitmap());
    }

    // The name saved under is the name typed, whole: quotes are part of
    // it, and the chosen format's suffix is added unless the name ends in
    // .png or .svg (in any case), whatever dots it holds; a typed suffix
    // decides the format. (A failing target: tst_file_targets.)
    void typedNameIsKept_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QByteArray>("start");  // the first bytes of the format written
        const QByteArray png("\x89PNG"), svg("<?xml");
        const auto row = [&](const char* name, const char* typed, const QString& filter, const char* saved,
                             const QByteArray& start) {
            QTest::newRow(name) << QString::fromUtf8(typed) << filter << QString::fromUtf8(saved) << start;
        };
        row("quotes", "кавычки \"двойные\" и 'одинарные'", filterOf("png"),
            "кавычки \"двойные\" и 'одинарные'.png", png);
        row("only quoted", "\"a\" \"b\"", filterOf("svg"), "\"a\" \"b\".svg", svg);
        row("initials", "Иванов И.И", filterOf("png"), "Иванов И.И.png", png);
        row("other suffix", "plot.tar", filterOf("svg"), "plot.tar.svg", svg);
        row("ends in a dot", "plot.", filterOf("png"), "plot.png", png);
        row("upper-case suffix", "plot.PNG", filterOf("png"), "plot.PNG", png);
        row("svg typed, png chosen", "plot.svg", filterOf("png"), "plot.svg", svg);
        row("png typed, svg chosen", "plot.Png", filterOf("svg"), "plot.Png", png);
        row("spaces", "  два  пробела ", filterOf("png"), "  два  пробела .png", png);
    }

    void typedNameIsKept()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, saved);
        QFETCH(QByteArray, start);
        QTemporaryDir folder;
        QFileDialog* dialog = openSaveDialog(Form1->Image2);
        QVERIFY(dialog);
        dialog->setDirectory(folder.path());
        dialog->selectNameFilter(filter);
        typeName(*dialog, typed);
        static_cast<QDialog*>(dialog)->accept();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(entries(folder.path()), QStringList{saved});
        QFile file(folder.filePath(saved));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(start.size()), start);
    }

    // Without a dialog: the same rule as a function.
    void suffixRule()
    {
        using window::pictureFileName;
        using window::pictureFormat;
        QCOMPARE(pictureFileName(QStringLiteral("/a.b/c"), pictureFormat("svg")), QStringLiteral("/a.b/c.svg"));
        QCOMPARE(pictureFileName(QStringLiteral("/a/c.SVG"), pictureFormat("png")), QStringLiteral("/a/c.SVG"));
        QCOMPARE(pictureFileName(QStringLiteral("/a/c.pngx"), pictureFormat("png")), QStringLiteral("/a/c.pngx.png"));
    }

    // An existing file is replaced only by a complete new one.
    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plot.png"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old picture");
        old.close();
        const window::PlotPicture picture = window::takePlotPicture(Form1->panels().of(plot::Family::Cubic));
        std::optional<FileFailure> failure;
        {
            TinyFileLimit full;
            failure = window::savePlotPicture(picture, path, window::pictureFormat("png"));
        }
        QVERIFY(failure);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the old picture"));
        QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("plot.png")});

        QVERIFY(!window::savePlotPicture(picture, path, window::pictureFormat("png")));
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), Form1->Image1->bitmap());
    }

};

// The window needs the program's application object, as in the program.
int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestPlotSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_plot_save.moc"
