// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tedit.h"
#include "controls/tupdown.h"
#include "manual_time.h"

#include <QLocale>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using controls::TEdit;
using controls::TUpDown;

namespace {

struct Fixture {
    QWidget parent;
    TEdit* box = new TEdit(QString(), &parent);
    TUpDown* spinner = new TUpDown(&parent);
    ManualTime* time = nullptr;

    Fixture(int min, int max, int start)
    {
        box->setReadOnly(true);
        box->setGeometry(264, 88, 19, 23);
        spinner->setGeometry(0, 0, 17, 10);
        spinner->setMin(min);
        spinner->setMax(max);
        spinner->setPosition(start);
        spinner->setAssociate(box);
        auto manual = std::make_unique<ManualTime>();
        time = manual.get();
        spinner->setRepeatTimer(std::move(manual));
    }

    QPoint upper() const { return QPoint(spinner->width() / 2, spinner->height() / 4); }
    QPoint lower() const { return QPoint(spinner->width() / 2, spinner->height() * 3 / 4); }
    QPoint at(TUpDown::Button b) const { return b == TUpDown::btNext ? upper() : lower(); }
    QPoint outside() const { return QPoint(spinner->width() + 20, spinner->height() / 4); }

    void press(QPoint pos) { QTest::mousePress(spinner, Qt::LeftButton, {}, pos); }
    void release(QPoint pos) { QTest::mouseRelease(spinner, Qt::LeftButton, {}, pos); }
    // Moves with the button held, as the mouse grab would deliver it.
    void moveHeld(QPoint pos)
    {
        QMouseEvent move(QEvent::MouseMove, pos, spinner->mapToGlobal(pos), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(spinner, &move);
    }
};

}  // namespace

class TestTUpDown : public QObject {
    Q_OBJECT
private slots:
    void bindingWritesStartPosition_data();
    void bindingWritesStartPosition();
    void bindingPlacesAgainstTheBoxAndFollowsIt();

    void stepFromBoxText_data();
    void stepFromBoxText();
    void stepIgnoresTheLocalesGroupSeparator();
    void textWithSignKeepsTheHeldValue();

    void clickStepsOnlyWhenReleasedOverThePressedButton_data();
    void clickStepsOnlyWhenReleasedOverThePressedButton();
    void holdingRepeatsAtQuickeningPace();
    void holdingPausesWhileThePointerIsOffTheButton();
    void holdingAtTheMaximumKeepsReporting();
    void holdingInRealTime();
    void hidingEndsTheHold();
    void holdEndsWhenTheMouseIsTaken_data();
    void holdEndsWhenTheMouseIsTaken();
    void heldButtonLooksPressedWhileThePointerIsOnIt();

    void takesNoFocusAndIgnoresKeys();
};

void TestTUpDown::bindingWritesStartPosition_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::newRow("coefficient") << -10 << 10 << 1 << "1";
    QTest::newRow("negative") << -10 << 10 << -10 << "-10";
    QTest::newRow("zero") << 0 << 100 << 0 << "0";
    QTest::newRow("hundred") << 0 << 100 << 100 << "100";
    QTest::newRow("no group separator") << 0 << 30000 << 12345 << "12345";
    QTest::newRow("start beyond max") << 5 << 50 << 70 << "50";
    QTest::newRow("16-bit range") << -40000 << 40000 << -40000 << "-32768";
}

void TestTUpDown::bindingWritesStartPosition()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, start);
    QFETCH(QString, text);
    Fixture f(min, max, start);
    QCOMPARE(f.box->text(), text);
}

void TestTUpDown::bindingPlacesAgainstTheBoxAndFollowsIt()
{
    Fixture f(-10, 10, 1);
    QCOMPARE(f.spinner->geometry(), QRect(283, 88, 17, 23));
    // Qt holds back move and resize events of hidden widgets until shown.
    f.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.parent));

    f.box->move(100, 40);
    QCOMPARE(f.spinner->geometry(), QRect(119, 40, 17, 23));

    f.box->resize(30, 27);
    QCOMPARE(f.spinner->geometry(), QRect(130, 40, 17, 27));
}

void TestTUpDown::stepFromBoxText_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<TUpDown::Button>("button");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedPosition");

    const auto up = TUpDown::btNext;
    const auto down = TUpDown::btPrev;
    QTest::newRow("up") << -10 << 10 << 1 << "1" << up << "2" << 2;
    QTest::newRow("down") << -10 << 10 << 1 << "1" << down << "0" << 0;
    QTest::newRow("down below zero") << -10 << 10 << 0 << "0" << down << "-1" << -1;
    QTest::newRow("down to minimum") << -10 << 10 << -9 << "-9" << down << "-10" << -10;
    QTest::newRow("box written elsewhere") << 5 << 50 << 20 << "35" << up << "36" << 36;
    QTest::newRow("blanks around") << 5 << 50 << 20 << "  35\t" << up << "36" << 36;
    QTest::newRow("comma separators") << 0 << 30000 << 0 << "1,000" << up << "1001" << 1001;
    QTest::newRow("separator and blanks") << 0 << 30000 << 0 << " 2,500 " << down << "2499" << 2499;
    QTest::newRow("above max clamps") << 5 << 50 << 20 << "99" << down << "49" << 49;
    QTest::newRow("below min clamps") << 5 << 50 << 20 << "0" << up << "6" << 6;
    QTest::newRow("huge number clamps") << -10 << 10 << 1 << "99999999999999999999999" << down
                                        << "9" << 9;
    QTest::newRow("letters keep held") << -10 << 10 << 4 << "abc" << up << "5" << 5;
    QTest::newRow("empty keeps held") << -10 << 10 << 4 << "" << down << "3" << 3;
    QTest::newRow("plus sign keeps held") << -10 << 10 << 4 << "+7" << up << "5" << 5;
    QTest::newRow("decimal point keeps held") << -10 << 10 << 4 << "7.5" << up << "5" << 5;
    QTest::newRow("inner blank keeps held") << -10 << 10 << 4 << "7 5" << up << "5" << 5;
    QTest::newRow("non-ASCII digits keep held") << -10 << 10 << 4 << QString::fromUtf8("\u0667")
                                                << up << "5" << 5;
    QTest::newRow("up at maximum") << -10 << 10 << 10 << "10" << up << "10" << 10;
    QTest::newRow("down at minimum") << -10 << 10 << -10 << "-10" << down << "-10" << -10;
    QTest::newRow("scale up to 100") << 0 << 100 << 99 << "99" << up << "100" << 100;
    QTest::newRow("scale down to 0") << 0 << 100 << 1 << "1" << down << "0" << 0;
}

void TestTUpDown::stepFromBoxText()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, held);
    QFETCH(QString, boxText);
    QFETCH(TUpDown::Button, button);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedPosition);

    Fixture f(min, max, held);
    f.box->setText(boxText);
    QSignalSpy clicks(f.spinner, &TUpDown::clicked);
    // The box has been written when the click is reported.
    QString textSeenByHandler;
    QObject::connect(f.spinner, &TUpDown::clicked, [&] { textSeenByHandler = f.box->text(); });

    QTest::mouseClick(f.spinner, Qt::LeftButton, {}, f.at(button));

    QCOMPARE(f.box->text(), expectedText);
    QCOMPARE(f.spinner->position(), expectedPosition);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).value<TUpDown::Button>(), button);
    QCOMPARE(textSeenByHandler, expectedText);
}

void TestTUpDown::stepIgnoresTheLocalesGroupSeparator()
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Fixture f(0, 30000, 0);
    f.box->setText("1.200");
    QTest::mouseClick(f.spinner, Qt::LeftButton, {}, f.upper());
    QLocale::setDefault(saved);
    QCOMPARE(f.box->text(), "1201");
}

void TestTUpDown::textWithSignKeepsTheHeldValue()
{
    // The spinner writes negative values itself, but cannot read them back:
    // it goes on from the position it holds, not from the box.
    Fixture f(-10, 10, -3);
    f.box->setText("-8");
    QTest::mouseClick(f.spinner, Qt::LeftButton, {}, f.upper());
    QCOMPARE(f.box->text(), "-2");
}

void TestTUpDown::clickStepsOnlyWhenReleasedOverThePressedButton_data()
{
    QTest::addColumn<bool>("pressUpper");
    QTest::addColumn<QString>("releaseAt");
    QTest::addColumn<QString>("expectedText");
    QTest::newRow("upper, released there") << true << "upper" << "2";
    QTest::newRow("lower, released there") << false << "lower" << "0";
    QTest::newRow("upper, released on lower") << true << "lower" << "1";
    QTest::newRow("lower, released on upper") << false << "upper" << "1";
    QTest::newRow("upper, released outside") << true << "outside" << "1";
}

void TestTUpDown::clickStepsOnlyWhenReleasedOverThePressedButton()
{
    QFETCH(bool, pressUpper);
    QFETCH(QString, releaseAt);
    QFETCH(QString, expectedText);
    Fixture f(-10, 10, 1);
    QSignalSpy clicks(f.spinner, &TUpDown::clicked);
    const QPoint release = releaseAt == "upper" ? f.upper()
                         : releaseAt == "lower" ? f.lower()
                                                : f.outside();

    f.press(pressUpper ? f.upper() : f.lower());
    QCOMPARE(f.box->text(), "1");  // nothing happens on the press itself
    f.moveHeld(release);
    f.release(release);

    QCOMPARE(f.box->text(), expectedText);
    QCOMPARE(clicks.count(), expectedText == "1" ? 0 : 1);
}

void TestTUpDown::holdingRepeatsAtQuickeningPace()
{
    Fixture f(-1000, 1000, 0);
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

void TestTUpDown::holdingPausesWhileThePointerIsOffTheButton()
{
    Fixture f(-1000, 1000, 0);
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

void TestTUpDown::holdingAtTheMaximumKeepsReporting()
{
    Fixture f(-10, 10, 9);
    QSignalSpy clicks(f.spinner, &TUpDown::clicked);
    f.press(f.upper());
    f.time->advanceTo(1000);
    f.release(f.upper());
    QCOMPARE(f.box->text(), "10");
    QCOMPARE(clicks.count(), 4);  // repeats at 300, 575 and 825, then the release
}

void TestTUpDown::holdingInRealTime()
{
    QWidget parent;
    auto* box = new TEdit(QString(), &parent);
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

void TestTUpDown::hidingEndsTheHold()
{
    Fixture f(-1000, 1000, 0);
    f.parent.show();
    QSignalSpy clicks(f.spinner, &TUpDown::clicked);
    f.press(f.upper());
    f.time->advanceTo(400);
    f.spinner->hide();
    f.time->advanceTo(3000);
    QCOMPARE(clicks.count(), 1);
}

void TestTUpDown::holdEndsWhenTheMouseIsTaken_data()
{
    QTest::addColumn<QString>("taker");
    for (const char* taker : {"a modal box opened by the step", "a modal window", "another widget's grab",
                              "a popup", "another window's activation", "a move with the button up"})
        QTest::newRow(taker) << QString::fromLatin1(taker);
}

// Whatever takes the mouse from a held spinner swallows its release: the
// hold ends there instead of repeating until the next click.
void TestTUpDown::holdEndsWhenTheMouseIsTaken()
{
    QFETCH(QString, taker);
    Fixture f(-1000, 1000, 0);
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

void TestTUpDown::heldButtonLooksPressedWhileThePointerIsOnIt()
{
    Fixture f(-10, 10, 1);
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

void TestTUpDown::takesNoFocusAndIgnoresKeys()
{
    Fixture f(-10, 10, 1);
    auto* other = new TEdit("x", &f.parent);
    other->setGeometry(0, 0, 40, 23);
    f.parent.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.parent));
    f.box->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(f.spinner, &TUpDown::clicked);

    QTest::mouseClick(f.spinner, Qt::LeftButton, {}, f.upper());
    QCOMPARE(QApplication::focusWidget(), f.box);
    QCOMPARE(clicks.count(), 1);

    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::keyClick(f.box, key);
    QCOMPARE(f.box->text(), "2");
    QCOMPARE(clicks.count(), 1);

    // Tab never lands on the spinner.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != f.spinner);
    }
}

QTEST_MAIN(TestTUpDown)
#include "tst_tupdown.moc"
