// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The large view on the real window, on a 1024 × 768 screen: how it opens,
// that it and the main window follow each other's steps, its keys, and
// what a screen reader learns of it.

#include "controls/tapplication.h"
#include "controls/ttrackbar.h"
#include "controls/tvaluebox.h"
#include "large_view_driver.h"
#include "manual_time.h"
#include "window/large_view_controls.h"
#include "window/announcer.h"
#include "window/step_speech.h"

#include <QAccessible>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

using plot::Family;
using controls::TUpDown;

namespace {

QImage pictureOf(window::LargeView& view)
{
    return view.plot().grab().toImage();
}

QToolButton* button(window::LargeView& view, QChar letter, const QString& text)
{
    for (QToolButton* b : view.controlsRow().findChildren<QToolButton*>())
        if (b->text() == text && b->accessibleName().endsWith(QLatin1Char(' ') + letter))
            return b;
    return nullptr;
}

}  // namespace

class TestLargeView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(showActiveForm1()); }

    // Nothing of the view exists until it is asked for; F11 in a box opens
    // its panel's view maximised on the main window's screen, the box a
    // chosen; a double click on another plot shows that panel in it.
    void opensFromTheKeysAndTheMouse()
    {
        QVERIFY(!window::largeView());
        QVERIFY(Form1->findChildren<window::LargeView*>().isEmpty());

        window::LargeView* view = openFromBox(Form1->Edit5);  // the parabola's a
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Парабола"));
        QVERIFY(view->windowState() & Qt::WindowMaximized);
        QCOMPARE(view->screen(), Form1->screen());
        QCOMPARE(view->geometry(), QRect(0, 0, 1024, 768));
        QCOMPARE(QApplication::focusWidget(), view->controlsRow().boxOf(QLatin1Char('a')));

        QVERIFY(activate(Form1));
        QTest::mouseDClick(Form1->Image7, Qt::LeftButton, {}, {100, 100});  // the hyperbola's plot
        QCOMPARE(window::largeView(), view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Гипербола"));
        QVERIFY(activate(view));
    }

    // The view is a frame named after its panel; its plot a graphic named
    // and described as the panel's; its boxes spin buttons named as the main
    // window's, with their spinners' values; its buttons say what they do.
    void aScreenReaderMeetsItAsTheMainWindow()
    {
        window::LargeView* view = window::largeView();
        QVERIFY(view);
        const window::Panel& panel = panelOf(Family::Hyperbola);
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(view);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Гипербола"));
        QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(&view->plot());
        QCOMPARE(plot->role(), QAccessible::Graphic);
        QCOMPARE(plot->text(QAccessible::Name), panel.plot()->spokenName());
        QCOMPARE(plot->text(QAccessible::Description), panel.plot()->spokenDescription());
        QVERIFY(panel.plot()->spokenName().startsWith(QStringLiteral("Гипербола: y = ")));
        const std::vector<controls::TEdit*> mainBoxes = {Form1->Edit10, Form1->Edit11, Form1->m3};
        const QString letters = QStringLiteral("abh");
        for (std::size_t i = 0; i < mainBoxes.size(); ++i) {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(view->controlsRow().boxOf(letters[i]));
            QCOMPARE(box->role(), QAccessible::SpinBox);
            QCOMPARE(box->text(QAccessible::Name), mainBoxes[i]->accessibleName());
            QCOMPARE(box->valueInterface()->currentValue().toInt(), mainBoxes[i]->text().toInt());
        }
        QVERIFY(button(*view, QLatin1Char('b'), QStringLiteral("+")));
        QCOMPARE(button(*view, QLatin1Char('b'), QStringLiteral("+"))->accessibleName(),
                 QStringLiteral("Гипербола: увеличить коэффициент b"));
    }

    // A step in either window is a step of the panel's spinner: the boxes
    // of both show it, the main plot is its fresh redraw, and the view draws
    // its picture again, once.
    void followsAStepInEitherWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("change");
        QTest::newRow("the view's + button") << "button+" << 1;
        QTest::newRow("the view's + key") << "key+" << 1;
        QTest::newRow("the view's − key") << "key-" << -1;
        QTest::newRow("the view's action Increase") << "increase" << 1;
        QTest::newRow("the main window's arrow") << "arrow-" << -1;
        QTest::newRow("the main window's track bar") << "track" << 1;
    }

    void followsAStepInEitherWindow()
    {
        QFETCH(QString, how);
        QFETCH(int, change);
        window::LargeView* view = window::largeView();
        QVERIFY(view);
        const window::Panel& panel = panelOf(Family::Hyperbola);
        const bool scale = how == QLatin1String("track");
        controls::TEdit* mainBox = scale ? Form1->m3 : Form1->Edit11;  // the hyperbola's b
        controls::TValueBox* viewBox = view->controlsRow().boxOf(QLatin1Char(scale ? 'h' : 'b'));
        QVERIFY(activate(view));
        viewBox->setFocus(Qt::TabFocusReason);
        const int before = mainBox->text().toInt();
        const QImage picture = pictureOf(*view);
        const int drawn = view->picturesDrawn();

        if (how == QLatin1String("button+"))
            QTest::mouseClick(button(*view, QLatin1Char('b'), QStringLiteral("+")), Qt::LeftButton);
        else if (how == QLatin1String("key+"))
            press(Qt::Key_Plus, QStringLiteral("+"));
        else if (how == QLatin1String("key-"))
            press(Qt::Key_Minus, QStringLiteral("-"));
        else if (how == QLatin1String("increase"))
            QAccessible::queryAccessibleInterface(viewBox)->actionInterface()->doAction(
                QAccessibleActionInterface::increaseAction());
        else if (how == QLatin1String("arrow-"))
            clickArrow(panel.controls().spinners[1], TUpDown::btPrev);
        else
            QTest::keyClick(Form1->TrackBar4, Qt::Key_Right);

        QCOMPARE(mainBox->text().toInt(), before + change);
        QCOMPARE(viewBox->text().replace(QChar(0x2212), QLatin1Char('-')).toInt(), before + change);
        QCOMPARE(panel.plot()->bitmap(), freshRedraw(panel));
        QVERIFY(pictureOf(*view) != picture);
        QCOMPARE(view->picturesDrawn(), drawn + 1);
    }

    // A step made in the view is told in the view, as a step in the main
    // window is told there: the panel's new formula, once the steps pause.
    void aStepInTheViewIsTold()
    {
        window::LargeView* view = window::largeView();
        QVERIFY(view);
        window::Panel& panel = panelOf(Family::Hyperbola);
        auto time = std::make_unique<ManualTime>();
        ManualTime& clock = *time;
        panel.state.stepPause = std::move(time);
        QCOMPARE(Form1->Edit10->text(), QStringLiteral("1"));  // a = 1
        const int b = Form1->Edit11->text().toInt();
        QVERIFY(activate(view));
        view->controlsRow().boxOf(QLatin1Char('b'))->setFocus(Qt::TabFocusReason);
        window::announce(view, QStringLiteral("(nothing)"));
        QCoreApplication::processEvents();
        press(Qt::Key_Plus, QStringLiteral("+"));
        clock.advanceTo(window::kStepPauseMs);
        QCoreApplication::processEvents();
        const QString expected = QStringLiteral("Гипербола: y = 1/x %1 %2")
                                     .arg(b + 1 < 0 ? QChar(0x2212) : QLatin1Char('+'))
                                     .arg(std::abs(b + 1));
        QCOMPARE(window::lastAnnouncement(view), expected);
        press(Qt::Key_Minus, QStringLiteral("-"));
        clock.advanceTo(2 * window::kStepPauseMs);
        panel.state.stepPause = std::make_unique<controls::QtRepeatTimer>();
    }

    // Where nothing changes, nothing is drawn again: a click at the end of
    // the range redraws the main plot alone. A resize draws once.
    void drawsOnlyWhatChanged()
    {
        window::LargeView* view = window::largeView();
        QVERIFY(view);
        TUpDown* a = panelOf(Family::Hyperbola).controls().spinners[0];
        a->moveTo(a->max());
        pictureOf(*view);
        const int drawn = view->picturesDrawn();
        clickArrow(a, TUpDown::btNext);
        pictureOf(*view);
        QCOMPARE(view->picturesDrawn(), drawn);
        QVERIFY(!button(*view, QLatin1Char('a'), QStringLiteral("+"))->isEnabled());

        view->showNormal();
        view->resize(700, 500);
        QTRY_COMPARE(view->plot().width(), 700);
        pictureOf(*view);
        pictureOf(*view);
        QCOMPARE(view->picturesDrawn(), drawn + 1);
        view->showMaximized();
    }

    // The letters choose a box, on a Russian layout too; a letter the
    // panel lacks leaves the choice as it is.
    void lettersChooseTheBox()
    {
        window::LargeView* view = window::largeView();
        QVERIFY(view);
        window::LargeViewControls& row = view->controlsRow();
        press(Qt::Key_H, QStringLiteral("h"));
        QCOMPARE(QApplication::focusWidget(), row.boxOf(QLatin1Char('h')));
        press(Qt::Key_C, QStringLiteral("c"));  // the hyperbola has no c
        QCOMPARE(QApplication::focusWidget(), row.boxOf(QLatin1Char('h')));
        press(0x0418, QStringLiteral("и"));  // the key of b on a Russian keyboard
        QCOMPARE(QApplication::focusWidget(), row.boxOf(QLatin1Char('b')));
        press(Qt::Key_A, QStringLiteral("a"));
        QCOMPARE(QApplication::focusWidget(), row.boxOf(QLatin1Char('a')));
    }

    // PageDown walks the six panels in the window's order and comes round;
    // PageUp walks back. Each shows its panel's values and names.
    void pageKeysWalkAllSixPanels()
    {
        window::LargeView* view = window::largeView();
        QVERIFY(view);
        const auto all = panelsOf(*Form1);
        for (int key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
            const auto start = std::ranges::find_if(all, [&](const window::Panel& p) { return &p == &view->panel(); });
            int at = int(start - all.begin());
            for (int step = 0; step < 6; ++step) {
                press(key);
                at = (at + (key == Qt::Key_PageDown ? 1 : 5)) % 6;
                const window::Panel& panel = all[at];
                QCOMPARE(&view->panel(), &panel);
                QCOMPARE(view->windowTitle(), panel.name());
                QCOMPARE(view->plot().spokenName(), panel.plot()->spokenName());
                const auto& boxes = panel.controls().coefficientBoxes;
                for (std::size_t i = 0; i < boxes.size(); ++i)
                    QCOMPARE(view->controlsRow().boxOf(QChar(u'a' + int(i)))->accessibleName(),
                             boxes[i]->accessibleName());
                QCOMPARE(QApplication::focusWidget(), view->controlsRow().boxOf(QLatin1Char('a')));
            }
        }
    }

    // F11 turns full screen on and off; Escape leaves full screen, then
    // closes the view, which is made afresh when asked for again.
    void escapeAndF11()
    {
        QPointer<window::LargeView> view = window::largeView();
        QVERIFY(view);
        QVERIFY(!view->isFullScreen());
        press(Qt::Key_F11);
        QVERIFY(view->isFullScreen());
        QTRY_COMPARE(view->geometry(), QRect(0, 0, 1024, 768));
        press(Qt::Key_F11);
        QVERIFY(!view->isFullScreen());
        QVERIFY(view->windowState() & Qt::WindowMaximized);
        press(Qt::Key_F11);
        press(Qt::Key_Escape);
        QVERIFY(!view->isFullScreen());
        QVERIFY(view->isVisible());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!view);
        QVERIFY(!window::largeView());
        QVERIFY(Form1->isVisible());
        QVERIFY(openFromBox(Form1->Edit17));  // the logarithm's b
        QCOMPARE(window::largeView()->windowTitle(), QStringLiteral("Логарифмическая функция"));
    }

    // The main window's close closes the view too.
    void closesWithTheMainWindow()
    {
        QPointer<window::LargeView> view = window::largeView();
        QVERIFY(view && view->isVisible());
        QVERIFY(Form1->close());
        QTRY_VERIFY(!view || !view->isVisible());
    }
};

int main(int argc, char** argv)
{
    useProjectorScreen();
    controls::TApplication application(argc, argv);
    TestLargeView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_large_view.moc"
