// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A value played on the real window, on a clock the test moves: chosen in
// the dialog, stepped by the spinner through its range and back, paused
// and resumed with Space, stopped by Escape, a click on the panel and the
// main window's closing.

#include "manual_time.h"
#include "menu_driver.h"
#include "panels.h"
#include "window/coefficient_play.h"
#include "window_fixture.h"

#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using plot::Family;

namespace {

// One clock for every play, kept by the test: a play's own timer forwards
// to it, and may be gone while the test still moves the clock.
ManualTime clock_;

class ClockTimer final : public controls::RepeatTimer {
public:
    void start(int intervalMs, std::function<void()> onTimeout) override { clock_.start(intervalMs, std::move(onTimeout)); }
    void stop() override { clock_.stop(); }
};

void wait(int ms)
{
    clock_.advanceTo(clock_.now() + ms);
}

// Plays a value of the panel as the pupil does: the menu item, then the
// value's button in the dialog.
bool play(const window::Panel& panel, const QString& letter)
{
    QMenu* menu = openContextMenu(panel.plot(), QPoint(30, 30));
    if (!menu || !chooseItem(*menu, QStringLiteral("Проиграть коэффициент…")))
        return false;
    if (!QTest::qWaitFor([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()) != nullptr; }, 5000))
        return false;
    auto* button = QApplication::activeModalWidget()->findChild<QPushButton*>(letter);
    if (!button)
        return false;
    button->click();
    return panel.state.play != nullptr;
}

QString valueOf(const window::Panel& panel, std::size_t box)
{
    return panel.controls().coefficientBoxes[box]->text();
}

}  // namespace

class TestCoefficientPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        window::setPlayTimerMaker([] { return std::make_unique<ClockTimer>(); });
        QVERIFY(showActiveForm1());
        for (const window::Panel& panel : panelsOf(*Form1))
            QVERIFY(!panel.state.play);  // nothing plays by itself
    }

    // The dialog offers the panel's coefficients and its scale, each with
    // its range; cancelled, nothing plays.
    void dialogOffersEachValue()
    {
        const window::Panel& parabola = panelOf(Family::Parabola);
        QMenu* menu = openContextMenu(parabola.plot(), QPoint(30, 30));
        QVERIFY(menu && chooseItem(*menu, QStringLiteral("Проиграть коэффициент…")));
        QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
        QWidget* dialog = QApplication::activeModalWidget();
        QStringList texts;
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            texts << button->text();
        QCOMPARE(texts, (QStringList{"a: от −10 до 10", "b: от −10 до 10", "c: от −10 до 10", "масштаб h: от 5 до 50",
                                     "Отмена"}));
        dialog->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!parabola.state.play);
    }

    // a = 1 of y = x² + x + 1: up to 10, down to −10, up to 1, a step every
    // 250 ms, then it stops; the plot follows every step.
    void wholeRangeAndBack()
    {
        const window::Panel& parabola = panelOf(Family::Parabola);
        QCOMPARE(valueOf(parabola, 0), QStringLiteral("1"));
        QVERIFY(play(parabola, QStringLiteral("a")));
        QStringList expected;
        for (int a = 2; a <= 10; ++a)
            expected << QString::number(a);
        for (int a = 9; a >= -10; --a)
            expected << QString::number(a);
        for (int a = -9; a <= 1; ++a)
            expected << QString::number(a);
        QStringList seen;
        wait(249);
        QCOMPARE(valueOf(parabola, 0), QStringLiteral("1"));  // the first step after a beat
        while (parabola.state.play && seen.size() < 100) {
            wait(1);
            seen << valueOf(parabola, 0);
            if (seen.size() == 9) {
                QCOMPARE(parabola.plot()->bitmap(), freshRedraw(parabola));
                QCOMPARE(parabola.plot()->spokenName(), QStringLiteral("Парабола: y = 10x² + x + 1, масштаб 20"));
            }
            wait(249);
            QCOMPARE(valueOf(parabola, 0), seen.last());  // nothing between steps
        }
        QCOMPARE(seen, expected);
        QCOMPARE(parabola.plot()->bitmap(), freshRedraw(parabola));
    }

    // Space pauses and resumes; Escape stops it where it is.
    void pauseAndStop()
    {
        const window::Panel& parabola = panelOf(Family::Parabola);
        QCOMPARE(valueOf(parabola, 1), QStringLiteral("1"));
        QVERIFY(play(parabola, QStringLiteral("b")));
        wait(500);
        QCOMPARE(valueOf(parabola, 1), QStringLiteral("3"));
        QTest::keyClick(Form1, Qt::Key_Space);
        QVERIFY(parabola.state.play->paused());
        wait(5000);
        QCOMPARE(valueOf(parabola, 1), QStringLiteral("3"));
        QTest::keyClick(Form1, Qt::Key_Space);
        QVERIFY(!parabola.state.play->paused());
        wait(250);
        QCOMPARE(valueOf(parabola, 1), QStringLiteral("4"));
        QTest::keyClick(Form1, Qt::Key_Escape);
        QVERIFY(!parabola.state.play);
        wait(5000);
        QCOMPARE(valueOf(parabola, 1), QStringLiteral("4"));
    }

    // At the top of its range it goes down first: the exponential's base
    // from 10 down to 1 and back. A click on the plot stops it.
    void fromTheTopAndAClickOnThePlot()
    {
        const window::Panel& exponential = panelOf(Family::Exponential);
        exponential.controls().spinners[0]->moveTo(10);
        QVERIFY(play(exponential, QStringLiteral("a")));
        wait(750);
        QCOMPARE(valueOf(exponential, 0), QStringLiteral("7"));
        QTest::mouseClick(exponential.plot(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!exponential.state.play);
        wait(2000);
        QCOMPARE(valueOf(exponential, 0), QStringLiteral("7"));
    }

    // A click on the played spinner stops the play, then steps as a click does.
    void aClickOnTheSpinner()
    {
        const window::Panel& parabola = panelOf(Family::Parabola);
        QVERIFY(play(parabola, QStringLiteral("c")));
        wait(250);
        QCOMPARE(valueOf(parabola, 2), QStringLiteral("2"));
        clickArrow(parabola.controls().spinners[2], controls::TUpDown::btPrev);
        QVERIFY(!parabola.state.play);
        QCOMPARE(valueOf(parabola, 2), QStringLiteral("1"));
        wait(1000);
        QCOMPARE(valueOf(parabola, 2), QStringLiteral("1"));
    }

    // A click on another panel leaves the play alone; closing the main
    // window stops it.
    void otherPanelsAndClosing()
    {
        const window::Panel& parabola = panelOf(Family::Parabola);
        QVERIFY(play(parabola, QStringLiteral("h")));
        QTest::mouseClick(panelOf(Family::Hyperbola).plot(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(parabola.state.play);
        wait(250);
        QCOMPARE(parabola.controls().scaleBox->text(), QStringLiteral("21"));
        QVERIFY(Form1->close());
        QVERIFY(!parabola.state.play);
        wait(2000);
        QCOMPARE(parabola.controls().scaleBox->text(), QStringLiteral("21"));
    }
};

// The window needs the program's application object, as in the program.
int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestCoefficientPlay test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_coefficient_play.moc"
