// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A track bar held with the mouse when something takes the mouse away: the
// paging or the drag ends there instead of running on without a release.

#include "trackbar_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using controls::TTrackBar;

class TestTTrackBarHold : public QObject {
    Q_OBJECT
private slots:
    void heldChannelStopsPagingAtABox_data();
    void heldChannelStopsPagingAtABox();
    void dragEndsAtABox();
};

void TestTTrackBarHold::heldChannelStopsPagingAtABox_data()
{
    QTest::addColumn<int>("boxAt");  // the change whose handler opens the box
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("box on the click") << 1 << QList<int>{22};
    QTest::newRow("box on a repeat") << 2 << QList<int>{22, 24};
}

// A modal box (the error box of a failed redraw) swallows the release of a
// button held on the channel: the paging ends with the box, not at the end
// of the bar, and the bar is left with nothing held.
void TestTTrackBarHold::heldChannelStopsPagingAtABox()
{
    QFETCH(int, boxAt);
    QFETCH(QList<int>, expected);
    TrackBarFixture f(20);
    QVERIFY(QTest::qWaitForWindowActive(&f.panel));
    QList<int> seen;
    int boxesAnswered = 0;
    QObject::connect(f.bar, &TTrackBar::changed, [&] {
        seen << f.bar->position();
        if (seen.size() != boxAt)
            return;
        QMessageBox box(QMessageBox::Critical, "Krivogram", "failed", QMessageBox::Ok, &f.panel);
        QTimer::singleShot(1500, &box, &QDialog::accept);  // the paging repeats every 50 ms meanwhile
        box.exec();
        ++boxesAnswered;
    });

    const QPoint channel = f.handle().center() + QPoint(40, 0);
    QTest::mousePress(f.bar, Qt::LeftButton, {}, channel);
    QTRY_COMPARE_WITH_TIMEOUT(boxesAnswered, 1, 20000);
    QTest::qWait(800);  // past the first repeat's delay after a press
    QTest::mouseRelease(f.bar, Qt::LeftButton, {}, channel);
    QCOMPARE(seen, expected);
    QVERIFY(!f.bar->isSliderDown());
}

// The same for the thumb: the box ends the drag, and the thumb is let go.
void TestTTrackBarHold::dragEndsAtABox()
{
    TrackBarFixture f(20);
    QVERIFY(QTest::qWaitForWindowActive(&f.panel));
    int changes = 0;
    QObject::connect(f.bar, &TTrackBar::changed, [&] {
        if (++changes > 1)
            return;
        QMessageBox box(QMessageBox::Critical, "Krivogram", "failed", QMessageBox::Ok, &f.panel);
        QTimer::singleShot(0, &box, &QDialog::accept);
        box.exec();
    });
    const QPoint grip = f.handle().center();
    QTest::mousePress(f.bar, Qt::LeftButton, {}, grip);
    QVERIFY(f.bar->isSliderDown());
    QMouseEvent move(QEvent::MouseMove, grip + QPoint(10, 0), f.bar->mapToGlobal(grip + QPoint(10, 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.bar, &move);
    QTRY_VERIFY(!f.bar->isSliderDown());  // no release came, yet the thumb is let go
    const int where = f.bar->position();
    QCOMPARE(f.bar->value(), where);
    QCOMPARE(changes, 1);
}

QTEST_MAIN(TestTTrackBarHold)
#include "tst_ttrackbar_hold.moc"
