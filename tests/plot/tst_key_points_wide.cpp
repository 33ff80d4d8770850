// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The key points of integers far beyond the spinners, as a caller of the
// engine may pass them: every family answers, throws nothing, and writes
// no text a pupil could not read. Run under the sanitizers, the sweep also
// shows that no arithmetic overflows on the way.
#include "plot/key_points.h"

#include <QtTest>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

using plot::Family;

Q_DECLARE_METATYPE(plot::Family)

namespace {

// Small numbers, powers and their neighbours (2⁶², 10¹⁹ and 3⁴⁰ lie past
// 64 bits as a^|b|), perfect squares and cubes, and the bound of 1000 the
// exact arithmetic keeps to, with integers past it.
const std::vector<int> kWide = {INT_MIN, -1001, -1000, -999, -729, -512, -343, -256, -128, -100, -64, -63,
                                -62, -41, -40, -27, -20, -19, -16, -11, -10, -9, -8, -7, -5, -4, -3, -2, -1,
                                0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 16, 19, 20, 25, 27, 32, 36, 40, 49,
                                62, 63, 64, 81, 100, 121, 125, 128, 243, 256, 343, 500, 512, 625, 729, 999,
                                1000, 1001, INT_MAX};
// A shorter list for the cubic's four coefficients.
const std::vector<int> kWideCubic = {-1000, -999, -100, -27, -12, -4, -3, -2, -1,
                                     0, 1, 2, 3, 9, 16, 343, 998, 1000};

// What no text may hold: a doubled "≈", a root of zero, a number the
// arithmetic lost, words where an interval belongs, or an ASCII hyphen
// (a minus is U+2212; INT_MIN once came out as "−-2147483648").
const char* const kBad[] = {"≈ ≈", "√0", "nan", "inf", "NaN", "все числа", "−0,00", "+ −", "log₁₀ ", "-"};

void checkTexts(const plot::KeyPoints& k)
{
    std::vector<const std::string*> texts{&k.title, &k.summary};
    for (const auto& line : k.lines)
        texts.push_back(&line);
    for (const auto& p : k.points) {
        texts.push_back(&p.name);
        QVERIFY2(std::isfinite(p.x) && std::isfinite(p.y), p.name.c_str());
    }
    for (const auto& a : k.asymptotes)
        texts.push_back(&a.name);
    QVERIFY2(!k.lines.empty() && !k.summary.empty(), k.title.c_str());
    for (const std::string* text : texts)
        for (const char* bad : kBad)
            QVERIFY2(text->find(bad) == std::string::npos, (k.title + ": " + *text).c_str());
}

// AddressSanitizer makes each result's strings many times dearer; there
// the sweeps take every fifth setting, the special values still meeting.
#ifdef __SANITIZE_ADDRESS__
constexpr unsigned kThinning = 5;
#else
constexpr unsigned kThinning = 1;
#endif

bool taken()
{
    static unsigned count = 0;
    return count++ % kThinning == 0;
}

void sweep(Family family, int a, int b)
{
    if (!taken())
        return;
    const int k[] = {a, b, 0};
    checkTexts(plot::keyPoints(family, k));
}

}  // namespace

class TestKeyPointsWide : public QObject {
    Q_OBJECT

private slots:
    void twoCoefficients_data()
    {
        QTest::addColumn<Family>("family");
        QTest::newRow("line") << Family::StraightLine;
        QTest::newRow("hyperbola") << Family::Hyperbola;
        QTest::newRow("exponential") << Family::Exponential;
        QTest::newRow("logarithm") << Family::Logarithmic;
    }

    // Every a from −130 to 130 (past 2⁷ = 128) and each of the list, with
    // each b of the list, and the other way round.
    void twoCoefficients()
    {
        QFETCH(Family, family);
        std::vector<int> every = kWide;
        for (int a = -130; a <= 130; ++a)
            every.push_back(a);
        for (const int a : every)
            for (const int b : kWide) {
                sweep(family, a, b);
                sweep(family, b, a);
                if (QTest::currentTestFailed())
                    return;
            }
    }

    void parabola()
    {
        for (const int a : kWide)
            for (const int b : kWide)
                for (const int c : kWideCubic) {
                    if (!taken())
                        continue;
                    const int k[] = {a, b, c};
                    checkTexts(plot::keyPoints(Family::Parabola, k));
                    if (QTest::currentTestFailed())
                        return;
                }
    }

    void cubic()
    {
        for (const int a : kWideCubic)
            for (const int b : kWideCubic)
                for (const int c : kWideCubic)
                    for (const int d : kWideCubic) {
                        if (!taken())
                            continue;
                        const int k[] = {a, b, c, d};
                        checkTexts(plot::keyPoints(Family::Cubic, k));
                        if (QTest::currentTestFailed())
                            return;
                    }
    }
};

QTEST_APPLESS_MAIN(TestKeyPointsWide)
#include "tst_key_points_wide.moc"
