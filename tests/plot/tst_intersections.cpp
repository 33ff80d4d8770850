// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The common points of two functions: rows worked out by hand, in both
// orders, and every pair of families at a few hundred settings held
// against the functions themselves (tst_intersections_oracle.cpp).
#include "plot/intersections.h"

#include <QtTest>

#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

using plot::Family;
using plot::Relation;

Q_DECLARE_METATYPE(plot::Family)
Q_DECLARE_METATYPE(plot::Relation)

namespace {

QStringList linesOf(const plot::Intersections& result)
{
    QStringList lines;
    for (const std::string& line : result.lines)
        lines << QString::fromStdString(line);
    return lines;
}

}  // namespace

class TestIntersections : public QObject {
    Q_OBJECT

private slots:
    void handWorked_data()
    {
        QTest::addColumn<Family>("own");
        QTest::addColumn<QList<int>>("ownK");
        QTest::addColumn<Family>("other");
        QTest::addColumn<QList<int>>("otherK");
        QTest::addColumn<int>("scale");
        QTest::addColumn<Relation>("relation");
        QTest::addColumn<QStringList>("lines");

        const auto row = [](const char* name, Family f, QList<int> fk, Family g, QList<int> gk, int scale, Relation r,
                            QStringList lines) { QTest::newRow(name) << f << fk << g << gk << scale << r << lines; };
        const Relation points = Relation::CommonPoints, none = Relation::NoneInside;
        // x² = x + 2: x² − x − 2 = (x + 1)(x − 2).
        row("parabola and line", Family::Parabola, {1, 0, 0}, Family::StraightLine, {1, 2}, 20, points,
            {"(−1; 1)", "(2; 4)"});
        // 2x + 1 = −x + 4 at x = 1.
        row("two lines", Family::StraightLine, {2, 1}, Family::StraightLine, {-1, 4}, 20, points, {"(1; 3)"});
        row("parallel lines", Family::StraightLine, {1, 0}, Family::StraightLine, {1, 5}, 20, none,
            {"Внутри рисунка общих точек нет"});
        row("one line twice", Family::StraightLine, {3, -2}, Family::StraightLine, {3, -2}, 20, Relation::Coincide,
            {"Графики совпадают: каждая точка графика — общая"});
        row("a line and a parabola with a = b = 0", Family::StraightLine, {0, 5}, Family::Parabola, {0, 0, 5}, 20,
            Relation::Coincide, {"Графики совпадают: каждая точка графика — общая"});
        row("a cubic and a line, the same", Family::Cubic, {0, 0, 2, -1}, Family::StraightLine, {2, -1}, 20,
            Relation::Coincide, {"Графики совпадают: каждая точка графика — общая"});
        // y = 5 as a hyperbola lacks (0; 5).
        row("hyperbola a = 0 and its line", Family::Hyperbola, {0, 5}, Family::StraightLine, {0, 5}, 20,
            Relation::Coincide,
            {"Графики совпадают: каждая точка графика — общая",
             "Кроме точки (0; 5): при x = 0 функция y = a/x + b не определена"});
        // x³ − x = x(x − 1)(x + 1).
        row("cubic and line, three", Family::Cubic, {1, 0, 0, 0}, Family::StraightLine, {1, 0}, 20, points,
            {"(−1; −1)", "(0; 0)", "(1; 1)"});
        // x³ − 2x = x(x² − 2): x = ±√2, y = x³ = ±2√2.
        row("cubic and line, radicals", Family::Cubic, {1, 0, 0, 0}, Family::StraightLine, {2, 0}, 20, points,
            {"(−√2; −2√2) ≈ (−1,41; −2,83)", "(0; 0)", "(√2; 2√2) ≈ (1,41; 2,83)"});
        // x³ − x² = x²(x − 1): the double zero 0 is a touching point.
        row("cubic and parabola", Family::Cubic, {1, 0, 0, 0}, Family::Parabola, {1, 0, 0}, 20, points,
            {"(0; 0) — точка касания", "(1; 1)"});
        // x² − (2x − 1) = (x − 1)²: the tangent at (1; 1).
        row("tangent line", Family::Parabola, {1, 0, 0}, Family::StraightLine, {2, -1}, 20, points,
            {"(1; 1) — точка касания"});
        // x² = −x² + 2 at x = ±1.
        row("two parabolas", Family::Parabola, {1, 0, 0}, Family::Parabola, {-1, 0, 2}, 20, points,
            {"(−1; 1)", "(1; 1)"});
        // x² = x + 1: x = (1 ± √5)/2, y = x + 1 = (3 ± √5)/2 = 0,38..., 2,61...
        row("golden section", Family::Parabola, {1, 0, 0}, Family::StraightLine, {1, 1}, 20, points,
            {"((1 − √5)/2; (3 − √5)/2) ≈ (−0,62; 0,38)", "((1 + √5)/2; (3 + √5)/2) ≈ (1,62; 2,62)"});
        // 1/x = x at ±1; 2/x = x + 1: x² + x − 2 = (x + 2)(x − 1).
        row("hyperbola and line", Family::Hyperbola, {1, 0}, Family::StraightLine, {1, 0}, 20, points,
            {"(−1; −1)", "(1; 1)"});
        row("hyperbola and line, shifted", Family::Hyperbola, {2, 0}, Family::StraightLine, {1, 1}, 20, points,
            {"(−2; −1)", "(1; 2)"});
        // 1/x = −x has no solution; the difference 1/x + x changes sign only through the pole.
        row("no crossing at the pole", Family::Hyperbola, {1, 0}, Family::StraightLine, {-1, 0}, 20, none,
            {"Внутри рисунка общих точек нет"});
        row("no crossing at the pole, two hyperbolas", Family::Hyperbola, {1, 0}, Family::Hyperbola, {-1, 0}, 20,
            none, {"Внутри рисунка общих точек нет"});
        // 1/x + 1 = 2/x at x = 1.
        row("two hyperbolas", Family::Hyperbola, {1, 1}, Family::Hyperbola, {2, 0}, 20, points, {"(1; 2)"});
        // 1/x = x²: x³ = 1, x² + x + 1 has no zero.
        row("hyperbola and parabola", Family::Hyperbola, {1, 0}, Family::Parabola, {1, 0, 0}, 20, points, {"(1; 1)"});
        // 4/x = x² − x: x³ − x² − 4 = (x − 2)(x² + x + 2), the quadratic
        // with D = −7; at 2 both are 2.
        row("hyperbola and parabola, a cubic", Family::Hyperbola, {4, 0}, Family::Parabola, {1, -1, 0}, 20, points,
            {"(2; 2)"});
        // 2/x = x² − x: x³ − x² − 2 has no rational zero (±1, ±2 give −2, 2,
        // −6, −14): 1,6956..., y = 2/1,6956 = 1,1795..., numerically.
        row("hyperbola and parabola, irreducible", Family::Hyperbola, {2, 0}, Family::Parabola, {1, -1, 0}, 20,
            points, {"≈ (1,70; 1,18)"});
        // 2ˣ = x² at 2 and 4, and at −0,7666...: 2^−0,7667 = 0,5878 = 0,7667².
        row("exponential and parabola", Family::Exponential, {2, 0}, Family::Parabola, {1, 0, 0}, 5, points,
            {"≈ (−0,77; 0,59)", "(2; 4)", "(4; 16)"});
        // 2ˣ = 1/x only for x > 0, at 0,6411... (2^0,6412 = 1,5596 = 1/0,6412);
        // 2ˣ − 1/x goes from +∞ to −∞ through the pole, which is no crossing.
        row("exponential and hyperbola", Family::Exponential, {2, 0}, Family::Hyperbola, {1, 0}, 20, points,
            {"≈ (0,64; 1,56)"});
        // 2ˣ = 3: x = log₂ 3 = 1,584...; 2ˣ − 8 = 0 at 3.
        row("exponential and constant", Family::Exponential, {2, 0}, Family::StraightLine, {0, 3}, 20, points,
            {"(log₂ 3; 3) ≈ (1,58; 3)"});
        row("exponential's zero", Family::Exponential, {2, -8}, Family::StraightLine, {0, 0}, 20, points, {"(3; 0)"});
        // log₂ x = 3 at 8: outside at scale 20 (x up to 5,8), inside at 5.
        row("logarithm and constant, outside", Family::Logarithmic, {2, 0}, Family::StraightLine, {0, 3}, 20, none,
            {"Внутри рисунка общих точек нет"});
        row("logarithm and constant", Family::Logarithmic, {2, 0}, Family::StraightLine, {0, 3}, 5, points,
            {"(8; 3)"});
        // log₂ x = x − 1 at 1 and 2.
        row("logarithm and line", Family::Logarithmic, {2, 0}, Family::StraightLine, {1, -1}, 20, points,
            {"(1; 0)", "(2; 1)"});
        row("two exponentials", Family::Exponential, {2, 1}, Family::Exponential, {3, 1}, 20, points, {"(0; 2)"});
        row("two logarithms", Family::Logarithmic, {2, 1}, Family::Logarithmic, {3, 1}, 20, points, {"(1; 1)"});
        // 2ˣ > x ≥ log₂ x for every x > 0.
        row("exponential and logarithm", Family::Exponential, {2, 0}, Family::Logarithmic, {2, 0}, 20, none,
            {"Внутри рисунка общих точек нет"});
        // x³ + 1/x... the hyperbola −4/x with x³ − 4x: x⁴ − 4x² + 4 = (x² − 2)²,
        // touching at ±√2 (y = ∓2√2), found numerically.
        row("hyperbola and cubic, touching", Family::Hyperbola, {-4, 0}, Family::Cubic, {1, 0, -4, 0}, 20, points,
            {"≈ (−1,41; 2,83) — точка касания", "≈ (1,41; −2,83) — точка касания"});
        // x² = 10x at 0 and 10: (10; 100) lies outside the plot.
        row("one of two inside", Family::Parabola, {1, 0, 0}, Family::StraightLine, {10, 0}, 20, points, {"(0; 0)"});
        // x³ = 8 at x = 2: y = 8 is above the top (5,8) at scale 20.
        row("above the plot", Family::Cubic, {1, 0, 0, 0}, Family::StraightLine, {0, 8}, 20, none,
            {"Внутри рисунка общих точек нет"});
        row("undefined", Family::Exponential, {0, 1}, Family::StraightLine, {1, 0}, 20, Relation::Undefined,
            {"Функция y = 0ˣ + 1 не определена: общих точек нет"});
    }

    // Each row, and the same with the two functions swapped: the common
    // points do not depend on which plot shows them.
    void handWorked()
    {
        QFETCH(Family, own);
        QFETCH(QList<int>, ownK);
        QFETCH(Family, other);
        QFETCH(QList<int>, otherK);
        QFETCH(int, scale);
        QFETCH(Relation, relation);
        QFETCH(QStringList, lines);
        const plot::PanelFunction f{own, {ownK.begin(), ownK.end()}}, g{other, {otherK.begin(), otherK.end()}};
        const plot::PlotRange range = plot::plotRange(232, 232, scale);
        const plot::Intersections forth = plot::intersections(f, g, range), back = plot::intersections(g, f, range);
        QCOMPARE(linesOf(forth), lines);
        QCOMPARE(forth.relation, relation);
        QCOMPARE(linesOf(back), lines);
        QCOMPARE(back.relation, relation);
        QCOMPARE(forth.points.size(), back.points.size());
        for (std::size_t i = 0; i < forth.points.size(); ++i)
            QVERIFY(forth.points[i].x == back.points[i].x || std::fabs(forth.points[i].x - back.points[i].x) < 1e-12L);
        if (relation == Relation::CommonPoints)
            QCOMPARE(QString::fromStdString(forth.summary),
                     QString::fromStdString(forth.heading) + ": " + lines.join("; "));
    }

    // The names the tooltip shows, the heading and the sentence.
    void names()
    {
        const plot::PanelFunction parabola{Family::Parabola, {1, 0, 0}}, line{Family::StraightLine, {2, -1}};
        const auto touching = plot::intersections(parabola, line, plot::plotRange(232, 232, 20));
        QCOMPARE(QString::fromStdString(touching.heading), QString("Точки пересечения с графиком y = 2x − 1"));
        QCOMPARE(touching.points.size(), 1u);
        QCOMPARE(QString::fromStdString(touching.points[0].name), QString("точка касания (1; 1)"));
        QVERIFY(touching.points[0].kind == plot::CommonPointKind::Touching && touching.points[0].exact);
        QCOMPARE(touching.points[0].exactX->rational, plot::exact::Rational(1));

        const plot::PanelFunction shifted{Family::StraightLine, {1, 2}};
        const auto crossing = plot::intersections(parabola, shifted, plot::plotRange(232, 232, 20));
        QCOMPARE(QString::fromStdString(crossing.points[1].name), QString("точка пересечения (2; 4)"));
        QCOMPARE(QString::fromStdString(crossing.summary),
                 QString("Точки пересечения с графиком y = x + 2: (−1; 1); (2; 4)"));
        const auto apart = plot::intersections(parabola, plot::PanelFunction{Family::StraightLine, {0, -1}},
                                               plot::plotRange(232, 232, 20));
        QCOMPARE(QString::fromStdString(apart.summary), QString("Внутри рисунка общих точек с графиком y = −1 нет"));
    }

    // Integers far past the spinners, in every pair of families: an answer
    // for each, never an exception, no text a pupil could not read, every
    // point finite; a function compared with itself coincides with it.
    void anyIntegers()
    {
        const int wide[] = {INT_MIN, -1001, -1000, -64, -7, -2, -1, 0, 1, 2, 3, 10, 128, 1000, 1001, INT_MAX};
        const char* const bad[] = {"≈ ≈", "√0", "nan", "inf", "-", "−0,00"};
        std::uint64_t state = 7;
        const auto pick = [&] {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            return wide[(state >> 33) % std::size(wide)];
        };
        for (int f = 0; f < 6; ++f)
            for (int g = 0; g < 6; ++g)
                for (int n = 0; n < 40; ++n) {
                    const plot::PanelFunction own{Family(f), {pick(), pick(), pick(), pick()}};
                    const plot::PanelFunction other{Family(g), {pick(), pick(), pick(), pick()}};
                    const plot::PlotRange range = plot::plotRange(232, 232, n % 2 == 0 ? 5 : 50);
                    for (const auto& result :
                         {plot::intersections(own, other, range), plot::intersections(own, own, range)}) {
                        std::vector<std::string> texts = result.lines;
                        texts.push_back(result.summary);
                        texts.push_back(result.heading);
                        for (const plot::CommonPoint& p : result.points) {
                            texts.push_back(p.name);
                            QVERIFY(std::isfinite(p.x) && std::isfinite(p.y));
                        }
                        for (const std::string& text : texts)
                            for (const char* what : bad)
                                QVERIFY2(text.find(what) == std::string::npos, text.c_str());
                        QVERIFY(!result.lines.empty());
                    }
                    const auto self = plot::intersections(own, own, range);
                    QVERIFY(self.relation == Relation::Coincide || self.relation == Relation::Undefined);
                }
    }

    void range()
    {
        const plot::PlotRange r = plot::plotRange(232, 225, 20);
        QCOMPARE(double(r.left), -5.8);
        QCOMPARE(double(r.right), 5.8);
        QCOMPARE(double(r.bottom), -5.6);  // 225 div 2 = 112 rows
        QCOMPARE(double(r.top), 5.6);
        const plot::PlotRange none = plot::plotRange(232, 232, 0);
        QVERIFY(none.left == 0 && none.right == 0 && none.bottom == 0 && none.top == 0);
    }
};

QTEST_APPLESS_MAIN(TestIntersections)
#include "tst_intersections.moc"
