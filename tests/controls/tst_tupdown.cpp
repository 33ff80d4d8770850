// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tnamebox.h"
#include "controls/tvaluebox.h"
#include "controls/tupdown.h"
#include "updown_fixture.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using controls::TUpDown;

// Each test builds a SpinnerFixture from a minimum, a maximum and a starting position, with the
// spinner already bound to its box. Results are read from the box's text as well as from
// position(), since the two can differ: the text may be changed without the spinner being told.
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
    // The number is written as bare digits, never as "12,345".
    QTest::newRow("no group separator") << 0 << 30000 << 12345 << "12345";
    // A start outside the range is moved to the nearest end, here from 70 to 50.
    QTest::newRow("start beyond max") << 5 << 50 << 70 << "50";
    // Limits are kept to signed 16 bits, so a minimum of -40000 becomes -32768 and the start is
    // raised to it.
    QTest::newRow("16-bit range") << -40000 << 40000 << -40000 << "-32768";
}

void TestTUpDown::bindingWritesStartPosition()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, start);
    QFETCH(QString, text);
    // The text is compared right after the fixture is built, so the binding itself must have
    // written it, with no click or event needed.
    SpinnerFixture f(min, max, start);
    QCOMPARE(f.box->text(), text);
}

void TestTUpDown::bindingPlacesAgainstTheBoxAndFollowsIt()
{
    SpinnerFixture f(-10, 10, 1);
    QCOMPARE(f.spinner->geometry(), QRect(283, 88, 17, 23));
    // Qt holds back move and resize events of hidden widgets until shown.
    f.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.parent));

    f.box->move(100, 40);
    // The spinner touches the right edge of its box: with the box at x = 100 and the spinner at
    // 119, the box is 19 wide.
    QCOMPARE(f.spinner->geometry(), QRect(119, 40, 17, 23));

    f.box->resize(30, 27);
    // At a width of 30 the box ends at 130, where the spinner now starts. It takes over the new
    // height of 27 but keeps its own width of 17.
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
    // The spinner holds 20 while the box says 35. The step starts from the box, giving 36 and not
    // 21.
    QTest::newRow("box written elsewhere") << 5 << 50 << 20 << "35" << up << "36" << 36;
    QTest::newRow("blanks around") << 5 << 50 << 20 << "  35\t" << up << "36" << 36;
    // The comma is dropped on reading, so the step runs from 1000 to 1001, and the result is
    // written back without one.
    QTest::newRow("comma separators") << 0 << 30000 << 0 << "1,000" << up << "1001" << 1001;
    QTest::newRow("separator and blanks") << 0 << 30000 << 0 << " 2,500 " << down << "2499" << 2499;
    // The text is clamped before the step: 99 becomes 50, then 49. Clamping after the step would
    // turn 98 into 50.
    QTest::newRow("above max clamps") << 5 << 50 << 20 << "99" << down << "49" << 49;
    QTest::newRow("below min clamps") << 5 << 50 << 20 << "0" << up << "6" << 6;
    // Too large for any integer type, yet it counts as a number above the maximum: 10, then 9. It
    // does not fall back to the held value, which would give 0.
    QTest::newRow("huge number clamps") << -10 << 10 << 1 << "99999999999999999999999" << down
                                        << "9" << 9;
    // In this and the next five rows the text does not count as a number, so the step starts from
    // the held 4 and gives 5 going up or 3 going down.
    QTest::newRow("letters keep held") << -10 << 10 << 4 << "abc" << up << "5" << 5;
    QTest::newRow("empty keeps held") << -10 << 10 << 4 << "" << down << "3" << 3;
    QTest::newRow("plus sign keeps held") << -10 << 10 << 4 << "+7" << up << "5" << 5;
    QTest::newRow("decimal point keeps held") << -10 << 10 << 4 << "7.5" << up << "5" << 5;
    QTest::newRow("inner blank keeps held") << -10 << 10 << 4 << "7 5" << up << "5" << 5;
    // U+0667 is the Arabic-Indic digit seven. Reading it as 7 would give 8.
    QTest::newRow("non-ASCII digits keep held") << -10 << 10 << 4 << QString::fromUtf8("\u0667")
                                                << up << "5" << 5;
    // At an end nothing moves, but the test below still expects one clicked signal.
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

    SpinnerFixture f(min, max, held);
    // Written after the binding, so the box and the held position can disagree when the button is
    // pressed.
    f.box->setText(boxText);
    QSignalSpy clicks(f.spinner, &TUpDown::clicked);
    // The box has been written when the click is reported.
    QString textSeenByHandler;
    QObject::connect(f.spinner, &TUpDown::clicked, [&] { textSeenByHandler = f.box->text(); });

    QTest::mouseClick(f.spinner, Qt::LeftButton, {}, f.at(button));

    QCOMPARE(f.box->text(), expectedText);
    QCOMPARE(f.spinner->position(), expectedPosition);
    QCOMPARE(clicks.count(), 1);
    // The signal's argument arrives as a QVariant and must name the button that was pressed.
    QCOMPARE(clicks.at(0).at(0).value<TUpDown::Button>(), button);
    QCOMPARE(textSeenByHandler, expectedText);
}

void TestTUpDown::stepIgnoresTheLocalesGroupSeparator()
{
    const QLocale saved;
    // In German the point separates thousands, so "1.200" is read as 1200 and steps to 1201. The
    // "7.5" row above, under the default locale, is refused instead.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SpinnerFixture f(0, 30000, 0);
    f.box->setText("1.200");
    QTest::mouseClick(f.spinner, Qt::LeftButton, {}, f.upper());
    // The old locale is restored before the comparison, because a failing QCOMPARE returns at once
    // and would leave the German one set for later tests.
    QLocale::setDefault(saved);
    QCOMPARE(f.box->text(), "1201");
}

void TestTUpDown::textWithSignKeepsTheHeldValue()
{
    // The spinner writes negative values itself, but cannot read them back:
    // it goes on from the position it holds, not from the box.
    SpinnerFixture f(-10, 10, -3);
    f.box->setText("-8");
    QTest::mouseClick(f.spinner, Qt::LeftButton, {}, f.upper());
    // One step up from the held -3. Reading the box's "-8" would have given "-7".
    QCOMPARE(f.box->text(), "-2");
}

// Every row starts from 1, so an expected "1" means that no step was made.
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
    SpinnerFixture f(-10, 10, 1);
    QSignalSpy clicks(f.spinner, &TUpDown::clicked);
    const QPoint release = releaseAt == "upper" ? f.upper()
                         : releaseAt == "lower" ? f.lower()
                                                : f.outside();

    f.press(pressUpper ? f.upper() : f.lower());
    QCOMPARE(f.box->text(), "1");  // nothing happens on the press itself
    // The pointer is moved with the button held before the release, so the spinner sees it leave
    // the pressed half as it would in real use.
    f.moveHeld(release);
    f.release(release);

    QCOMPARE(f.box->text(), expectedText);
    // A text still at the starting "1" also means that no click may have been reported.
    QCOMPARE(clicks.count(), expectedText == "1" ? 0 : 1);
}

void TestTUpDown::takesNoFocusAndIgnoresKeys()
{
    SpinnerFixture f(-10, 10, 1);
    // A second box gives Tab somewhere to go besides the spinner's own box.
    auto* other = new controls::TNameBox("x", &f.parent);
    other->setGeometry(0, 0, 40, 23);
    f.parent.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.parent));
    f.box->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(f.spinner, &TUpDown::clicked);

    QTest::mouseClick(f.spinner, Qt::LeftButton, {}, f.upper());
    // Although the spinner was clicked, the focus has to stay in the box, where the user may go on
    // working.
    QCOMPARE(QApplication::focusWidget(), f.box);
    QCOMPARE(clicks.count(), 1);

    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::keyClick(f.box, key);
    // The click made 2 out of 1, and the four keys sent to the box must not step any further.
    QCOMPARE(f.box->text(), "2");
    QCOMPARE(clicks.count(), 1);

    // Tab never lands on the spinner.
    for (int i = 0; i < 4; ++i) {
        // Four presses are more than the three controls used here, so the walk comes round again
        // past the place where the spinner would be.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != f.spinner);
    }
}

QTEST_MAIN(TestTUpDown)
#include "tst_tupdown.moc"
