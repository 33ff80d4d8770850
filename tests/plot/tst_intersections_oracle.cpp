// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The common points of every pair of families, in either order, at 200
// settings each, drawn from the spinners' ranges by a fixed generator,
// held against the functions written out here:
// - every reported point lies on both graphs: an exact one exactly (the
//   algebraic families evaluated at its surd coordinates with exact
//   arithmetic, the others to 10⁻¹⁵), a numeric one to rounding;
// - the crossings are counted independently, by the sign changes of the
//   difference on a grid twice as fine as the engine's, with points
//   halving towards an open end (a pole, the logarithm's 0), each narrowed
//   by bisection and kept when its y is inside the plot: the counts and
//   the places must agree.
// A touching point changes no sign, so this count cannot see one: a
// reported touching point is checked instead to lie on both graphs with
// the difference of one sign on both sides of it; the hand-worked rows
// show that touchings are found.
#include "plot/intersections.h"
#include "plot/key_points.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

using plot::Family;
using Real = long double;

namespace {

struct Setting {
    Family family;
    std::vector<int> k;
    Real lnA = 0;  // ln a of the exponential and the logarithm, worked out once
};

Setting make(Family family, std::vector<int> k)
{
    const bool base = family == Family::Exponential || family == Family::Logarithmic;
    return {family, k, base ? std::log(Real(k[0])) : 0};
}

// The spinners' ranges: the cubic's d from −20 to 20, the exponential's a
// from 1 to 10, the logarithm's a from 2 to 10 and b from 1 to 10, the
// rest from −10 to 10.
class Generator {
public:
    int between(int low, int high)
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + int((state_ >> 33) % std::uint64_t(high - low + 1));
    }

    Setting setting(Family family)
    {
        switch (family) {
        case Family::Cubic: return make(family, {between(-10, 10), between(-10, 10), between(-10, 10), between(-20, 20)});
        case Family::StraightLine: return make(family, {between(-10, 10), between(-10, 10)});
        case Family::Parabola: return make(family, {between(-10, 10), between(-10, 10), between(-10, 10)});
        case Family::Hyperbola: return make(family, {between(-10, 10), between(-10, 10)});
        case Family::Exponential: return make(family, {between(1, 10), between(-10, 10)});
        case Family::Logarithmic: return make(family, {between(2, 10), between(1, 10)});
        }
        return make(family, {});
    }

private:
    std::uint64_t state_ = 20260101;
};

Real value(const Setting& s, Real x)
{
    const auto& k = s.k;
    switch (s.family) {
    case Family::Cubic: return k[0] * x * x * x + k[1] * x * x + k[2] * x + k[3];
    case Family::StraightLine: return k[0] * x + k[1];
    case Family::Parabola: return k[0] * x * x + k[1] * x + k[2];
    case Family::Hyperbola: return k[0] / x + k[1];
    case Family::Exponential: return std::exp(x * s.lnA) + k[1];
    case Family::Logarithmic: return std::log(x) / s.lnA + k[1];
    }
    return 0;
}

bool defined(const Setting& s, Real x)
{
    return !(s.family == Family::Hyperbola && x == 0) && !(s.family == Family::Logarithmic && x <= 0);
}

Real size(const Setting& f, const Setting& g, Real x) { return 1 + std::fabs(value(f, x)) + std::fabs(value(g, x)); }

// The value at a surd for the families that are sums of powers of x (and
// a/x), written out with the surds' own arithmetic; nothing for the others.
std::optional<plot::exact::Surd> exactValue(const Setting& s, const plot::exact::Surd& x)
{
    using plot::exact::Rational;
    using plot::exact::Surd;
    const auto c = [](int v) { return Surd{Rational(v), Rational(0), 1}; };
    const auto& k = s.k;
    switch (s.family) {
    case Family::Cubic: return x * x * x * Rational(k[0]) + x * x * Rational(k[1]) + x * Rational(k[2]) + c(k[3]);
    case Family::StraightLine: return x * Rational(k[0]) + c(k[1]);
    case Family::Parabola: return x * x * Rational(k[0]) + x * Rational(k[1]) + c(k[2]);
    case Family::Hyperbola: {
        // a/x = a·(p − q√r)/(p² − q²r).
        const Rational norm = x.rational * x.rational - x.radical * x.radical * Rational(x.root);
        const Surd conjugate{x.rational / norm, -x.radical / norm, x.root};
        return conjugate * Rational(k[0]) + c(k[1]);
    }
    case Family::Exponential:
        if (k[0] == 1)
            return c(1 + k[1]);
        return std::nullopt;
    case Family::Logarithmic: return std::nullopt;
    }
    return std::nullopt;
}

// The crossings of f and g inside the range, found here: between two grid
// points where the difference has opposite signs, narrowed by bisection;
// and a run of grid points where it is 0, rounded or exact, counted once
// when the signs on its two sides differ, or when it reaches a closed end
// of the range (a crossing on the plot's edge).
std::vector<Real> crossings(const Setting& f, const Setting& g, const plot::PlotRange& range)
{
    // The stretches where both are defined, split at 0 where one is not.
    const bool cut = f.family == Family::Hyperbola || g.family == Family::Hyperbola;
    const bool positive = f.family == Family::Logarithmic || g.family == Family::Logarithmic;
    std::vector<std::pair<Real, Real>> stretches;
    if (positive)
        stretches.push_back({0, range.right});
    else if (cut)
        stretches = {{range.left, 0}, {0, range.right}};
    else
        stretches.push_back({range.left, range.right});
    const auto d = [&](Real x) { return value(f, x) - value(g, x); };
    const auto sign = [](Real v) { return (v > 0) - (v < 0); };
    std::vector<Real> found;
    for (const auto& [from, to] : stretches) {
        std::vector<Real> xs;
        constexpr int kSteps = 8192;  // twice the engine's
        for (int i = 0; i < kSteps; ++i)
            xs.push_back(from + (to - from) * i / kSteps);
        xs.push_back(to);  // the sum above would miss it by a rounding, across the pole
        for (int k = 12; k <= 240; ++k) {  // towards 0, past the engine's 2⁻²⁰⁰
            if (from == 0)
                xs.push_back(std::ldexp(to - from, -k));
            if (to == 0)
                xs.push_back(-std::ldexp(to - from, -k));
        }
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        std::erase_if(xs, [&](Real x) { return !defined(f, x) || !defined(g, x); });
        std::vector<int> signs;
        for (const Real x : xs)
            signs.push_back(sign(d(x)));
        for (std::size_t i = 0; i < xs.size(); ++i) {
            if (signs[i] == 0) {
                std::size_t j = i;
                while (j + 1 < xs.size() && signs[j + 1] == 0)
                    ++j;
                const bool first = i == 0, last = j + 1 == xs.size();
                const bool closedEnd = (first && xs[i] == from && from != 0) || (last && xs[j] == to && to != 0);
                if (closedEnd || (!first && !last && signs[i - 1] != signs[j + 1]))
                    found.push_back((xs[i] + xs[j]) / 2);
                i = j;
                continue;
            }
            if (i + 1 >= xs.size() || signs[i + 1] == 0 || signs[i + 1] == signs[i])
                continue;
            Real lo = xs[i], hi = xs[i + 1];
            for (int step = 0; step < 200; ++step) {
                const Real mid = (lo + hi) / 2;
                if (mid <= lo || mid >= hi)
                    break;
                (sign(d(mid)) == signs[i] ? lo : hi) = mid;
            }
            found.push_back((lo + hi) / 2);
        }
    }
    std::erase_if(found, [&](Real x) {
        const Real y = value(f, x);
        return y < range.bottom - 1e-9L || y > range.top + 1e-9L;
    });
    return found;
}

}  // namespace

class TestIntersectionsOracle : public QObject {
    Q_OBJECT

private slots:
    void everyPairOfFamilies_data()
    {
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("other");
        for (int f = 0; f < 6; ++f)
            for (int g = f; g < 6; ++g)
                QTest::addRow("%d with %d", f, g) << f << g;
    }

    void everyPairOfFamilies()
    {
        QFETCH(int, own);
        QFETCH(int, other);
        Generator random;
        const int scales[] = {5, 10, 20, 50};
        int compared = 0;
        for (int n = 0; n < 200; ++n) {
            // Half the settings with the families one way round, half the other.
            Setting f = random.setting(Family(own)), g = random.setting(Family(other));
            if (n % 2 == 1)
                std::swap(f, g);
            const plot::PlotRange range = plot::plotRange(232, 232, scales[random.between(0, 3)]);
            const auto result = plot::intersections({f.family, f.k}, {g.family, g.k}, range);
            const QByteArray what = QByteArray::fromStdString(plot::formulaText(f.family, f.k) + " и "
                                                              + plot::formulaText(g.family, g.k));
            const auto d = [&](Real x) { return value(f, x) - value(g, x); };
            if (result.relation == plot::Relation::Coincide) {
                for (Real x = range.left; x <= range.right; x += 0.01L)
                    if (defined(f, x) && defined(g, x))
                        QVERIFY2(std::fabs(d(x)) <= 1e-12L * size(f, g, x), what);
                continue;
            }
            QVERIFY2(result.relation != plot::Relation::Undefined, what);
            std::vector<Real> reported;
            for (const plot::CommonPoint& p : result.points) {
                QVERIFY2(defined(f, p.x) && defined(g, p.x), what);
                QVERIFY2(p.x >= range.left - 1e-12L && p.x <= range.right + 1e-12L, what);
                QVERIFY2(std::fabs(d(p.x)) <= 1e-9L * size(f, g, p.x), what + " " + p.text.c_str());
                QVERIFY2(std::fabs(p.y - value(f, p.x)) <= 1e-9L * size(f, g, p.x), what + " " + p.text.c_str());
                if (p.exactX) {
                    std::optional<plot::exact::Surd> fy, gy;
                    try {
                        fy = exactValue(f, *p.exactX);
                        gy = exactValue(g, *p.exactX);
                    } catch (const std::exception&) {
                        // Fractions past 64 bits: the decimal check below.
                    }
                    if (fy && gy)
                        QVERIFY2(*fy == *gy && (!p.exactY || *p.exactY == *fy), what + " " + p.text.c_str());
                    else
                        QVERIFY2(std::fabs(d(p.exactX->value())) <= 1e-15L * size(f, g, p.x), what);
                }
                if (p.kind == plot::CommonPointKind::Touching) {
                    const Real h = 1e-4L;
                    QVERIFY2((d(p.x - h) < 0) == (d(p.x + h) < 0), what + " " + p.text.c_str());
                } else {
                    reported.push_back(p.x);
                }
            }
            const std::vector<Real> counted = crossings(f, g, range);
            QVERIFY2(counted.size() == reported.size(),
                     what + " " + QByteArray::number(qulonglong(counted.size())) + " crossings, reported "
                         + QByteArray::number(qulonglong(reported.size())));
            for (std::size_t i = 0; i < counted.size(); ++i)
                QVERIFY2(std::fabs(counted[i] - reported[i]) <= 1e-6L * (1 + std::fabs(counted[i])), what);
            if (QTest::currentTestFailed())
                return;
            compared += int(counted.size());
        }
        QVERIFY(compared > 0 || (own == int(Family::Exponential) && other == int(Family::Logarithmic))
                || (other == int(Family::Exponential) && own == int(Family::Logarithmic)));
    }
};

QTEST_APPLESS_MAIN(TestIntersectionsOracle)
#include "tst_intersections_oracle.moc"
