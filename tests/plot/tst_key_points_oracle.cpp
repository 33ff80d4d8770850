// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The key points of every polynomial setting the spinners reach (the
// families with asymptotes are in tst_key_points_oracle_asymptotic.cpp),
// held against the functions themselves: each reported zero, extremum,
// vertex, inflection point and intercept is put back into the function
// (and its derivatives) in long double, and the number of zeros is counted
// independently, by sign changes on a grid that also holds the points
// where the derivative vanishes, so a tangent zero, which does not change
// sign, is counted too.
#include "key_points_oracle.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using plot::Family;
using plot::KeyPointKind;
using Real = long double;

namespace {

using namespace oracle;

// The polynomial's checks; a..d with a leading 0 are the lower degrees.
struct Polynomial {
    Real a, b, c, d;
    Real at(Real x) const { return ((a * x + b) * x + c) * x + d; }
    Real slope(Real x) const { return (3 * a * x + 2 * b) * x + c; }
    Real bend(Real x) const { return 6 * a * x + 2 * b; }
    // How large the terms are at x, for a tolerance on the sum.
    Real size(Real x) const
    {
        const Real m = std::fabs(x);
        return 1 + std::fabs(a) * m * m * m + std::fabs(b) * m * m + std::fabs(c) * m + std::fabs(d);
    }
};

void checkPolynomial(const plot::KeyPoints& k, const Polynomial& p)
{
    const QByteArray what = QByteArray::fromStdString(k.title);
    // The y-intercept, always, and only once.
    const auto intercepts = pointsOf(k, KeyPointKind::YIntercept);
    QVERIFY2(intercepts.size() == 1 && intercepts[0].x == 0 && intercepts[0].y == p.d, what);

    const bool zeroFunction = p.a == 0 && p.b == 0 && p.c == 0 && p.d == 0;
    const auto zeros = pointsOf(k, KeyPointKind::Zero);
    for (const auto& z : zeros)
        QVERIFY2(z.y == 0 && close(p.at(z.x), p.size(z.x)), what);
    // A zero where the slope vanishes too is a double one, and where the
    // bend vanishes as well a triple one; its name says which.
    for (const plot::KeyPoint& z : k.points) {
        if (!is(z, KeyPointKind::Zero))
            continue;
        const bool flat = close(p.slope(z.x), p.size(z.x)), straight = close(p.bend(z.x), p.size(z.x));
        QVERIFY2(namedMultiplicity(z.name) == (flat ? (straight ? 3 : 2) : 1), what + " " + z.name.c_str());
    }
    // A double zero is rational: never "(−6 − √0)/2".
    QVERIFY2(!anyTextHolds(k, "√0"), what);
    const long long constant = static_cast<long long>(p.d);
    checkRange(k, p.a == 0 && p.b == 0 && p.c == 0 ? &constant : nullptr);
    if (!zeroFunction) {
        // The roots lie within 1 + max|coefficient| / |leading| of 0.
        const Real lead = p.a != 0 ? p.a : p.b != 0 ? p.b : p.c != 0 ? p.c : 1;
        const Real bound = 2 + std::max({std::fabs(p.b), std::fabs(p.c), std::fabs(p.d)}) / std::fabs(lead);
        std::vector<Real> grid = uniformGrid(-bound, bound, 0.5L);
        // Where y' = 0, worked out here: between them the curve is monotone.
        const Real qa = 3 * p.a, qb = 2 * p.b, qc = p.c;
        if (qa != 0 && qb * qb - 4 * qa * qc >= 0) {
            const Real r = std::sqrt(qb * qb - 4 * qa * qc);
            grid.push_back((-qb - r) / (2 * qa));
            grid.push_back((-qb + r) / (2 * qa));
        } else if (qa == 0 && qb != 0)
            grid.push_back(-qc / qb);
        QVERIFY2(int(zeros.size()) == zerosOnGrid([&](Real x) { return p.at(x); }, grid, 1e-12L),
                 what + " zeros " + QByteArray::number(int(zeros.size())));
    } else {
        QVERIFY2(zeros.empty(), what);
    }

    const auto maxima = pointsOf(k, KeyPointKind::Maximum), minima = pointsOf(k, KeyPointKind::Minimum);
    const bool extrema = p.a != 0 && p.b * p.b - 3 * p.a * p.c > 0;
    QVERIFY2(maxima.size() == (extrema ? 1u : 0u) && minima.size() == maxima.size(), what);
    for (const auto& e : maxima)
        QVERIFY2(close(p.slope(e.x), p.size(e.x)) && close(p.at(e.x) - e.y, p.size(e.x)) && p.bend(e.x) < 0, what);
    for (const auto& e : minima)
        QVERIFY2(close(p.slope(e.x), p.size(e.x)) && close(p.at(e.x) - e.y, p.size(e.x)) && p.bend(e.x) > 0, what);

    const auto inflections = pointsOf(k, KeyPointKind::Inflection);
    QVERIFY2(inflections.size() == (p.a != 0 ? 1u : 0u), what);
    for (const auto& i : inflections)
        QVERIFY2(close(p.bend(i.x), p.size(i.x)) && close(p.at(i.x) - i.y, p.size(i.x)), what);

    const auto vertices = pointsOf(k, KeyPointKind::Vertex);
    QVERIFY2(vertices.size() == (p.a == 0 && p.b != 0 ? 1u : 0u), what);
    for (const auto& v : vertices)
        QVERIFY2(close(p.slope(v.x), p.size(v.x)) && close(p.at(v.x) - v.y, p.size(v.x)), what);
    QVERIFY2(k.asymptotes.empty(), what);
}

// AddressSanitizer makes the strings of 380,000 results about five times
// dearer; there the sweep takes every third d, shifted with a + b + c so
// that every d still meets every a, b and c.
#ifdef __SANITIZE_ADDRESS__
constexpr int kCubicStride = 3;
#else
constexpr int kCubicStride = 1;
#endif

}  // namespace

class TestKeyPointsOracle : public QObject {
    Q_OBJECT

private slots:
    // a, b, c from -10 to 10 and d from -20 to 20: 379,701 settings.
    void everyCubic()
    {
        for (int a = -10; a <= 10; ++a)
            for (int b = -10; b <= 10; ++b)
                for (int c = -10; c <= 10; ++c)
                    for (int d = -20 + (a + b + c + 30) % kCubicStride; d <= 20; d += kCubicStride) {
                        const int k[] = {a, b, c, d};
                        checkPolynomial(plot::keyPoints(Family::Cubic, k), {Real(a), Real(b), Real(c), Real(d)});
                        if (QTest::currentTestFailed())
                            return;
                    }
    }

    void everyParabola()
    {
        for (int a = -10; a <= 10; ++a)
            for (int b = -10; b <= 10; ++b)
                for (int c = -10; c <= 10; ++c) {
                    const int k[] = {a, b, c};
                    checkPolynomial(plot::keyPoints(Family::Parabola, k), {0, Real(a), Real(b), Real(c)});
                    if (QTest::currentTestFailed())
                        return;
                }
    }

    void everyStraightLine()
    {
        for (int k = -10; k <= 10; ++k)
            for (int b = -10; b <= 10; ++b) {
                const int values[] = {k, b};
                checkPolynomial(plot::keyPoints(Family::StraightLine, values), {0, 0, Real(k), Real(b)});
                if (QTest::currentTestFailed())
                    return;
            }
    }
};

QTEST_APPLESS_MAIN(TestKeyPointsOracle)
#include "tst_key_points_oracle.moc"
