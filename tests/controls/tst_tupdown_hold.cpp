// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holding a spinner's arrow: the repeats, their pace, and the end of a hold
// by a release or by whatever takes the mouse from the spinner.
#include "controls/tvaluebox.h"
#include "controls/tupdown.h"
#include "updown_fixture.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using controls::TValueBox;
using controls::TUpDown;

class TestTUpDownHold : public QObject {
    Q_OBJECT
private slots:
    void holdingRepeatsAtQuickeningPace();
    void holdingPausesWhileThePointerIsOffTheButton();
    void holdingAtTheMaximumKeepsReporting();
    void holdingInRealTime();
    void hidingEndsTheHold();
    void holdEndsWhenTheMouseIsTaken_data();
    void holdEndsWhenTheMouseIsTaken();
    void heldButtonLooksPressedWhileThePointerIsOnIt();
};

void TestTUpDownHold::holdingRepeatsAtQuickeningPace()
{
    SpinnerFixture f(-1000, 1000, 0);
    QList<int> stepTimes;
    QObject::connect(f.spinner, &TUpDown::clicked, [&] { stepTimes << f.time->now(); });

    f.press(f.upper());
    f.time->advanceTo(1950);
    QCOMPARE(stepTimes, (QList<int>{300, 575, 825, 1050, 1250, 1425, 1575, 1700, 1800, 1900}));
    QCOMPARE(f.box->text(), "10");

    f.release(f.upper());
    QCOMPARE(stepTimes.size(), 11);
    QCOMPARE(f.box->text(), "11");

    f.time->advanceTo(5000);  // nothing more after the release
    QCOMPARE(stepTimes.size(), 11);
}

void TestTUpDownHold::holdingPausesWhileThePointerIsOffTheButton()
{
    SpinnerFixture f(-1000, 1000, 0);
    QList<int> stepTimes;
    QObject::connect(f.spinner, &TUpDown::clicked, [&] { stepTimes << f.time->now(); });

    f.press(f.lower());
    f.time->advanceTo(600);
    f.moveHeld(f.upper());  // over the other button counts as off
    f.time->advanceTo(1100);
    f.moveHeld(f.outside());
    f.time->advanceTo(1200);
    f.moveHeld(f.lower());
    f.time->advanceTo(1300);
    f.moveHeld(f.outside());
    f.release(f.outside());

    // The pace runs on from the press; only the steps wait for the pointer.
    QCOMPARE(stepTimes, (QList<int>{300, 575, 1250}));
    QCOMPARE(f.box->text(), "-3");
}

void TestTUpDownHold::holdingAtTheMaximumKeepsReporting()
{
    SpinnerFixture f(-10, 10, 9);
    QSignalSpy clicks(f.spinner, &TUpDown::clicked);
    f.press(f.upper());
    f.time->advanceTo(1000);
    f.release(f.upper());
    QCOMPARE(f.box->text(), "10");
    QCOMPARE(clicks.count(), 4);  // repeats at 300, 575 and 825, then the release
}

void TestTUpDownHold::holdingInRealTime()
{
    QWidget parent;
    auto* box = new TValueBox(QString(), &parent);
    box->setGeometry(10, 10, 30, 23);
    auto* spinner = new TUpDown(&parent);
    spinner->resize(17, 23);
    spinner->setMin(-1000);
    spinner->setMax(1000);
    spinner->setPosition(0);
    spinner->setAssociate(box);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy clicks(spinner, &TUpDown::clicked);

    const QPoint upper(8, 5);
    QTest::mousePress(spinner, Qt::LeftButton, {}, upper);
    QTest::qWait(1950);
    QTest::mouseRelease(spinner, Qt::LeftButton, {}, upper);

    // Nominally 10 repeats and the release. A busy machine delays timers, so
    // only the order of magnitude is checked.
    QVERIFY2(clicks.count() >= 4 && clicks.count() <= 12, qPrintable(QString::number(clicks.count())));
    QCOMPARE(box->text(), QString::number(clicks.count()));
}

void TestTUpDownHold::hidingEndsTheHold()
{
    SpinnerFixture f(-1000, 1000, 0);
    f.parent.show();
    QSignalSpy clicks(f.spinner, &TUpDown::clicked);
    f.press(f.upper());
    f.time->advanceTo(400);
    f.spinner->hide();
    f.time->advanceTo(3000);
    QCOMPARE(clicks.count(), 1);
}

void TestTUpDownHold::holdEndsWhenTheMouseIsTaken_data()
{
    QTest::addColumn<QString>("taker");
    for (const char* taker : {"a modal box opened by the step", "a modal window", "another widget's grab",
                              "a popup", "another window's activation", "a move with the button up"})
        QTest::newRow(taker) << QString::fromLatin1(taker);
}

// Whatever takes the mouse from a held spinner swallows its release: the
// hold ends there instead of repeating until the next click.
void TestTUpDownHold::holdEndsWhenTheMouseIsTaken()
{
    QFETCH(QString, taker);
    SpinnerFixture f(-1000, 1000, 0);
    f.parent.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.parent));
    QList<int> stepTimes;
    QObject::connect(f.spinner, &TUpDown::clicked, [&] {
        stepTimes << f.time->now();
        if (taker == "a modal box opened by the step" && stepTimes.size() == 1) {
            // Time goes on while the box is up, as it does while a pupil reads it.
            QMessageBox box(QMessageBox::Critical, "Krivogram", "failed", QMessageBox::Ok, &f.parent);
            QTimer::singleShot(0, &box, [&] {
                f.time->advanceTo(f.time->now() + 2000);
                box.accept();
            });
            box.exec();
        }
    });

    f.press(f.upper());
    f.time->advanceTo(300);
    QCOMPARE(stepTimes, QList<int>{300});

    std::unique_ptr<QWidget> other;
    if (taker == "a modal window") {
        // Gone again before the next repeat, as a box a pupil answers at once.
        QWidget modal(nullptr, Qt::Dialog);
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
    } else if (taker == "another widget's grab") {
        other = std::make_unique<QWidget>(&f.parent);
        other->setGeometry(100, 0, 40, 40);
        other->show();
        other->grabMouse();
    } else if (taker == "a popup") {
        other = std::make_unique<QWidget>(&f.parent, Qt::Popup);
        other->setGeometry(100, 0, 40, 40);
        other->show();
    } else if (taker == "another window's activation") {
        other = std::make_unique<QWidget>();
        other->show();
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other.get()));
    } else if (taker == "a move with the button up") {
        // The release went to another window; Qt shows the next move with no button down.
        QMouseEvent move(QEvent::MouseMove, f.upper(), f.spinner->mapToGlobal(f.upper()), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.spinner, &move);
    }
    f.time->advanceTo(5000);
    other.reset();
    f.release(f.upper());  // a release that was lost would only come now
    QCOMPARE(stepTimes, QList<int>{300});
    QCOMPARE(f.box->text(), "1");

    // Nothing is left held: the next click is one step.
    QTest::mouseClick(f.spinner, Qt::LeftButton, {}, f.upper());
    f.time->advanceTo(8000);
    QCOMPARE(f.box->text(), "2");
}

void TestTUpDownHold::heldButtonLooksPressedWhileThePointerIsOnIt()
{
    SpinnerFixture f(-10, 10, 1);
    f.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.parent));
    const QRect upperHalf(0, 0, f.spinner->width(), f.spinner->height() / 2);
    const QRect lowerHalf(0, f.spinner->height() / 2, f.spinner->width(), f.spinner->height() / 2);
    const QImage idle = f.spinner->grab().toImage();

    f.press(f.upper());
    const QImage held = f.spinner->grab().toImage();
    f.moveHeld(f.outside());
    const QImage heldOff = f.spinner->grab().toImage();
    f.release(f.outside());
    const QImage released = f.spinner->grab().toImage();

    QVERIFY(held.copy(upperHalf) != idle.copy(upperHalf));
    QCOMPARE(held.copy(lowerHalf), idle.copy(lowerHalf));
    QCOMPARE(heldOff, idle);
    QCOMPARE(released, idle);
}

QTEST_MAIN(TestTUpDownHold)
#include "tst_tupdown_hold.moc"
