// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The key points of every setting the spinners reach, held against the
// functions themselves: each reported zero, extremum, vertex, inflection
// point and intercept is put back into the function (and its derivatives)
// in long double, and the number of zeros is counted independently, by
// sign changes on a grid that also holds the points where the derivative
// vanishes, so a tangent zero, which does not change sign, is counted too.
#include "plot/key_points.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <functional>
#include <vector>

using plot::Family;
using plot::KeyPointKind;
using Real = long double;

namespace {

bool is(const plot::KeyPoint& p, KeyPointKind kind)
{
    return std::find(p.kinds.begin(), p.kinds.end(), kind) != p.kinds.end();
}

// The points of a kind, by value of their coordinates (the names are not
// needed here, and copying them for 380,000 cubics would cost).
struct Spot {
    Real x, y;
};

std::vector<Spot> pointsOf(const plot::KeyPoints& k, KeyPointKind kind)
{
    std::vector<Spot> result;
    for (const plot::KeyPoint& p : k.points)
        if (is(p, kind))
            result.push_back({p.x, p.y});
    return result;
}

// Zeros of f on a sorted grid: a value within tolerance of 0 is a zero
// (once, however many grid points crowd it), and so is a change of sign
// between two neighbours that are not zeros.
int zerosOnGrid(const std::function<Real(Real)>& f, std::vector<Real> grid, Real tolerance)
{
    std::sort(grid.begin(), grid.end());
    int count = 0;
    Real lastZero = -INFINITY;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const Real v = f(grid[i]);
        if (std::fabs(v) <= tolerance) {
            if (grid[i] - lastZero > 1e-6L)
                ++count;
            lastZero = grid[i];
            continue;
        }
        if (i + 1 < grid.size()) {
            const Real next = f(grid[i + 1]);
            if (std::fabs(next) > tolerance && (v < 0) != (next < 0))
                ++count;
        }
    }
    return count;
}

std::vector<Real> uniformGrid(Real from, Real to, Real step)
{
    std::vector<Real> grid;
    for (Real x = from; x < to; x += step)
        grid.push_back(x);
    grid.push_back(to);
    return grid;
}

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

bool close(Real value, Real scale) { return std::fabs(value) <= 1e-12L * scale; }

// "−5" as the texts write a whole number.
std::string integerText(long long n) { return (n < 0 ? "\u2212" : "") + std::to_string(std::llabs(n)); }

// The range is stated once in every result, and a constant's is its value:
// "Область значений: {5}".
void checkRange(const plot::KeyPoints& k, const long long* constant)
{
    const std::string heading = "Область значений: ";
    const auto count = std::count_if(k.lines.begin(), k.lines.end(),
                                     [&](const std::string& line) { return line.starts_with(heading); });
    QVERIFY2(count == 1, k.title.c_str());
    if (constant) {
        const std::string expected = heading + "{" + integerText(*constant) + "}";
        QVERIFY2(std::find(k.lines.begin(), k.lines.end(), expected) != k.lines.end(), k.title.c_str());
    }
}

// How often a zero's name says it is counted: once, or twice or three
// times in words.
int namedMultiplicity(const std::string& name)
{
    if (name.find("(двукратный корень)") != std::string::npos)
        return 2;
    if (name.find("(трёхкратный корень)") != std::string::npos)
        return 3;
    return 1;
}

bool anyTextHolds(const plot::KeyPoints& k, const char* what)
{
    const auto holds = [&](const std::string& text) { return text.find(what) != std::string::npos; };
    return holds(k.title) || holds(k.summary) || std::any_of(k.lines.begin(), k.lines.end(), holds)
           || std::any_of(k.points.begin(), k.points.end(), [&](const plot::KeyPoint& p) { return holds(p.name); });
}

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

QTEST_APPLESS_MAIN(TestKeyPointsOracle)
#include "tst_key_points_oracle.moc"
