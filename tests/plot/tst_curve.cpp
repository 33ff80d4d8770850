// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "traced_curve.h"

#include <QtTest>

#include <limits>
#include <string>
#include <vector>

using Kind = RecordingSurface::Kind;
using plot::Family;

Q_DECLARE_METATYPE(plot::Family)

namespace {

constexpr std::int32_t kFarBelow = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kFarAbove = std::numeric_limits<std::int32_t>::min();

}  // namespace

class TestCurve : public QObject {
    Q_OBJECT

private slots:
    // Every panel's curve as the window first shows it, at scale 20.
    void startUpCurves_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<int>("count");
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("last");

        QTest::newRow("cubic") << Family::Cubic << 117 << QPoint(0, 3441) << QPoint(232, -4595);
        QTest::newRow("straight line") << Family::StraightLine << 117 << QPoint(0, 328) << QPoint(232, -136);
        QTest::newRow("parabola") << Family::Parabola << 117 << QPoint(0, -461) << QPoint(232, -693);
        QTest::newRow("hyperbola") << Family::Hyperbola << 117 << QPoint(0, 99) << QPoint(232, 93);
        QTest::newRow("exponential") << Family::Exponential << 117 << QPoint(0, 96) << QPoint(232, -1018);
        QTest::newRow("logarithmic") << Family::Logarithmic << 49 << QPoint(136, 92) << QPoint(232, 41);
    }

    void startUpCurves()
    {
        QFETCH(Family, family);
        QFETCH(int, count);
        QFETCH(QPoint, first);
        QFETCH(QPoint, last);

        const Trace t = trace(family, kStartScale, startPlot(family).coefficients);
        const auto vertices = t.vertices();
        QCOMPARE(int(vertices.size()), count);
        QCOMPARE(QPoint(int(vertices.front().a), int(vertices.front().b)), first);
        QCOMPARE(QPoint(int(vertices.back().a), int(vertices.back().b)), last);
        // The trace opens with a move to the first vertex, then a zero-length line to it.
        QCOMPARE(t.curve.front(), (RecordingSurface::Op{Kind::MoveTo, first.x(), first.y()}));
        QCOMPARE(vertices.front().kind, Kind::LineTo);
    }

    // How many vertices the accumulated x gives, and where the trace ends.
    void accumulatedX_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("firstX");
        QTest::addColumn<double>("lastX");
        QTest::addColumn<int>("lastColumn");

        QTest::newRow("scale 20") << 20 << 117 << -5.8 << 5.799999999999993 << 232;
        QTest::newRow("scale 5: a whole step short") << 5 << 464 << -23.2 << 23.100000000000122 << 232;
        QTest::newRow("scale 50") << 50 << 47 << -2.32 << 2.28 << 230;
        QTest::newRow("scale 29: one step early") << 29 << 80 << -4.0 << 3.9 << 229;
        QTest::newRow("scale 40: one step early") << 40 << 58 << -2.9 << 2.8 << 228;
    }

    void accumulatedX()
    {
        QFETCH(int, scale);
        QFETCH(int, count);
        QFETCH(double, firstX);
        QFETCH(double, lastX);
        QFETCH(int, lastColumn);

        const Trace t = trace(Family::StraightLine, scale, {"1", "0"});
        const auto vertices = t.vertices();
        QCOMPARE(int(vertices.size()), count);
        QCOMPARE(vertices.front().stateX, firstX);
        QCOMPARE(vertices.front().a, 0);
        if (scale == 5 || scale == 20)
            QCOMPARE(vertices.back().stateX, lastX);  // the exact drifted value
        else
            QVERIFY(qAbs(vertices.back().stateX - lastX) < 1e-9);
        QCOMPARE(int(vertices.back().a), lastColumn);
        QVERIFY(t.state.X >= t.state.X_MAX);
    }

    // 5 x 18.7's double is 93.4999999999999964...: rounding that exact
    // product gives 93, where rounding it to a double first would give 94.
    void logarithmRoundsTheExactProduct()
    {
        const Trace t = trace(Family::Logarithmic, 5, {"2", "1"});
        const auto vertices = t.vertices();
        const auto at = std::find_if(vertices.begin(), vertices.end(),
                                     [](const auto& v) { return qAbs(v.stateX - 18.7) < 1e-9; });
        QVERIFY(at != vertices.end());
        QCOMPARE(at->a, 209);
    }

    void logarithmStartsAtOne_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("b");
        QTest::newRow("scale 20, b 1") << 20 << "1";
        QTest::newRow("scale 5, b 10") << 5 << "10";
        QTest::newRow("scale 50, b 3") << 50 << "3";
    }

    void logarithmStartsAtOne()
    {
        QFETCH(int, scale);
        QFETCH(QString, b);
        const Trace t = trace(Family::Logarithmic, scale, {"3", b.toStdString()});
        const auto& start = t.curve.front();
        QCOMPARE(start.kind, Kind::MoveTo);
        QCOMPARE(start.a, 116 + scale);
        QCOMPARE(start.b, 112 - scale * b.toInt());
        for (const auto& v : t.vertices())
            QVERIFY(v.a >= 116 + scale);
    }

    void exponentialOfOneIsFlat()
    {
        const Trace t = trace(Family::Exponential, 20, {"1", "-3"});
        for (const auto& v : t.vertices())
            QCOMPARE(v.b, 116 - 20 * (1 - 3));
    }

    // The vertex nearest the pole lies far below the plot. Both branches
    // are traced to it and from it, but the pen is lifted across x = 0.
    void hyperbolaLiftsThePenAcrossThePole()
    {
        const Trace t = trace(Family::Hyperbola, 20, {"1", "1"});
        const auto moves = t.moves();
        QCOMPARE(int(moves.size()), 2);

        const auto& curve = t.curve;
        const auto nearPole = std::find_if(curve.begin(), curve.end(), [](const auto& op) {
            return op.stateX == -3.697041316749056e-15;
        });
        QVERIFY(nearPole != curve.end());
        QCOMPARE(nearPole->kind, Kind::LineTo);
        QCOMPARE(nearPole->b, kFarBelow);  // y = -2.7e14 saturates, not wraps
        const auto across = nearPole + 1;
        QCOMPARE(across->kind, Kind::MoveTo);
        QVERIFY(across->stateX > 0);
        QCOMPARE(*across, moves[1]);
        QCOMPARE(int(t.vertices().size()), 117);  // every vertex is still visited
    }

    // Scales at which a*x^ runs past the 64-bit range: the vertices saturate
    // far above the plot and the trace goes on to the right edge.
    void exponentialBeyondTheIntegerRange_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("a");
        QTest::addColumn<int>("count");
        QTest::newRow("a 10 at scale 5") << 5 << "10" << 464;
        QTest::newRow("a 7 at scale 5") << 5 << "7" << 464;
        QTest::newRow("a 9 at scale 6") << 6 << "9" << 387;
        QTest::newRow("a 10 at scale 14") << 14 << "10" << 166;
    }

    void exponentialBeyondTheIntegerRange()
    {
        QFETCH(int, scale);
        QFETCH(QString, a);
        QFETCH(int, count);
        const Trace t = trace(Family::Exponential, scale, {a.toStdString(), "1"});
        const auto vertices = t.vertices();
        QCOMPARE(int(vertices.size()), count);
        QCOMPARE(vertices.back().b, kFarAbove);
        for (std::size_t i = 1; i < vertices.size(); ++i)
            QVERIFY(vertices[i].b <= vertices[i - 1].b);  // rising all the way, never wrapped
    }

    // The coefficient fields are shared: a family that reads fewer of them
    // leaves the rest as the last trace left them.
    void unreadCoefficientsKeepTheirValues()
    {
        Trace t = trace(Family::Cubic, 20, {"1", "2", "3", "4"});
        t = trace(Family::StraightLine, 20, {"5", "6"}, t.state);
        QCOMPARE(t.state.A, 5.0);
        QCOMPARE(t.state.B, 6.0);
        QCOMPARE(t.state.C, 3.0);
        QCOMPARE(t.state.D, 4.0);
        t = trace(Family::Parabola, 20, {"-1", "-2", "-7"}, t.state);
        QCOMPARE(t.state.C, -7.0);
        QCOMPARE(t.state.D, 4.0);
    }

    // At scale 0 the frame has no unit: the curve routine draws and reads nothing.
    void zeroScaleTracesNothing()
    {
        plot::PlotState s;
        s.A = 9;
        RecordingSurface surface(&s);
        plot::drawAxes(s, surface, 232, 232, "0");
        const auto before = surface.ops().size();
        const std::string_view texts[] = {"2", "1"};
        plot::traceCurve(s, surface, plot::functionPanel(Family::StraightLine), texts);
        QCOMPARE(surface.ops().size(), before);
        QCOMPARE(s.A, 9.0);
    }

    void curveIsRedAndTwoPixelsWide()
    {
        plot::PlotState s;
        RecordingSurface surface(&s);
        plot::drawAxes(s, surface, 232, 232, "20");
        const auto before = surface.ops().size();
        const std::string_view texts[] = {"1", "1", "1"};
        plot::traceCurve(s, surface, plot::functionPanel(Family::Parabola), texts);
        const auto& ops = surface.ops();
        QCOMPARE(ops[before], (RecordingSurface::Op{Kind::PenColor, plot::kRed}));
        QCOMPARE(ops[before + 1], (RecordingSurface::Op{Kind::PenWidth, 2}));
        QVERIFY(std::none_of(ops.begin() + before, ops.end(),
                             [](const auto& op) { return op.kind == Kind::Clear; }));
    }

    void tooFewCoefficientTextsIsAnError()
    {
        plot::PlotState s;
        RecordingSurface surface;
        plot::drawAxes(s, surface, 232, 232, "20");
        const std::string_view texts[] = {"1"};
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 plot::traceCurve(s, surface, plot::functionPanel(Family::Cubic), texts));
    }
};

QTEST_APPLESS_MAIN(TestCurve)
#include "tst_curve.moc"
