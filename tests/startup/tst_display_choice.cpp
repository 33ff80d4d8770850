// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window goes: the user's platform when there is one, else an X
// server before Wayland, else one line saying which display failed.
#include "display_fakes.h"
#include "startup/display_choice.h"

#include <QtTest>

#include <optional>
#include <string>

using startup::CommandLine;
using startup::DisplayChoice;
using startup::DisplayEnvironment;

namespace {

using Text = std::optional<std::string>;

// A variable or option that is not given.
const QString kUnset = QStringLiteral("<unset>");

Text text(const QString& value)
{
    return value == kUnset ? std::nullopt : Text(value.toStdString());
}

// Probes that answer as told and note whom they were asked about.
struct ScriptedProbes {
    bool xAnswers = false;
    bool waylandAnswers = false;
    QStringList asked;

    startup::DisplayProbes probes()
    {
        return {[this](const std::string& name) {
                    asked << QStringLiteral("x ") + QString::fromStdString(name);
                    return xAnswers;
                },
                [this](const std::string& path) {
                    asked << QStringLiteral("wayland ") + QString::fromStdString(path);
                    return waylandAnswers;
                }};
    }
};

}  // namespace

class TestDisplayChoice : public QObject {
    Q_OBJECT

private slots:
    void chooses_data()
    {
        QTest::addColumn<QString>("platformOption");
        QTest::addColumn<QString>("displayOption");
        QTest::addColumn<QString>("qpaPlatform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("runtimeDir");
        QTest::addColumn<bool>("xAnswers");
        QTest::addColumn<bool>("waylandAnswers");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QStringList>("asked");

        const QString u = kUnset;
        const QString run = QStringLiteral("/run/user/1000");
        const QString x0 = QStringLiteral("cannot connect to the display \":0\"");
        const QString w1 = QStringLiteral("cannot connect to the Wayland display \"wayland-1\"");

        // An X server answers: it is taken, on a Wayland desktop too.
        QTest::newRow("X11 desktop") << u << u << u << ":0" << u << run << true << false
                                     << true << "xcb" << x0 << QStringList{"x :0"};
        QTest::newRow("Wayland desktop with XWayland")
            << u << u << u << ":0" << "wayland-1" << run << true << true << true << "xcb" << x0
            << QStringList{"x :0"};
        // Wayland only when no X server answers.
        QTest::newRow("X server gone, Wayland answers")
            << u << u << u << ":0" << "wayland-1" << run << false << true << true << "wayland"
            << w1 << QStringList{"x :0", "wayland /run/user/1000/wayland-1"};
        QTest::newRow("Wayland alone") << u << u << u << u << "wayland-1" << run << false << true
                                       << true << "wayland" << w1
                                       << QStringList{"wayland /run/user/1000/wayland-1"};
        QTest::newRow("Wayland at its default socket")
            << u << u << u << u << u << run << false << true << true << "wayland"
            << "cannot connect to the Wayland display \"wayland-0\""
            << QStringList{"wayland /run/user/1000/wayland-0"};
        QTest::newRow("Wayland socket by its path")
            << u << u << u << u << "/tmp/w.sock" << u << false << true << true << "wayland"
            << "cannot connect to the Wayland display \"/tmp/w.sock\""
            << QStringList{"wayland /tmp/w.sock"};

        // Nothing answers: one line naming what was tried.
        QTest::newRow("no display at all")
            << u << u << u << u << u << u << false << false << false << ""
            << "no display to open the window on: DISPLAY is not set" << QStringList{};
        QTest::newRow("X server gone")
            << u << u << u << ":77" << u << run << false << false << false << ""
            << "cannot connect to the display \":77\""
            << QStringList{"x :77", "wayland /run/user/1000/wayland-0"};
        QTest::newRow("both gone")
            << u << u << u << ":77" << "wayland-1" << run << false << false << false << ""
            << "cannot connect to the display \":77\" nor to the Wayland display \"wayland-1\""
            << QStringList{"x :77", "wayland /run/user/1000/wayland-1"};
        QTest::newRow("Wayland gone") << u << u << u << u << "wayland-1" << run << false << false
                                      << false << "" << w1
                                      << QStringList{"wayland /run/user/1000/wayland-1"};
        QTest::newRow("no runtime folder to find Wayland in")
            << u << u << u << u << "wayland-1" << u << false << true << false << "" << w1
            << QStringList{};

        // -display names an X server: it replaces DISPLAY and rules Wayland out.
        QTest::newRow("-display answers") << u << ":5" << u << ":0" << u << run << true << false
                                          << true << "xcb"
                                          << "cannot connect to the display \":5\""
                                          << QStringList{"x :5"};
        QTest::newRow("-display gone, Wayland there")
            << u << ":5" << u << u << "wayland-1" << run << false << true << false << ""
            << "cannot connect to the display \":5\"" << QStringList{"x :5"};

        // The user's platform is Qt's to start; only its failure is worded.
        QTest::newRow("QT_QPA_PLATFORM") << u << u << "offscreen" << u << u << u << false << false
                                         << true << ""
                                         << "cannot start the Qt platform \"offscreen\""
                                         << QStringList{};
        QTest::newRow("-platform xcb") << "xcb" << u << u << ":0" << u << run << false << false
                                       << true << "" << x0 << QStringList{};
        QTest::newRow("-platform xcb without DISPLAY")
            << "xcb" << u << u << u << u << run << false << false << true << ""
            << "no display to open the window on: DISPLAY is not set" << QStringList{};
        QTest::newRow("-platform over QT_QPA_PLATFORM")
            << "bogus" << u << "wayland" << ":0" << u << run << true << true << true << ""
            << "cannot start the Qt platform \"bogus\"" << QStringList{};
        QTest::newRow("a list of platforms")
            << u << u << "wayland;xcb" << ":0" << "wayland-1" << run << true << true << true << ""
            << w1 << QStringList{};
        QTest::newRow("a platform with options")
            << "vnc:size=800x600" << u << u << u << u << u << false << false << true << ""
            << "cannot start the Qt platform \"vnc\"" << QStringList{};
    }

    void chooses()
    {
        QFETCH(QString, platformOption);
        QFETCH(QString, displayOption);
        QFETCH(QString, qpaPlatform);
        QFETCH(QString, display);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, runtimeDir);
        QFETCH(bool, xAnswers);
        QFETCH(bool, waylandAnswers);
        QFETCH(bool, usable);
        QFETCH(QString, platform);
        QFETCH(QString, problem);
        QFETCH(QStringList, asked);

        CommandLine commandLine;
        commandLine.platform = text(platformOption);
        commandLine.display = text(displayOption);
        const DisplayEnvironment environment{text(qpaPlatform), text(display),
                                             text(waylandDisplay), text(runtimeDir)};
        ScriptedProbes probes{xAnswers, waylandAnswers, {}};

        const DisplayChoice choice = startup::chooseDisplay(commandLine, environment, probes.probes());
        QCOMPARE(choice.usable, usable);
        QCOMPARE(QString::fromStdString(choice.platform), platform);
        QCOMPARE(QString::fromStdString(choice.problem), problem);
        QCOMPARE(probes.asked, asked);
    }

    // The real probes, against sockets made here and a display nobody runs.
    void waylandProbeNeedsAListener()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const auto answers = startup::DisplayProbes::real().waylandServerAnswers;
        const std::string listening = folder.filePath("wayland-0").toStdString();
        const std::string stale = folder.filePath("wayland-1").toStdString();
        {
            const FakeCompositorSocket compositor(listening, FakeCompositorSocket::State::Listening);
            const FakeCompositorSocket dead(stale, FakeCompositorSocket::State::Stale);
            QVERIFY(compositor.ok() && dead.ok());
            QVERIFY(answers(listening));
            QVERIFY(!answers(stale));
        }
        QVERIFY(!answers(listening));  // gone
        QVERIFY(!answers(folder.filePath("x").repeated(80).toStdString()));  // too long for a socket
    }

    void xProbeOfADeadDisplay()
    {
        const QString dead = deadDisplayName();
        QVERIFY(!dead.isEmpty());
        const auto answers = startup::DisplayProbes::real().xServerAnswers;
        QVERIFY(!answers(dead.toStdString()));
        QVERIFY(!answers("not a display name"));
    }
};

QTEST_APPLESS_MAIN(TestDisplayChoice)

#include "tst_display_choice.moc"
