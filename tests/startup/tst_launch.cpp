// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What Launch does around the making of the application object when the
// program is to run: Qt's messages are held back, not lost, and the window
// is tied to the desktop entry. (Its other ends, the options and a display
// that fails, are the real program's, in tst_program_start.)
#include "startup/launch.h"

#include <QtTest>

#include <QGuiApplication>

namespace {

QStringList seen;

void record(QtMsgType, const QMessageLogContext&, const QString& text)
{
    seen << text;
}

}  // namespace

class TestLaunch : public QObject {
    Q_OBJECT

private slots:
    void holdsQtsMessagesUntilTheApplicationStands()
    {
        // The test runs on the offscreen platform: the user's choice, so
        // Launch probes no display.
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
        const QtMessageHandler before = qInstallMessageHandler(record);
        seen.clear();
        {
            char name[] = "krivogram";
            char* argv[] = {name, nullptr};
            startup::Launch launch(1, argv);
            QVERIFY(!launch.exitCode());
            qWarning("while the platform starts");
            QCOMPARE(seen, QStringList());
            launch.applicationStarted();
            QCOMPARE(seen, QStringList{"while the platform starts"});
            qWarning("afterwards");
            QCOMPARE(seen, (QStringList{"while the platform starts", "afterwards"}));
        }
        qInstallMessageHandler(before);
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(KRIVOGRAM_APP_ID));
    }

    // An application object that never stands (its constructor threw): the
    // held messages still go out when Launch ends.
    void releasesThemWhenItEnds()
    {
        const QtMessageHandler before = qInstallMessageHandler(record);
        seen.clear();
        {
            char name[] = "krivogram";
            char* argv[] = {name, nullptr};
            startup::Launch launch(1, argv);
            qWarning("held");
            QCOMPARE(seen, QStringList());
        }
        QCOMPARE(seen, QStringList{"held"});
        qInstallMessageHandler(before);
    }
};

QTEST_APPLESS_MAIN(TestLaunch)

#include "tst_launch.moc"
