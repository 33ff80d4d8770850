// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The log that keeps a bitmap's drawing since its last clear, so the same
// picture can be drawn again elsewhere.

#include "recording_surface.h"
#include "surface/drawing_log.h"
#include "surface/qimage_surface.h"

#include <QtTest>

using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

class TestDrawingLog : public QObject {
    Q_OBJECT

private slots:
    // Everything is passed on as it comes.
    void passesEveryOperationOn()
    {
        RecordingSurface behind;
        plot::DrawingLog log(behind);
        log.setBrushColor(0x123456);
        log.clear();
        log.setPenColor(plot::kRed);
        log.setPenWidth(2);
        log.moveTo(-5, 7);
        log.lineTo(2147483647, -2147483647 - 1);
        const std::vector<Op> expected = {{Kind::BrushColor, 0x123456}, {Kind::Clear}, {Kind::PenColor, 0xFF},
                                          {Kind::PenWidth, 2}, {Kind::MoveTo, -5, 7},
                                          {Kind::LineTo, 2147483647, -2147483648LL}};
        QCOMPARE(behind.ops(), expected);
    }

    // A replay starts from the last clear, with the brush, pen and position
    // that clear found; what came before it is gone.
    void replaysFromTheLastClear()
    {
        RecordingSurface behind;
        plot::DrawingLog log(behind);
        log.lineTo(10, 10);  // wiped by the clear below
        log.setBrushColor(0x00FF00);
        log.setPenColor(plot::kRed);
        log.setPenWidth(2);
        log.moveTo(3, 4);
        log.clear();
        log.lineTo(20, 4);
        log.setBrushColor(plot::kWhite);

        RecordingSurface again;
        QVERIFY(log.replay(again));
        const std::vector<Op> expected = {{Kind::BrushColor, 0x00FF00}, {Kind::Clear}, {Kind::PenColor, 0xFF},
                                          {Kind::PenWidth, 2}, {Kind::MoveTo, 3, 4}, {Kind::LineTo, 20, 4},
                                          {Kind::BrushColor, 0xFFFFFF}};
        QCOMPARE(again.ops(), expected);
    }

    // Before any clear the picture is the fresh white surface.
    void freshLogReplaysAFreshSurface()
    {
        plot::QImageSurface bitmap(QSize(20, 20));
        plot::DrawingLog log(bitmap);
        log.moveTo(2, 2);
        log.lineTo(15, 9);
        plot::QImageSurface again(QSize(20, 20));
        again.setBrushColor(plot::kRed);
        again.clear();
        QVERIFY(log.replay(again));
        QCOMPARE(again.image(), bitmap.image());
    }

    // A picture too long to keep is not replayed in part; the next clear
    // starts keeping again.
    void tooLongAPictureIsNotReplayed()
    {
        plot::QImageSurface bitmap(QSize(20, 20));
        plot::DrawingLog log(bitmap);
        for (std::size_t i = 0; i <= plot::DrawingLog::kMaxOperations; ++i)
            log.lineTo(int(i % 20), int(i % 7));
        QVERIFY(!log.complete());
        RecordingSurface again;
        QVERIFY(!log.replay(again));
        QVERIFY(again.ops().empty());
        QCOMPARE(log.size(), std::size_t{0});

        log.clear();
        log.lineTo(5, 5);
        QVERIFY(log.complete());
        QVERIFY(log.replay(again));
        QCOMPARE(again.opsOf(Kind::LineTo).size(), std::size_t{1});
    }

    // Exactly as many operations as it keeps still replay.
    void theLongestKeptPictureReplays()
    {
        RecordingSurface behind;
        plot::DrawingLog log(behind);
        for (std::size_t i = 0; i < plot::DrawingLog::kMaxOperations; ++i)
            log.lineTo(1, 1);
        QVERIFY(log.complete());
        RecordingSurface again;
        QVERIFY(log.replay(again));
        QCOMPARE(again.opsOf(Kind::LineTo).size(), plot::DrawingLog::kMaxOperations);
    }
};

QTEST_MAIN(TestDrawingLog)
#include "tst_drawing_log.moc"
