// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving a plot from its menu: the file dialog's offer, the exact PNG it
// writes (tst_plot_save_formats has the others), and what a failed write leaves behind (nothing) and shows (a
// message), with the window working on.

#include "menu_driver.h"
#include "panels.h"
#include "save_driver.h"
#include "unit1_plot_menu.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// While alive, no file of this process can grow beyond a few bytes: a write
// fails as on a full disk, whoever runs the test (root included).
class TinyFileLimit {
public:
    TinyFileLimit()
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead
        rlimit tiny = saved_;
        tiny.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~TinyFileLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace

class TestPlotSave : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(showForm1()); }

    // The dialog offers the exact PNG first, under a name from the family and
    // values, then the larger PNGs and the worksheet figures.
    void dialogOffersANameAndBothFormats()
    {
        QFileDialog* dialog = openSaveDialog(Form1->Image2);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters(),
                 (QStringList{pngFilter(), png2xFilter(), png4xFilter(), svgFilter(), svgGridFilter()}));
        QCOMPARE(dialog->selectedNameFilter(), pngFilter());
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
        QVERIFY(saveThroughDialog(Form1->Image7, path, pngFilter()));
        QTRY_VERIFY(QFileInfo::exists(path));
        QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("plot.png")});
        QImage saved(path, "PNG");
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), Form1->Image7->bitmap());
    }

    // A write that fails shows a message, leaves no file behind, not even a
    // temporary one, and the window goes on working. A read-only folder
    // stops no one running as root, so the same failure is also made where
    // nobody can write: under a "folder" that is a file, in /proc, and on a
    // "disk" that is full.
    void failedWriteLeavesNothing_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("folder that is a file") << "file";
        QTest::newRow("under /proc") << "proc";
        QTest::newRow("disk full") << "full";
    }

    void failedWriteLeavesNothing()
    {
        QFETCH(QString, where);
        QTemporaryDir scratch;
        const QString plots = scratch.filePath(QStringLiteral("plots"));
        QVERIFY(QDir().mkpath(plots));
        QString folder = plots;  // where the pupil saves
        QString watched = plots;  // a folder that must stay as it was; /proc never does
        if (where == QLatin1String("read-only")) {
            if (geteuid() == 0)
                QSKIP("root writes into a read-only folder; the other rows fail the write for root too");
            QVERIFY(QFile::setPermissions(plots, QFile::ReadOwner | QFile::ExeOwner));
        } else if (where == QLatin1String("file")) {
            QFile blocker(plots + QStringLiteral("/not-a-folder"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            folder = blocker.fileName();
        } else if (where == QLatin1String("proc")) {
            folder = QStringLiteral("/proc");
            watched.clear();
        }
        const QStringList before = watched.isEmpty() ? QStringList() : entries(watched);
        const QString path = folder + QStringLiteral("/plot.png");

        std::optional<TinyFileLimit> full;
        if (where == QLatin1String("full"))
            full.emplace();
        QVERIFY(saveThroughDialog(Form1->Image9, path, pngFilter()));
        auto* box = waitForModal<QMessageBox>();
        full.reset();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Рисунок не сохранён в файл «%1».").arg(path));
        const QString reason = where == QLatin1String("full") ? QStringLiteral("не осталось места")
                                                              : QStringLiteral("нельзя создать");
        QVERIFY2(box->informativeText().contains(reason), qPrintable(box->informativeText()));
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        box->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QVERIFY(!QFileInfo::exists(path));
        if (!watched.isEmpty())
            QCOMPARE(entries(watched), before);
        QFile::setPermissions(plots, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // The window goes on: its exponential panel redraws on a click.
        const PanelControls exponential = panelsOf(*Form1)[4];
        clickArrow(Form1->UpDown17, controls::TUpDown::btNext);
        QCOMPARE(Form1->Edit13->text(), QStringLiteral("2"));
        QCOMPARE(exponential.image->bitmap(), freshRedraw(exponential));
        clickArrow(Form1->UpDown17, controls::TUpDown::btPrev);
        QCOMPARE(exponential.image->bitmap(), freshRedraw(exponential));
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
        const PlotPicture picture = takePlotPicture(plotPanels(*Form1)[0]);
        std::optional<SaveFailure> failure;
        {
            TinyFileLimit full;
            failure = savePlotPicture(picture, path, PictureFormat::Png);
        }
        QVERIFY(failure);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the old picture"));
        QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("plot.png")});

        QVERIFY(!savePlotPicture(picture, path, PictureFormat::Png));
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
