// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a plot went, on the real window: after a save or a print to a file
// the plot's tooltip and description say it, a screen reader is told, and
// the next redraw takes it away.

#include "controls/tapplication.h"
#include "announcements.h"
#include "menu_driver.h"
#include "panels.h"
#include "save_driver.h"
#include "window_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

namespace {

window::Panel& parabola() { return panelOf(plot::Family::Parabola); }

}  // namespace

class TestSavedNote : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(showActiveForm1()); }

    void cleanup()
    {
        QToolTip::hideText();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    // After a save, the plot's tooltip and description say where it went,
    // the path whole, and a screen reader is told; the next redraw takes it
    // away.
    void aSaveIsToldUntilTheNextRedraw()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("парабола урок.png"));
        const QString said = QStringLiteral("Сохранено в ") + path;
        window::Panel& panel = parabola();
        const QString described = panel.plot()->spokenDescription();
        QVERIFY(!described.isEmpty());
        forgetAnnouncements();
        QVERIFY(saveThroughDialog(panel.plot(), path, filterOf("png")));
        QTRY_VERIFY(QFileInfo::exists(path));
        // A window manager gives the window the keyboard back as the dialog
        // closes; the offscreen platform does not.
        Form1->activateWindow();
        QTRY_COMPARE(told(), said);
        QCOMPARE(panel.plot()->spokenDescription(), described + QLatin1Char(' ') + said);
        QHelpEvent help(QEvent::ToolTip, QPoint(20, 20), panel.plot()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(panel.plot(), &help);
        QVERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().endsWith(QLatin1Char('\n') + said), qPrintable(QToolTip::text()));
        QToolTip::hideText();

        clickArrow(panel.controls().spinners.back(), controls::TUpDown::btNext);
        QVERIFY(!panel.plot()->spokenDescription().contains(QStringLiteral("Сохранено")));
        QApplication::sendEvent(panel.plot(), &help);
        QVERIFY(!QToolTip::text().contains(QStringLiteral("Сохранено")));
        clickArrow(panel.controls().spinners.back(), controls::TUpDown::btPrev);
    }

    // A print to a file is told as a save is, with the file's whole path.
    void aPrintToAFileIsTold()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("парабола.pdf"));
        window::Panel& panel = parabola();
        forgetAnnouncements();
        QMenu* menu = openContextMenu(panel.plot(), QPoint(20, 20));
        QVERIFY(menu && chooseItem(*menu, QStringLiteral("Печать…")));
        auto* dialog = waitForModal<QPrintDialog>();
        QVERIFY(dialog);
        QVERIFY(choosePrintToFile(*dialog, path));
        dialog->accept();
        QTRY_VERIFY(QFileInfo::exists(path));
        Form1->activateWindow();
        QTRY_COMPARE(told(), QStringLiteral("Сохранено в ") + path);
        QVERIFY(panel.plot()->spokenDescription().endsWith(QStringLiteral(" Сохранено в ") + path));
    }
};

// The window needs the program's application object, as in the program.
int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestSavedNote test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_saved_note.moc"
