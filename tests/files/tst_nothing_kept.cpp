// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program keeps nothing between runs: on a fresh home folder, the save
// dialog, the print dialog and its "…" file dialog, opened and closed as a
// pupil does, and a picture saved and a plot printed elsewhere, leave the
// home folder as empty as it was. Qt's own file dialog would write its
// history there (.config/QtProject.conf) when destroyed.

#include "menu_driver.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <memory>

namespace {

// The home folder of this run, made before the application, which reads it.
QTemporaryDir& home()
{
    static QTemporaryDir folder;
    return folder;
}

// Everything under a folder, hidden files and empty folders too.
QStringList everythingUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// A key pressed in the window with the focus in a panel, as after the pupil
// has come back to it (a closed dialog gives the focus back on a desktop,
// not always offscreen).
void pressInWindow(int key, Qt::KeyboardModifiers modifiers)
{
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->Edit13->setFocus();
    QTest::keyClick(Form1->windowHandle(), Qt::Key(key), modifiers);
}

}  // namespace

class TestNothingKept : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(home().isValid());
        QCOMPARE(QDir::homePath(), home().path());
        QVERIFY(showActiveForm1());
    }

    // Each case as in a fresh run: Qt's user settings where Qt keeps them,
    // so each dialog must keep them away itself, whichever comes first.
    void init()
    {
        QDir(home().path()).removeRecursively();
        QVERIFY(QDir().mkpath(home().path()));
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, home().filePath(QStringLiteral(".config")));
    }

    void printDialogAndItsFileDialogClosedWithEscape()
    {
        pressInWindow(Qt::Key_P, Qt::ControlModifier);
        QPointer<QPrintDialog> dialog = waitForModal<QPrintDialog>();
        QVERIFY(dialog);
        auto* browse = dialog->findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
        QVERIFY(browse);
        QtBoxCatcher qtDialogs;
        QTest::mouseClick(browse, Qt::LeftButton);
        QVERIFY2(qtDialogs.caught().isEmpty(), qPrintable(QStringLiteral("Qt's own dialog: ") + qtDialogs.caught()));
        QPointer<QFileDialog> chooser = waitForModal<QFileDialog>();
        QVERIFY(chooser);
        pressKey(*chooser, Qt::Key_Escape);
        QTRY_VERIFY(!chooser);
        QTRY_COMPARE(QApplication::activeModalWidget(), dialog.data());
        pressKey(*dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog);
        QCOMPARE(everythingUnder(home().path()), QStringList());
    }

    void saveDialogClosedWithEscape()
    {
        pressInWindow(Qt::Key_S, Qt::ControlModifier);
        QPointer<QFileDialog> dialog = waitForModal<QFileDialog>();
        QVERIFY(dialog);
        pressKey(*dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog);  // closed and destroyed
        QCOMPARE(everythingUnder(home().path()), QStringList());
    }

    // The files the pupil chooses are the only ones written.
    void savedAndPrintedFilesOnly()
    {
        QTemporaryDir elsewhere;
        const QString picture = elsewhere.filePath(QStringLiteral("plot.png"));
        const QString printout = elsewhere.filePath(QStringLiteral("plot.pdf"));

        pressInWindow(Qt::Key_S, Qt::ControlModifier);
        QPointer<QFileDialog> save = waitForModal<QFileDialog>();
        QVERIFY(save);
        typeIntoField(*save, *save->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), picture);
        QTest::qWait(300);
        if (openCompleterList(*save->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))))
            pressKey(*save, Qt::Key_Escape);
        pressKey(*save, Qt::Key_Return);
        QTRY_VERIFY(!save);

        pressInWindow(Qt::Key_P, Qt::ControlModifier);
        QPointer<QPrintDialog> print = waitForModal<QPrintDialog>();
        QVERIFY(print);
        if (auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers")))
            printers->setCurrentIndex(printers->count() - 1);
        typeIntoField(*print, *print->findChild<QLineEdit*>(QStringLiteral("filename")), printout);
        QTest::mouseClick(printButton(*print), Qt::LeftButton);
        QTRY_VERIFY(!print);

        QTRY_COMPARE(everythingUnder(elsewhere.path()), QStringList({QStringLiteral("plot.pdf"), QStringLiteral("plot.png")}));
        QCOMPARE(everythingUnder(home().path()), QStringList());
    }
};

int main(int argc, char** argv)
{
    // A fresh home, where every per-user folder is by default.
    if (!home().isValid())
        return 1;
    setenv("HOME", qPrintable(home().path()), 1);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        unsetenv(variable);
    controls::TApplication application(argc, argv);
    TestNothingKept test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nothing_kept.moc"
