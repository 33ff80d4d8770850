// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tapplication.h"
#include "controls/tform.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>
#include <utility>

namespace {

struct Probe;
Probe* probeRef = nullptr;
QStringList steps;  // what a probe window saw, in order
QList<bool> iconAtPaint;  // whether the application had its icon, at each paint
// The sizes of the icon's images up to 64 pixels, as its file holds them.
const QList<QSize> kShownSizes{{64, 64}, {48, 48}, {32, 32}, {16, 16}};

// A window that notes what it can see of itself through the reference at
// each step of its life, and can be told to fail at one of them.
struct Probe : controls::TForm {
    enum class Fail { Never, InConstruction, InFormCreate };
    static inline Fail fail = Fail::Never;

    Probe()
    {
        steps << (probeRef == this ? "built, reference set" : "built");
        if (fail == Fail::InConstruction)
            throw std::runtime_error("construction failed");
    }
    ~Probe() override { steps << (probeRef == this ? "destroyed, reference set" : "destroyed"); }

    void FormCreate() override
    {
        // The whole window is there: its own virtual functions are called.
        steps << QStringLiteral("FormCreate, reference %1, %2")
                     .arg(probeRef == this ? "set" : "not set", isVisible() ? "shown" : "hidden");
        if (fail == Fail::InFormCreate)
            throw std::runtime_error("FormCreate failed");
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        steps << "shown";
        TForm::showEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        iconAtPaint << !QApplication::windowIcon().isNull();
        TForm::paintEvent(event);
    }
};

// Runs the main window until the application has an icon (or five seconds
// have passed), then closes it.
int runUntilTheIconArrives()
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (!QApplication::windowIcon().isNull())
            probeRef->close();
    });
    poll.start(5);
    QTimer::singleShot(5000, probeRef, &QWidget::close);
    return static_cast<controls::TApplication*>(qApp)->Run();
}

controls::TApplication* app()
{
    return static_cast<controls::TApplication*>(qApp);
}

}  // namespace

Q_DECLARE_METATYPE(Probe::Fail)

class TestTApplication : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        steps.clear();
        iconAtPaint.clear();
        QApplication::setWindowIcon(QIcon());  // as before the first window
        Probe::fail = Probe::Fail::Never;
    }

    void cleanup()
    {
        delete probeRef;
        probeRef = nullptr;
    }

    // The window is built whole first; only then is the reference set, and
    // FormCreate runs through it before anything is shown.
    void windowIsBuiltThenPublishedThenCreated()
    {
        app()->CreateForm(probeRef);
        QVERIFY(probeRef);
        QCOMPARE(steps, (QStringList{"built", "FormCreate, reference set, hidden"}));
    }

    void failureLeavesNoWindow_data()
    {
        QTest::addColumn<Probe::Fail>("fail");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("in construction") << Probe::Fail::InConstruction << QStringList{"built"};
        QTest::newRow("in FormCreate")
            << Probe::Fail::InFormCreate
            << QStringList{"built", "FormCreate, reference set, hidden", "destroyed"};
    }

    // The failure reaches the caller; the reference, whatever it held, is
    // null again before the window goes, and the window does go.
    void failureLeavesNoWindow()
    {
        QFETCH(Probe::Fail, fail);
        QFETCH(QStringList, expected);
        const std::unique_ptr<Probe> previous = std::make_unique<Probe>();
        probeRef = previous.get();
        steps.clear();
        Probe::fail = fail;
        bool failed = false;
        try {
            app()->CreateForm(probeRef);
        } catch (const std::runtime_error&) {
            failed = true;
        }
        Probe* const left = std::exchange(probeRef, nullptr);
        const std::unique_ptr<Probe> made(left == previous.get() ? nullptr : left);
        QVERIFY(failed);
        QCOMPARE(left, nullptr);
        QCOMPARE(steps, expected);
    }

    // The first window created is the main one: Run shows it after
    // FormCreate, and closing it ends the loop with exit code 0.
    void runShowsTheMainWindowUntilItCloses()
    {
        app()->CreateForm(probeRef);
        QVERIFY(!probeRef->isVisible());
        bool shownWhileRunning = false;
        QTimer::singleShot(0, [&] {
            shownWhileRunning = probeRef->isVisible();
            probeRef->close();
        });
        QCOMPARE(app()->Run(), 0);
        QVERIFY(shownWhileRunning);
        QCOMPARE(steps, (QStringList{"built", "FormCreate, reference set, hidden", "shown"}));
    }

    // Handing the icon to the window system waits for the main window's
    // first frame; then every window has it, with the images a title bar
    // and a task bar show.
    void iconFollowsTheFirstFrame()
    {
        app()->CreateForm(probeRef);
        QCOMPARE(runUntilTheIconArrives(), 0);
        QVERIFY(!iconAtPaint.isEmpty());
        QCOMPARE(iconAtPaint.first(), false);
        QCOMPARE(QApplication::windowIcon().availableSizes(), kShownSizes);
    }

    // A main window that is not painted gets the icon all the same.
    void iconComesToAnUnpaintedWindow()
    {
        app()->CreateForm(probeRef);
        probeRef->setUpdatesEnabled(false);
        QCOMPARE(runUntilTheIconArrives(), 0);
        QCOMPARE(iconAtPaint, QList<bool>());
        QCOMPARE(QApplication::windowIcon().availableSizes(), kShownSizes);
    }
};

int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestTApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tapplication.moc"
