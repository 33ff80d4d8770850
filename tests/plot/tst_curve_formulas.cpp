// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each family traced with coefficients that all differ, so no coefficient
// can stand in for another, at scales whose x steps fall differently on the
// pixels. The whole trace is held against the reference curve; a few
// vertices are pinned to figures worked out apart from the engine, in exact
// rational arithmetic with every operation rounded to a 64-bit mantissa and
// every stored value to 53 bits: among them some where evaluating in double,
// or rounding the scaled product to a double first, lands a pixel off.
#include "reference_curve.h"
#include "traced_curve.h"

#include <QtTest>

#include <limits>

using plot::Family;

Q_DECLARE_METATYPE(plot::Family)

namespace {

constexpr int kFarAbove = std::numeric_limits<std::int32_t>::min();

QString describe(bool penDown, qint64 column, qint64 row, double x, double y)
{
    return QStringLiteral("%1 (%2, %3) at x = %4, y = %5")
        .arg(penDown ? "line to" : "move to")
        .arg(column)
        .arg(row)
        .arg(x, 0, 'g', 17)
        .arg(y, 0, 'g', 17);
}

}  // namespace

class TestCurveFormulas : public QObject {
    Q_OBJECT

private slots:
    void tracesFollowTheFormulas_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QStringList>("coefficients");
        QTest::addColumn<int>("count");  // vertices of the loop
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("last");
        QTest::addColumn<int>("index");  // a vertex pinned by its place in the loop,
        QTest::addColumn<double>("x");   // its accumulated x
        QTest::addColumn<QPoint>("at");  // and where it lies

        const auto row = [](const char* name, Family family, int scale,
                            const QStringList& coefficients) -> QTestData& {
            return QTest::newRow(name) << family << scale << coefficients;
        };
        row("cubic, scale 5", Family::Cubic, 5, {"2", "-3", "-5", "7"})
            << 464 << QPoint(0, 132446) << QPoint(232, -114601) << 232 << 6.147305022874763e-14 << QPoint(116, 81);
        // y = 5x² + 7x - 1 has its lowest point, -3.45, at x = -0.7, where the
        // drift of x hardly moves it: 10y lies on a half. The stored y is the
        // double just below -3.45 and 10y rounds to -35; evaluated in double,
        // y comes out just above it and the vertex a row higher.
        row("cubic, scale 10, extended and double differ", Family::Cubic, 10, {"0", "5", "7", "-1"})
            << 233 << QPoint(0, -5790) << QPoint(232, -7414) << 109 << -0.700000000000024 << QPoint(109, 151);
        row("cubic, scale 37", Family::Cubic, 37, {"-1", "4", "9", "-13"})
            << 63 << QPoint(0, -954) << QPoint(229, -749) << 31 << -0.03513513513513337 << QPoint(115, 609);

        // At x = -23.099999999999998, y is the double nearest -76.3 and 5y is
        // -381.49999999999998...: rounded to a double first it becomes
        // -381.5, and the vertex row 498 instead of 497.
        row("straight line, scale 5, exact product", Family::StraightLine, 5, {"3", "-7"})
            << 464 << QPoint(0, 499) << QPoint(232, -196) << 1 << -23.099999999999998 << QPoint(1, 497);
        row("straight line, scale 25, extended and double differ", Family::StraightLine, 25, {"-9", "-10"})
            << 93 << QPoint(0, -678) << QPoint(230, 1392) << 27 << -1.94 << QPoint(68, -70);
        row("straight line, scale 37", Family::StraightLine, 37, {"-4", "9"})
            << 63 << QPoint(0, -681) << QPoint(229, 237) << 31 << -0.03513513513513337 << QPoint(115, -222);

        row("parabola, scale 5", Family::Parabola, 5, {"3", "-8", "6"})
            << 464 << QPoint(0, -8916) << QPoint(232, -6994) << 232 << 6.147305022874763e-14 << QPoint(116, 86);
        row("parabola, scale 10, extended and double differ", Family::Parabola, 10, {"-3", "9", "-7"})
            << 233 << QPoint(0, 5267) << QPoint(232, 3179) << 131 << 1.499999999999976 << QPoint(131, 118);
        row("parabola, scale 37", Family::Parabola, 37, {"-2", "5", "-9"})
            << 63 << QPoint(0, 1756) << QPoint(229, 577) << 31 << -0.03513513513513337 << QPoint(115, 456);

        // Right of the pole, 7 / 6.1e-14 lies far above the plot.
        row("hyperbola, scale 5", Family::Hyperbola, 5, {"7", "-5"})
            << 464 << QPoint(0, 143) << QPoint(232, 139) << 232 << 6.147305022874763e-14 << QPoint(116, kFarAbove);
        row("hyperbola, scale 20, extended and double differ", Family::Hyperbola, 20, {"-3", "-7"})
            << 117 << QPoint(0, 246) << QPoint(232, 266) << 106 << 4.799999999999996 << QPoint(212, 269);
        row("hyperbola, scale 37", Family::Hyperbola, 37, {"-3", "2"})
            << 63 << QPoint(0, 7) << QPoint(229, 78) << 31 << -0.03513513513513337 << QPoint(115, -3117);

        row("exponential, scale 5", Family::Exponential, 5, {"3", "-2"})
            << 464 << QPoint(0, 126) << QPoint(232, kFarAbove) << 232 << 6.147305022874763e-14 << QPoint(116, 121);
        row("exponential, scale 10", Family::Exponential, 10, {"5", "4"})
            << 233 << QPoint(0, 76) << QPoint(232, -1282484203) << 116 << -2.4125144969851936e-14 << QPoint(116, 66);
        // 8^x at x = -1.3333333333333335 is just below 1/16, and 24 times it
        // just below 1.5; evaluated in double it comes out 1/16 exactly.
        row("exponential, scale 24, extended and double differ", Family::Exponential, 24, {"8", "0"})
            << 97 << QPoint(0, 116) << QPoint(230, -483990) << 35 << -1.3333333333333335 << QPoint(84, 115);

        row("logarithmic, scale 5, exact product", Family::Logarithmic, 5, {"3", "5"})
            << 222 << QPoint(121, 87) << QPoint(232, 73) << 177 << 18.7 << QPoint(209, 74);
        // log9 3.0000000000000018 is just above 1/2: y = 3.5000000000000004
        // puts 7y just above a half; in double y comes out 3.5.
        row("logarithmic, scale 7, extended and double differ", Family::Logarithmic, 7, {"9", "3"})
            << 156 << QPoint(123, 91) << QPoint(231, 82) << 20 << 3.0000000000000018 << QPoint(137, 87);
        row("logarithmic, scale 37", Family::Logarithmic, 37, {"10", "8"})
            << 22 << QPoint(153, -184) << QPoint(231, -202) << 11 << 2.100000000000001 << QPoint(194, -196);
    }

    void tracesFollowTheFormulas()
    {
        QFETCH(Family, family);
        QFETCH(int, scale);
        QFETCH(QStringList, coefficients);
        QFETCH(int, count);
        QFETCH(QPoint, first);
        QFETCH(QPoint, last);
        QFETCH(int, index);
        QFETCH(double, x);
        QFETCH(QPoint, at);

        std::vector<std::string> texts;
        std::array<double, 4> values{};
        for (int i = 0; i < coefficients.size(); ++i) {
            texts.push_back(coefficients[i].toStdString());
            values[std::size_t(i)] = coefficients[i].toDouble();
        }
        const Trace t = trace(family, scale, texts);
        const auto point = [](const RecordingSurface::Op& op) { return QPoint(int(op.a), int(op.b)); };

        const auto vertices = t.vertices();
        QCOMPARE(int(vertices.size()), count);
        QCOMPARE(point(vertices.front()), first);
        QCOMPARE(point(vertices.back()), last);
        QCOMPARE(vertices[std::size_t(index)].stateX, x);
        QCOMPARE(point(vertices[std::size_t(index)]), at);

        const QSize size = startPlot(family).place.size();
        const auto expected = reference::curve(family, size.width(), size.height(), scale, values);
        QCOMPARE(t.curve.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& op = t.curve[i];
            const auto& v = expected[i];
            const bool lineTo = op.kind == RecordingSurface::Kind::LineTo;
            const bool same = lineTo == v.penDown && op.a == v.column && op.b == v.row && op.stateX == v.x
                              && op.stateY == v.y;
            QVERIFY2(same, qPrintable(QStringLiteral("operation %1 of the curve is %2, expected %3")
                                          .arg(i)
                                          .arg(describe(lineTo, op.a, op.b, op.stateX, op.stateY),
                                               describe(v.penDown, v.column, v.row, v.x, v.y))));
        }

        // What the trace leaves in the shared state: the coefficients it
        // read, the last vertex's y and the first x it did not reach.
        QCOMPARE(t.state.A, values[0]);
        QCOMPARE(t.state.B, values[1]);
        if (coefficients.size() > 2)
            QCOMPARE(t.state.C, values[2]);
        if (coefficients.size() > 3)
            QCOMPARE(t.state.D, values[3]);
        QCOMPARE(t.state.Y, expected.back().y);
        QCOMPARE(t.state.X, double(expected.back().x + reference::kTenth));
        QCOMPARE(t.state.X_MAX, double(reference::Real(size.width() / 2) / scale));
    }
};

QTEST_APPLESS_MAIN(TestCurveFormulas)
#include "tst_curve_formulas.moc"
