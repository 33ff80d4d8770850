// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The key points of the hyperbola, the exponential and the logarithm at
// every setting the spinners reach, held against the functions themselves:
// each point put back into the function, the zeros counted independently
// by sign changes on a grid (on each side of the hyperbola's pole), the
// asymptotes and the range stated.
#include "key_points_oracle.h"

#include <QtTest>

#include <cmath>
#include <vector>

using plot::Family;
using plot::KeyPointKind;
using Real = long double;
using namespace oracle;

class TestKeyPointsOracleAsymptotic : public QObject {
    Q_OBJECT

private slots:
    // y = a/x + b: a zero -a/b when a and b are not 0, asymptotes x = 0 and
    // y = b; for a = 0 the line y = b without x = 0, with no point to mark.
    void everyHyperbola()
    {
        for (int a = -10; a <= 10; ++a)
            for (int b = -10; b <= 10; ++b) {
                const int values[] = {a, b};
                const auto k = plot::keyPoints(Family::Hyperbola, values);
                const auto f = [&](Real x) { return a / x + b; };
                const auto zeros = pointsOf(k, KeyPointKind::Zero);
                // Besides the zeros, only the constant's hole at (0; b).
                const auto holes = pointsOf(k, KeyPointKind::Hole);
                QCOMPARE(zeros.size() + holes.size(), k.points.size());
                QCOMPARE(holes.size(), a == 0 ? 1u : 0u);
                for (const auto& h : holes)
                    QVERIFY(h.x == 0 && h.y == b);
                const long long constant = b;
                checkRange(k, a == 0 ? &constant : nullptr);
                for (const auto& z : zeros)
                    QVERIFY(z.y == 0 && close(f(z.x), 1 + std::fabs(Real(b))));
                if (a != 0) {
                    // Each side of the pole on its own.
                    const int left = zerosOnGrid(f, uniformGrid(-30, -0.001L, 0.125L), 1e-12L);
                    const int right = zerosOnGrid(f, uniformGrid(0.001L, 30, 0.125L), 1e-12L);
                    QVERIFY2(int(zeros.size()) == left + right, k.title.c_str());
                    QCOMPARE(k.asymptotes.size(), 2u);
                    QVERIFY(k.asymptotes[0].vertical && k.asymptotes[0].at == 0);
                    QVERIFY(!k.asymptotes[1].vertical && k.asymptotes[1].at == b);
                } else {
                    QVERIFY(zeros.empty() && k.asymptotes.empty());
                }
            }
    }

    // y = aˣ + b for a from 1 to 10.
    void everyExponential()
    {
        for (int a = 1; a <= 10; ++a)
            for (int b = -10; b <= 10; ++b) {
                const int values[] = {a, b};
                const auto k = plot::keyPoints(Family::Exponential, values);
                const auto f = [&](Real x) { return std::pow(Real(a), x) + b; };
                const auto intercepts = pointsOf(k, KeyPointKind::YIntercept);
                QVERIFY(intercepts.size() == 1 && intercepts[0].x == 0 && intercepts[0].y == 1 + b);
                const auto zeros = pointsOf(k, KeyPointKind::Zero);
                const long long constant = 1 + b;
                checkRange(k, a == 1 ? &constant : nullptr);
                for (const auto& z : zeros)
                    QVERIFY(z.y == 0 && close(f(z.x), 20));
                if (a == 1) {
                    QVERIFY(zeros.empty() && k.asymptotes.empty());  // flat: none, or every x
                    continue;
                }
                QCOMPARE(int(zeros.size()), zerosOnGrid(f, uniformGrid(-8, 8, 0.125L), 1e-12L));
                QCOMPARE(k.asymptotes.size(), 1u);
                QVERIFY(!k.asymptotes[0].vertical && k.asymptotes[0].at == b);
            }
    }

    // y = logₐ x + b for a from 2 to 10, b from 1 to 10: the zero a^(−b)
    // reaches 10⁻¹⁰, so the grid is geometric.
    void everyLogarithm()
    {
        for (int a = 2; a <= 10; ++a)
            for (int b = 1; b <= 10; ++b) {
                const int values[] = {a, b};
                const auto k = plot::keyPoints(Family::Logarithmic, values);
                const auto f = [&](Real x) { return std::log(x) / std::log(Real(a)) + b; };
                const auto zeros = pointsOf(k, KeyPointKind::Zero);
                checkRange(k, nullptr);
                for (const auto& p : k.points)
                    QVERIFY(p.x > 0 && close(f(p.x) - p.y, 20));
                std::vector<Real> grid;
                for (int i = -160; i <= 40; ++i)
                    grid.push_back(std::pow(2.0L, i / 4.0L));
                QCOMPARE(int(zeros.size()), zerosOnGrid(f, grid, 1e-12L));
                // (1; b) and (a; b + 1), apart from the zero.
                QCOMPARE(pointsOf(k, KeyPointKind::Point).size(), 2u);
                QCOMPARE(k.asymptotes.size(), 1u);
                QVERIFY(k.asymptotes[0].vertical && k.asymptotes[0].at == 0);
            }
    }
};

QTEST_APPLESS_MAIN(TestKeyPointsOracleAsymptotic)
#include "tst_key_points_oracle_asymptotic.moc"
