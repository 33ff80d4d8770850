// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tapplication.h"

#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

struct Probe;
Probe* probeRef = nullptr;
bool sawItselfDuringConstruction = false;

// A window that looks itself up through the reference while it is built,
// as FormCreate does, and can be told to fail half-way.
struct Probe : QWidget {
    static inline bool fail = false;
    Probe()
    {
        sawItselfDuringConstruction = probeRef == this;
        if (fail)
            throw std::runtime_error("construction failed");
    }
};

}  // namespace

class TestTApplication : public QObject {
    Q_OBJECT

private slots:
    void referenceIsSetBeforeConstruction()
    {
        auto* app = static_cast<controls::TApplication*>(qApp);
        Probe::fail = false;
        app->CreateForm(probeRef);
        QVERIFY(probeRef);
        QVERIFY(sawItselfDuringConstruction);
    }

    void referenceIsClearedWhenConstructionFails()
    {
        auto* app = static_cast<controls::TApplication*>(qApp);
        Probe* kept = probeRef;
        Probe::fail = true;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, app->CreateForm(probeRef));
        QVERIFY(sawItselfDuringConstruction);
        QCOMPARE(probeRef, nullptr);
        probeRef = kept;
    }

    // The first window created is the main one: Run shows it, and closing
    // it ends the loop with exit code 0.
    void runShowsTheMainWindowUntilItCloses()
    {
        auto* app = static_cast<controls::TApplication*>(qApp);
        QVERIFY(!probeRef->isVisible());
        bool shownWhileRunning = false;
        QTimer::singleShot(0, [&] {
            shownWhileRunning = probeRef->isVisible();
            probeRef->close();
        });
        QCOMPARE(app->Run(), 0);
        QVERIFY(shownWhileRunning);
    }
};

int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestTApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tapplication.moc"
