// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The logarithm between 0 and 1: one polyline from the first halving of 0.1
// whose vertex lies below the plot, up through the halvings and the tenths
// to the vertex at x = 1, where the trace in steps of 0.1 goes on exactly
// as it always did.
#include "reference_curve.h"
#include "traced_curve.h"

#include <QtTest>

#include <cmath>
#include <limits>

using Kind = RecordingSurface::Kind;
using plot::Family;

namespace {

constexpr int kWidth = 232, kHeight = 225;  // the logarithm's plot
constexpr int kX0 = kWidth / 2, kY0 = kHeight / 2;

QPoint point(const RecordingSurface::Op& op) { return QPoint(int(op.a), int(op.b)); }

// The polyline below 1 worked out from its definition: vertices at
// 0.1/2^k for k from the deepest down to 1, at the doubles 0.1 .. 0.9 and
// at 1; the deepest is the first k whose row is below the last row.
std::vector<reference::Vertex> belowOne(int scale, const std::array<double, 4>& k, int mostHalvings = 1018)
{
    const auto vertexAt = [&](double x, bool penDown) {
        const double y = double(reference::y(Family::Logarithmic, x, k));
        return reference::Vertex{penDown, reference::pixel(kX0, +1, scale, x),
                                 reference::pixel(kY0, -1, scale, y), x, y};
    };
    int deepest = 1;
    while (vertexAt(0.1 / std::pow(2.0, deepest), false).row < kHeight && deepest < mostHalvings)
        ++deepest;
    std::vector<reference::Vertex> result;
    for (int halving = deepest; halving >= 1; --halving)
        result.push_back(vertexAt(0.1 / std::pow(2.0, halving), halving != deepest));
    for (const double tenth : {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9})
        result.push_back(vertexAt(tenth, true));
    result.push_back(vertexAt(1.0, true));
    return result;
}

void compareWith(const std::vector<RecordingSurface::Op>& ops, const std::vector<reference::Vertex>& expected)
{
    QCOMPARE(ops.size(), expected.size());
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const auto& v = expected[i];
        QVERIFY2(ops[i] == (RecordingSurface::Op{v.penDown ? Kind::LineTo : Kind::MoveTo, v.column, v.row})
                     && ops[i].stateX == v.x && ops[i].stateY == v.y,
                 qPrintable(QStringLiteral("operation %1 at x = %2").arg(i).arg(v.x, 0, 'g', 17)));
    }
}

}  // namespace

class TestCurveLogarithm : public QObject {
    Q_OBJECT

private slots:
    // Deepest halvings worked out by hand: y(0.1/2^k) = log_a 0.1 - k log_a 2 + b
    // must come to a row of at least 225, that is round(scale y) <= -113.
    void partBelowOne_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("halvings");  // of the deepest vertex
        QTest::addColumn<QPoint>("deepest");
        QTest::addColumn<QPoint>("atNineTenths");
        QTest::addColumn<QPoint>("atOne");

        // 20 (-2.32 - k) <= -113 first at k = 4: -126.4, row 238 (k = 3 gives row 218).
        QTest::newRow("start-up: scale 20, log2 x + 1") << 20 << "2" << "1" << 4 << QPoint(116, 238)
                                                        << QPoint(134, 95) << QPoint(136, 92);
        // 5 (9 - 0.30103 k) <= -112.5 first at k = 105 (-113.04, row 225; k = 104
        // gives -111.5..., row 224). 5 x 0.9 is just above 4.5: column 121, the
        // same vertex as x = 1's, 10 - 0.0458 = 9.954 rounding to row 62.
        QTest::newRow("deepest of all: scale 5, log10 x + 10") << 5 << "10" << "10" << 105 << QPoint(116, 225)
                                                               << QPoint(121, 62) << QPoint(121, 62);
        // 50 (0.9041 - 0.63093 k): k = 5 gives -112.53, which rounds to -113,
        // row 225, the first row below the plot.
        QTest::newRow("just below: scale 50, log3 x + 3") << 50 << "3" << "3" << 5 << QPoint(116, 225)
                                                          << QPoint(161, -33) << QPoint(166, -38);
        // Here 0.1 already lies below the plot (row 228); the first halving
        // 0.05 is the deepest: 50 x 0.05 is just above 2.5, column 119; row 278.
        QTest::newRow("one halving: scale 50, log2 x + 1") << 50 << "2" << "1" << 1 << QPoint(119, 278)
                                                           << QPoint(161, 70) << QPoint(166, 62);
    }

    void partBelowOne()
    {
        QFETCH(int, scale);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, halvings);
        QFETCH(QPoint, deepest);
        QFETCH(QPoint, atNineTenths);
        QFETCH(QPoint, atOne);

        const Trace t = trace(Family::Logarithmic, scale, {a.toStdString(), b.toStdString()});
        const auto& part = t.belowOne;
        // A move to the deepest vertex, a line to each halving above it, to
        // each tenth and to x = 1.
        QCOMPARE(int(part.size()), 1 + (halvings - 1) + 9 + 1);
        QCOMPARE(part.front().kind, Kind::MoveTo);
        QCOMPARE(point(part.front()), deepest);
        QCOMPARE(part.front().stateX, 0.1 / std::pow(2.0, halvings));
        QCOMPARE(point(part[part.size() - 2]), atNineTenths);
        QCOMPARE(part.back().kind, Kind::LineTo);
        QCOMPARE(point(part.back()), atOne);
        QCOMPARE(part.back().stateX, 1.0);
        for (std::size_t i = 1; i < part.size(); ++i) {
            QCOMPARE(part[i].kind, Kind::LineTo);
            QVERIFY(part[i].stateX > part[i - 1].stateX);  // up from the deepest, nothing at x <= 0
            QVERIFY(part[i].a >= kX0);
        }

        compareWith(part, belowOne(scale, {a.toDouble(), b.toDouble(), 0, 0}));

        // From x = 1 on, the trace is the one drawn before the part below 1
        // existed, operation for operation, and it begins where that part ends.
        QCOMPARE(point(t.curve.front()), atOne);
        const auto old = reference::curve(Family::Logarithmic, kWidth, kHeight, scale, {a.toDouble(), b.toDouble(), 0, 0});
        QCOMPARE(t.curve.size(), old.size());
        for (std::size_t i = 0; i < old.size(); ++i)
            QVERIFY2(t.curve[i] == (RecordingSurface::Op{old[i].penDown ? Kind::LineTo : Kind::MoveTo, old[i].column,
                                                         old[i].row})
                         && t.curve[i].stateX == old[i].x,
                     qPrintable(QStringLiteral("operation %1 from x = 1").arg(i)));
    }

    // The whole sequence: colour, width, then the part below 1, then the
    // trace from 1 as it was; no other operation comes in between.
    void partBelowOneComesBeforeTheTraceFromOne()
    {
        plot::PlotState s;
        RecordingSurface surface(&s);
        plot::drawAxes(s, surface, kWidth, kHeight, "20");
        const auto start = surface.ops().size();
        const std::string_view texts[] = {"2", "1"};
        plot::traceCurve(s, surface, plot::functionPanel(Family::Logarithmic), texts);
        const std::vector<RecordingSurface::Op> ops(surface.ops().begin() + long(start), surface.ops().end());

        const auto below = belowOne(20, {2, 1, 0, 0});
        const auto old = reference::curve(Family::Logarithmic, kWidth, kHeight, 20, {2, 1, 0, 0});
        QCOMPARE(ops.size(), 2 + below.size() + old.size());
        QCOMPARE(ops[0], (RecordingSurface::Op{Kind::PenColor, plot::kRed}));
        QCOMPARE(ops[1], (RecordingSurface::Op{Kind::PenWidth, 2}));
        compareWith({ops.begin() + 2, ops.begin() + 2 + long(below.size())}, below);
        QCOMPARE(ops[2 + below.size()].kind, Kind::MoveTo);
        QCOMPARE(s.X, double(old.back().x + reference::kTenth));  // the state ends as before
    }

    // Bases the spinner never sets (it runs from 2 to 10), through the
    // engine's text input: the loop still ends.
    void basesOffTheSpinner()
    {
        // log_1: ln x / 0 is minus infinity below 1, so the first halving is
        // already below; at 1 it is 0/0, whose vertex the trace keeps far below.
        Trace t = trace(Family::Logarithmic, 20, {"1", "1"});
        QCOMPARE(int(t.belowOne.size()), 1 + 9 + 1);
        QCOMPARE(t.belowOne.front().b, std::numeric_limits<std::int32_t>::max());
        // Base 1/2: the curve rises towards 0 and never leaves the plot at the
        // bottom; the polyline stops at the last exact halving.
        t = trace(Family::Logarithmic, 20, {"0.5", "1"});
        QCOMPARE(int(t.belowOne.size()), 1 + 1017 + 9 + 1);
        QCOMPARE(t.belowOne.front().stateX, std::ldexp(0.1, -1018));
        QVERIFY(t.belowOne.front().b < 0);  // far above the plot
    }
};

QTEST_APPLESS_MAIN(TestCurveLogarithm)
#include "tst_curve_logarithm.moc"
