// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the real window with a long, seeded stream of random use through
// real mouse and keyboard input, and checks the window after every action.
//
// Environment:
//   KRIVOGRAM_SEED    the stream's seed (default below); printed at the start
//   KRIVOGRAM_EVENTS  how many actions (default below)
//   KRIVOGRAM_TRACE=1 prints every action before it is carried out, so the
//                     last line before a crash names the action that crashed
// A failure names the seed and the action's index: the same seed with at
// least that many events replays it.

#include "controls/tapplication.h"
#include "manual_time.h"
#include "use_driver.h"
#include "use_stream.h"
#include "window_controls.h"
#include "window_watch.h"

#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

// Enough for every kind of action many times over on every control (under
// a minute in a RelWithDebInfo build on two busy cores, four times that
// under AddressSanitizer); bench/soak.sh runs 10^5, and a run
// at least kEventsReachingEveryEnd long is held to reaching every control's
// ends in the window too.
constexpr int kDefaultEvents = 3000;
// Every plot is compared with a fresh redraw this often, not only the ones
// an action redrew.
constexpr int kFullComparisonEvery = 50;

quint64 seedFromEnvironment()
{
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("KRIVOGRAM_SEED").toULongLong(&ok);
    return ok ? seed : kDefaultUseSeed;
}

int eventsFromEnvironment()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("KRIVOGRAM_EVENTS", &ok);
    return ok && events > 0 ? events : kDefaultEvents;
}

QtMessageHandler testLogHandler = nullptr;

// A context menu makes the offscreen platform say, every time, that it
// cannot raise the menu or grab the keyboard for it; everything else goes on
// to the test log.
void dropOffscreenPopupNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && (message == QLatin1String("This plugin does not support raise()")
                                 || message == QLatin1String("This plugin does not support grabbing the keyboard")))
        return;
    testLogHandler(type, context, message);
}

}  // namespace

class TestRandomUse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        static_cast<controls::TApplication*>(qApp)->CreateForm(Form1);
        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QCOMPARE(QApplication::focusWidget(), Form1->m);
        testLogHandler = qInstallMessageHandler(dropOffscreenPopupNoise);
    }

    void cleanupTestCase() { qInstallMessageHandler(testLogHandler); }

    void randomUseKeepsTheWindowConsistent()
    {
        const quint64 seed = seedFromEnvironment();
        const int events = eventsFromEnvironment();
        const bool trace = qEnvironmentVariableIntValue("KRIVOGRAM_TRACE") != 0;
        std::printf("random use: seed %llu, %d events\n", static_cast<unsigned long long>(seed), events);
        std::fflush(stdout);

        const WindowControls controls = windowControls(*Form1);
        std::vector<ManualTime*> clocks;
        for (const SpinnerSlot& slot : controls.spinners) {
            auto clock = std::make_unique<ManualTime>();
            clocks.push_back(clock.get());
            slot.spinner->setRepeatTimer(std::move(clock));
        }
        UseDriver driver(*Form1, controls, clocks);
        WindowWatch watch(controls);
        watch.beforeAction();
        const QString atStart = watch.afterAction(driver.expected(), true);
        QVERIFY2(atStart.isEmpty(), qPrintable(atStart));

        RandomUseStream stream(seed, {int(controls.spinners.size()), int(controls.trackBars.size()),
                                      int(controls.boxes.size())});
        for (int i = 0; i < events; ++i) {
            const UseAction action = stream.next();
            if (trace) {
                std::printf("%d: %s\n", i, qPrintable(describe(action)));
                std::fflush(stdout);
            }
            watch.beforeAction();
            driver.perform(action);
            const QString problem = watch.afterAction(driver.expected(), (i + 1) % kFullComparisonEvery == 0);
            if (!problem.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (%3): %4")
                                     .arg(seed).arg(i).arg(describe(action), problem)));
        }

        const QString stale = watch.stalePlots();
        QVERIFY2(stale.isEmpty(), qPrintable(stale));
        // A property of the stream rather than of the window: it proves the
        // run went everywhere. Shorter runs, as for a replay, are not held to it.
        if (events >= kEventsReachingEveryEnd) {
            const QStringList shortOf = watch.controlsShortOfAnEnd();
            QVERIFY2(shortOf.isEmpty(), qPrintable("never reached: " + shortOf.join(QStringLiteral(", "))));
        }
    }
};

int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestRandomUse test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_random_use.moc"
