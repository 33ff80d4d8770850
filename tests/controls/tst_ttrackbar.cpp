// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/focus_ring.h"
#include "trackbar_fixture.h"

#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

using controls::TPanel;
using controls::TTrackBar;

// The tests drive the bar with key, wheel and mouse events or with its setters, and listen to
// changed(). The fixture takes the starting position. The expected values rest on a range of 5 to
// 50, a single step of 1 and a page of 2, so changing any of these in the fixture means redoing
// the rows here.
class TestTTrackBar : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void handlerSeesTheNewPosition();
    void wheel_data();
    void wheel();
    void channelClickPagesTowardsTheClick_data();
    void channelClickPagesTowardsTheClick();
    void draggingTheThumbReportsChanges();
    void positionsSetFromCodeAreNotReported();
    void panelShowsAroundTheChannel();
    void channelIsPlainAndTicksShow();
};

// Down and Right raise the position while Up and Left lower it, whereas a plain QSlider raises its
// value on Up. Pages stop at the ends: 49 + 2 gives 50, and 6 - 2 gives 5.
void TestTTrackBar::keys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("Right adds 1") << 20 << Qt::Key_Right << 21;
    QTest::newRow("Down adds 1") << 20 << Qt::Key_Down << 21;
    QTest::newRow("Left subtracts 1") << 20 << Qt::Key_Left << 19;
    QTest::newRow("Up subtracts 1") << 20 << Qt::Key_Up << 19;
    QTest::newRow("Page Down adds 2") << 20 << Qt::Key_PageDown << 22;
    QTest::newRow("Page Up subtracts 2") << 20 << Qt::Key_PageUp << 18;
    QTest::newRow("Home to minimum") << 20 << Qt::Key_Home << 5;
    QTest::newRow("End to maximum") << 20 << Qt::Key_End << 50;
    QTest::newRow("Home at minimum") << 5 << Qt::Key_Home << 5;
    QTest::newRow("End at maximum") << 50 << Qt::Key_End << 50;
    QTest::newRow("Left at minimum") << 5 << Qt::Key_Left << 5;
    QTest::newRow("Down at maximum") << 50 << Qt::Key_Down << 50;
    QTest::newRow("Page Down near maximum") << 49 << Qt::Key_PageDown << 50;
    QTest::newRow("Page Up near minimum") << 6 << Qt::Key_PageUp << 5;
}

void TestTTrackBar::keys()
{
    QFETCH(int, start);
    QFETCH(Qt::Key, key);
    QFETCH(int, expected);
    TrackBarFixture f(start);
    QSignalSpy changes(f.bar, &TTrackBar::changed);

    QTest::keyClick(f.bar, key);

    QCOMPARE(f.bar->position(), expected);
    // position() and value() are both read, because the bar has to keep the two in step after a
    // key.
    QCOMPARE(f.bar->value(), expected);
    QCOMPARE(changes.count(), 1);  // also when it could not move
}

void TestTTrackBar::handlerSeesTheNewPosition()
{
    TrackBarFixture f(20);
    QList<int> seen;
    // The position is read inside the handler, so a signal sent before the new value is stored
    // would record the old one.
    QObject::connect(f.bar, &TTrackBar::changed, [&] { seen << f.bar->position(); });
    QTest::keyClick(f.bar, Qt::Key_PageDown);
    QTest::keyClick(f.bar, Qt::Key_Up);
    QTest::keyClick(f.bar, Qt::Key_End);
    // From 20, Page Down gives 22, Up gives 21 and End gives 50.
    QCOMPARE(seen, (QList<int>{22, 21, 50}));
}

// Turns of the wheel over the bar, in eighths of a degree (120 a notch).
void TestTTrackBar::wheel_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("changes");
    // A column accepts only its exact type. The bare enumerator is a KeyboardModifier and not the
    // KeyboardModifiers flags type declared above, hence this constant and the explicit conversion
    // in the Ctrl row.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("a notch up, like Up") << 20 << QList<int>{120} << false << none << 19 << 1;
    QTest::newRow("a notch down, like Down") << 20 << QList<int>{-120} << false << none << 21 << 1;
    // One event of 360 is three notches, taken as single steps 19, 18, 17 with a change reported
    // for each.
    QTest::newRow("three notches at once") << 20 << QList<int>{360} << false << none << 17 << 3;
    QTest::newRow("up at the minimum") << 5 << QList<int>{120} << false << none << 5 << 1;
    // Two notches at the end move nothing but still report twice, just as a key pressed at the end
    // does.
    QTest::newRow("down at the maximum") << 50 << QList<int>{-240} << false << none << 50 << 2;
    QTest::newRow("half notches add up") << 20 << QList<int>{60, 60} << false << none << 19 << 1;
    QTest::newRow("half a notch alone") << 20 << QList<int>{-60} << false << none << 20 << 0;
    // The first 60 is forgotten when the direction turns, so the two following -60 make a full
    // notch down to 21. Were it kept, the sum would be -60 and no step would follow.
    QTest::newRow("turning back drops the half") << 20 << QList<int>{60, -60, -60} << false << none << 21 << 1;
    // With the inverted flag set, -120 counts as a turn up, so the position drops to 19.
    QTest::newRow("natural scrolling") << 20 << QList<int>{-120} << true << none << 19 << 1;
    // QAbstractSlider by itself scrolls by pages while Ctrl is held; this bar must still move by
    // 1.
    QTest::newRow("Ctrl, still one step") << 20 << QList<int>{120} << false
                                           << Qt::KeyboardModifiers(Qt::ControlModifier) << 19 << 1;
}

void TestTTrackBar::wheel()
{
    QFETCH(int, start);
    QFETCH(QList<int>, turns);
    QFETCH(bool, inverted);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expected);
    QFETCH(int, changes);
    TrackBarFixture f(start);
    QList<int> seen;
    QObject::connect(f.bar, &TTrackBar::changed, [&] { seen << f.bar->position(); });

    // All turns of a row go to the same bar, because the part of a notch left over from one event
    // has to carry into the next.
    for (int turn : turns) {
        const QPointF at = f.bar->rect().center();
        QWheelEvent event(at, f.bar->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, inverted);
        QApplication::sendEvent(f.bar, &event);
    }

    QCOMPARE(f.bar->position(), expected);
    QCOMPARE(f.bar->value(), expected);
    QCOMPARE(seen.size(), changes);
    // A lone half notch leaves the list empty, and last() must not be called on an empty list.
    if (!seen.isEmpty())
        QCOMPARE(seen.last(), expected);  // each change already shows its step
}

// Each click moves one page of 2 towards the pointer and stops at the ends, so 49 goes to 50 and 6
// goes to 5.
void TestTTrackBar::channelClickPagesTowardsTheClick_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("clickRight");
    QTest::addColumn<int>("expected");
    QTest::newRow("right of the thumb") << 20 << true << 22;
    QTest::newRow("left of the thumb") << 20 << false << 18;
    QTest::newRow("right, from the minimum") << 5 << true << 7;
    QTest::newRow("right, stops at the maximum") << 49 << true << 50;
    QTest::newRow("left, stops at the minimum") << 6 << false << 5;
}

void TestTTrackBar::channelClickPagesTowardsTheClick()
{
    QFETCH(int, start);
    QFETCH(bool, clickRight);
    QFETCH(int, expected);
    TrackBarFixture f(start);
    QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
    QSignalSpy changes(f.bar, &TTrackBar::changed);
    const QRect handle = f.handle();
    // The far ends of the channel: a jump-to-click would show clearly.
    const QPoint click(clickRight ? f.bar->width() - 3 : 2, handle.center().y());
    // A press on the thumb would start a drag instead of paging, so the test first makes sure the
    // point misses it, even with the thumb close to that end.
    QVERIFY(!handle.contains(click));

    QTest::mouseClick(f.bar, Qt::LeftButton, {}, click);

    QCOMPARE(f.bar->position(), expected);
    // Only a lower bound: how often a single click reports is left open, unlike for keys and the
    // wheel.
    QVERIFY(changes.count() >= 1);
}

void TestTTrackBar::draggingTheThumbReportsChanges()
{
    TrackBarFixture f(20);
    QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
    QList<int> seen;
    QObject::connect(f.bar, &TTrackBar::changed, [&] { seen << f.bar->position(); });
    const QPoint grip = f.handle().center();

    QTest::mousePress(f.bar, Qt::LeftButton, {}, grip);
    // The pointer travels 200 pixels in steps of 4, so that several positions are passed on the
    // way and the thumb is finally pulled up against the maximum.
    for (int dx = 4; dx <= 200; dx += 4) {
        const QPoint to = grip + QPoint(dx, 0);
        // A move event has no button of its own, but it lists the left one as held, which is what
        // makes it a drag.
        QMouseEvent move(QEvent::MouseMove, to, f.bar->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.bar, &move);
    }
    QTest::mouseRelease(f.bar, Qt::LeftButton, {}, grip + QPoint(200, 0));

    QCOMPARE(f.bar->position(), 50);
    QVERIFY(seen.size() >= 2);
    QCOMPARE(seen.last(), 50);
    // The pointer only goes right, so the reported positions may repeat but must never fall back.
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
}

void TestTTrackBar::positionsSetFromCodeAreNotReported()
{
    TPanel panel;
    auto* bar = new TTrackBar(&panel);
    // The spy is attached before the range is set, so a report from any of the setters below would
    // be counted.
    QSignalSpy changes(bar, &TTrackBar::changed);
    bar->setGeometry(272, 256, 130, 32);
    bar->setMin(5);
    bar->setMax(50);
    bar->setPosition(20);
    panel.show();
    bar->setPosition(35);
    // The position of 35 falls below the new minimum and is raised to 40. Even this move, which no
    // one asked for directly, must stay silent.
    bar->setMin(40);  // pushes the position along
    QCOMPARE(bar->position(), 40);
    QCOMPARE(changes.count(), 0);
}

void TestTTrackBar::panelShowsAroundTheChannel()
{
    TrackBarFixture f(20);
    QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
    // The panel is grabbed and not the bar alone, so the picture shows what the bar lets through
    // from its parent.
    const QImage shot = f.panel.grab().toImage();
    const QColor panelColour = controls::colorFromBgr(0x34FE53);
    // The bar's top corners lie above the channel and beside the thumb;
    // just inside the focus ring the edge carries when focused.
    const int in = controls::kFocusRingWidth;
    const QPoint topLeft = f.bar->geometry().topLeft() + QPoint(in, in);
    const QPoint topRight = f.bar->geometry().topRight() + QPoint(-in, in);
    QCOMPARE(shot.pixelColor(topLeft), panelColour);
    QCOMPARE(shot.pixelColor(topRight), panelColour);
}

// No part of the channel is filled to show a range; below the channel a
// dark tick stands at every whole value, one under the thumb's centre.
void TestTTrackBar::channelIsPlainAndTicksShow()
{
    TrackBarFixture f(20);
    QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
    const QImage shot = f.bar->grab().toImage();
    const QRect thumb = f.handle();
    // For each pixel row of the thumb's height, the point 8 pixels left of it is compared with the
    // one 8 pixels right. A channel filled up to the thumb would differ between the two.
    for (int y = thumb.top(); y <= thumb.bottom(); ++y)
        QCOMPARE(shot.pixelColor(thumb.left() - 8, y), shot.pixelColor(thumb.right() + 8, y));

    const auto dark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 100; };
    int mostTicks = 0;
    bool underTheThumb = false;
    // Inside the bar's edge, which carries the focus ring when focused.
    const int in = controls::kFocusRingWidth;
    for (int y = thumb.bottom() + 1; y < shot.height() - in; ++y) {
        int ticks = 0;
        // Counts a dark pixel only if its left neighbour is not dark, so a tick several pixels
        // wide counts once.
        for (int x = in; x < shot.width() - in; ++x)
            ticks += dark(x, y) && !dark(x - 1, y);
        // Not every row below the thumb need cross the ticks, so the row with the most of them
        // decides.
        mostTicks = std::max(mostTicks, ticks);
        underTheThumb = underTheThumb || dark(thumb.center().x(), y);
    }
    // Both ends carry a tick, so the values 5 to 50 make 46 and not 45.
    QCOMPARE(mostTicks, 50 - 5 + 1);
    QVERIFY(underTheThumb);
}

QTEST_MAIN(TestTTrackBar)
#include "tst_ttrackbar.moc"
