// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/axes.h"
#include "recording_surface.h"

#include <QtTest>

#include <set>

using Kind = RecordingSurface::Kind;

namespace {

using Positions = std::set<std::int64_t>;

// Columns of the vertical ticks (across the x axis) and rows of the
// horizontal ticks (across the y axis) that a recorded frame drew.
struct Ticks {
    Positions columns;
    Positions rows;
    // Counts the recorded lines, not distinct positions: the sets swallow duplicates, so only this
    // field shows a tick drawn twice.
    int count = 0;
};

// Pairs the i-th line with the i-th move, which holds only while every line has a move of its own.
// The state must be the one drawAxes filled, since X0 and Y0 tell a tick from a stray line: a tick
// starts 3 pixels before its axis and runs 6 pixels across it.
Ticks ticksOf(const RecordingSurface& surface, const plot::PlotState& s)
{
    Ticks ticks;
    const auto lines = surface.opsOf(Kind::LineTo);
    const auto moves = surface.opsOf(Kind::MoveTo);
    for (std::size_t i = 2; i < lines.size(); ++i) {  // the first two are the axes
        const auto& from = moves[i];
        const auto& to = lines[i];
        if (from.a == to.a && to.b - from.b == 6 && from.b == s.Y0 - 3)
            ticks.columns.insert(from.a);
        else if (from.b == to.b && to.a - from.a == 6 && from.a == s.X0 - 3)
            ticks.rows.insert(from.b);
        else
            qFatal("unexpected line after the axes");
        ++ticks.count;
    }
    return ticks;
}

// Includes last only when it lies a whole number of steps from first; the step must be positive or
// the loop would not end. The signed type lets first be negative, as in every(-3, 227, 5).
Positions every(std::int64_t first, std::int64_t last, std::int64_t step)
{
    Positions result;
    for (auto p = first; p <= last; p += step)
        result.insert(p);
    return result;
}

}  // namespace

class TestAxes : public QObject {
    Q_OBJECT

private slots:
    void frameAndTicks_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<int>("n");
        QTest::addColumn<Positions>("columns");
        QTest::addColumn<Positions>("rows");

        // The count is the whole units in half the width: 232 / 2 = 116 and 116 / 20 gives 5, so
        // ticks run from 116 - 100 = 16 to 116 + 100 = 216.
        QTest::newRow("scale 20") << 232 << 232 << "20" << 5 << every(16, 216, 20) << every(16, 216, 20);
        QTest::newRow("scale 50") << 232 << 232 << "50" << 2 << every(16, 216, 50) << every(16, 216, 50);
        QTest::newRow("scale 5, ticks beyond the axes")
            << 232 << 232 << "5" << 23 << every(1, 231, 5) << every(1, 231, 5);
        QTest::newRow("logarithm's image, scale 20")
            << 232 << 225 << "20" << 5 << every(16, 216, 20) << every(12, 212, 20);
        // The width sets the count for the rows too: 116 / 5 gives 23, so with Y0 = 112 the rows
        // run from 112 - 115 = -3 to 227, past the last row, 224.
        QTest::newRow("logarithm's image, scale 5, rows outside the bitmap")
            << 232 << 225 << "5" << 23 << every(1, 231, 5) << every(-3, 227, 5);
        QTest::newRow("scale wider than half the image")
            << 232 << 232 << "100" << 1 << Positions{16, 116, 216} << Positions{16, 116, 216};
        QTest::newRow("scale 117: the origin's ticks only")
            << 232 << 232 << "117" << 0 << Positions{116} << Positions{116};
    }

    void frameAndTicks()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, scale);
        QFETCH(int, n);
        QFETCH(Positions, columns);
        QFETCH(Positions, rows);

        plot::PlotState s;
        RecordingSurface surface;
        plot::drawAxes(s, surface, width, height, scale.toStdString());

        QCOMPARE(s.W, width);
        QCOMPARE(s.H, height);
        QCOMPARE(s.X0, width / 2);
        QCOMPARE(s.Y0, height / 2);
        QCOMPARE(s.DD, scale.toInt());
        QCOMPARE(s.N, n);

        const auto& ops = surface.ops();
        const std::vector<RecordingSurface::Op> opening = {
            {Kind::PenColor, plot::kBlack},     {Kind::Clear},
            {Kind::PenWidth, 1},                {Kind::MoveTo, s.X0, 10},
            {Kind::LineTo, s.X0, height - 10},  {Kind::MoveTo, 10, s.Y0},
            {Kind::LineTo, width - 10, s.Y0},
        };
        // Must come before the comparison, which reads as many recorded operations as the opening
        // has.
        QVERIFY(ops.size() >= opening.size());
        QVERIFY(std::equal(opening.begin(), opening.end(), ops.begin()));

        const Ticks ticks = ticksOf(surface, s);
        // At the origin both directions fall on the same place, so for n = 5 there are 24 ticks
        // but only 11 distinct columns and 11 distinct rows.
        QCOMPARE(ticks.count, 4 * (n + 1));  // the origin's four ticks included
        QCOMPARE(ticks.columns, columns);
        QCOMPARE(ticks.rows, rows);
    }

    // A zero scale has no unit to mark: axes only, nothing raised, and the
    // tick fields keep what they had.
    void zeroScaleDrawsAxesOnly()
    {
        plot::PlotState s;
        s.N = 7;
        s.I = 8;
        RecordingSurface surface;
        plot::drawAxes(s, surface, 232, 232, "0");

        QCOMPARE(s.DD, 0);
        QCOMPARE(s.N, 7);
        QCOMPARE(s.I, 8);
        QCOMPARE(surface.opsOf(Kind::LineTo).size(), std::size_t{2});
        // The frame ends with the horizontal axis, at 232 - 10 = 222 on row 116.
        QCOMPARE(surface.ops().back(), (RecordingSurface::Op{Kind::LineTo, 222, 116}));
    }

    void scaleTextMustBeAnInteger()
    {
        plot::PlotState s;
        RecordingSurface surface;
        // The text starts with a valid digit, so a parser that stopped quietly at the x would read
        // 2 and fail this test.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, plot::drawAxes(s, surface, 232, 232, "2x"));
    }
};

QTEST_APPLESS_MAIN(TestAxes)
#include "tst_axes.moc"
