// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exact values' arithmetic and texts: decimals with a comma and no
// minus zero, long numbers grouped, short forms for what two decimals
// cannot show, √0 as 0, and fractions that refuse to overflow.
#include "plot/exact.h"
#include "plot/exact_power.h"

#include <QtTest>

#include <cstdint>
#include <limits>
#include <stdexcept>

// Checks the texts and arithmetic of plot::exact against results worked out by hand. Qt Test runs
// a slot ending in _data first, then calls the slot of the same name once per row, which fetches
// the columns by name, computes a value and compares its text. Rounding, grouping and the forms of
// fractions and roots are therefore checked as the finished strings. The overflow and domain cases
// instead expect an exception, and the logarithm and power tests accept a result without a value.
// The slots share no state, so their order does not matter.
class TestExact : public QObject {
    Q_OBJECT

private slots:
    // Column names and types must agree with the QFETCH calls in decimals(): a mismatch shows up
    // only when the test runs, not when it compiles.
    void decimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("rounds up") << 1.586 << "1,59";
        QTest::newRow("the stored value") << 2.675 << "2,67";  // 2.675 is stored just below
        QTest::newRow("negative") << -0.7320508 << "−0,73";
        // The sign has to be decided after rounding: −0.004 is negative, but its two decimals are
        // 0,00.
        QTest::newRow("no minus zero") << -0.004 << "0,00";
        QTest::newRow("whole") << 12.0 << "12,00";
        // The carry runs through both decimals into the whole part: 0,999 becomes 1,00.
        QTest::newRow("carry") << 0.999 << "1,00";
        // Four digits stay whole; five and more are grouped by thin spaces.
        QTest::newRow("four digits") << 2700.5 << "2700,50";
        QTest::newRow("grouped") << -12345.678 << "−12\u202F345,68";
        QTest::newRow("millions") << 1234567.0 << "1\u202F234\u202F567,00";
        // No hundredths to speak of past 10¹⁵: two significant digits.
        QTest::newRow("short form") << 9.2233720368547758e18 << "9,2·10¹⁸";
        // To two significant digits 9,96 rounds to 10, so the mantissa goes back to 1,0 and the
        // exponent rises from 22 to 23.
        QTest::newRow("short form, carried") << -9.96e22 << "−1,0·10²³";
    }

    void decimals()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        // fromStdString decodes UTF-8, so the long minus, the superscripts and the thin spaces are
        // compared as characters.
        QCOMPARE(QString::fromStdString(plot::exact::decimalText(value)), text);
    }

    // After "≈" a value that two decimals would show as 0,00 keeps its digits.
    void approximations_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals") << 1.5849625 << "≈ 1,58";
        QTest::newRow("tiny") << 8.2252e-20 << "≈ 8,2·10⁻²⁰";
        QTest::newRow("tiny, negative") << -0.00123 << "≈ −1,2·10⁻³";
        // The boundary of the short form: the nearest double to 0.005 lies just above it, so two
        // decimals give 0,01 and no power of ten is needed.
        QTest::newRow("rounds to 0,01") << 0.005 << "≈ 0,01";
        QTest::newRow("zero") << 0.0 << "≈ 0,00";
    }

    void significant()
    {
        QCOMPARE(QString::fromStdString(plot::exact::significantText(1e-20)), QString("1,0·10⁻²⁰"));
        QCOMPARE(QString::fromStdString(plot::exact::significantText(-0.25)), QString("−0,25"));
        QCOMPARE(QString::fromStdString(plot::exact::significantText(0)), QString("0,00"));
    }

    void approximations()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(plot::exact::approximateText(value)), text);
    }

    // Exact texts: a zero discriminant under the root is no radical at
    // all, and long whole numbers are grouped.
    void exactTexts()
    {
        using plot::exact::Rational;
        using plot::exact::Surd;
        // (−6 ± √0)/2 = −3.
        const Surd doubleZero = Surd::make(Rational(-3), Rational(1, 2), 0);
        // Here make() gets −3, 1/2 and 0 for −3 + (1/2)·√0: the factor 1/2 is not zero, so the
        // zero radicand alone has to remove the root.
        QVERIFY(doubleZero.isRational());
        QCOMPARE(QString::fromStdString(plot::exact::text(doubleZero)), QString("−3"));
        // (1 ± √12)/2 = 1/2 ± √3.
        QCOMPARE(QString::fromStdString(plot::exact::text(Surd::make(Rational(1, 2), Rational(1, 2), 12))),
                 QString("(1 + 2√3)/2"));
        QCOMPARE(QString::fromStdString(plot::exact::text(Rational(-27000, 7))), QString("−27\u202F000/7"));
        // The smallest 64-bit integer has no positive counterpart in its type, so its digits
        // cannot be had by simply negating it.
        QCOMPARE(QString::fromStdString(plot::exact::integerText(std::numeric_limits<std::int64_t>::min())),
                 QString("−9\u202F223\u202F372\u202F036\u202F854\u202F775\u202F808"));
    }

    // Fractions past 64 bits are refused, not wrapped around.
    void overflowIsCaught()
    {
        using plot::exact::Rational;
        const Rational big(std::int64_t{1} << 62);
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, big * Rational(4));
        // 2⁶² + 2⁶² = 2⁶³ is just one more than the largest 64-bit integer, the tightest case for
        // the check.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, big + big);
        // Neighbouring integers share no factor, so the common denominator is 2⁶²·(2⁶² − 1),
        // nearly 2¹²⁴, and cannot be reduced.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, Rational(1, big.num()) + Rational(1, big.num() - 1));
        // Refused although it fits in 64 bits, unlike in integerText: its negation would not fit.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, Rational(std::numeric_limits<std::int64_t>::min()));
        QCOMPARE(big - big, Rational(0));
    }

    // logₐ x where it is a fraction: a and x powers of one number.
    void logarithms_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<qint64>("num");
        QTest::addColumn<qint64>("den");
        QTest::addColumn<QString>("exponent");  // empty: irrational
        QTest::newRow("128 = 2⁷, 2") << 128 << qint64(2) << qint64(1) << "1/7";
        // Both are powers of 2, so the logarithm is the quotient of the exponents: log₈ 4 = 2/3.
        QTest::newRow("8 = 2³, 4 = 2²") << 8 << qint64(4) << qint64(1) << "2/3";
        QTest::newRow("1/8 = 2⁻³") << 2 << qint64(1) << qint64(8) << "−3";
        QTest::newRow("1/2 = 4^(−1/2)") << 4 << qint64(1) << qint64(2) << "−1/2";
        QTest::newRow("12 is no power, 144 = 12²") << 12 << qint64(144) << qint64(1) << "2";
        QTest::newRow("1") << 6 << qint64(1) << qint64(1) << "0";
        QTest::newRow("10⁻¹⁰") << 10 << qint64(1) << qint64(10000000000) << "−10";
        QTest::newRow("2⁶²") << 2 << (qint64(1) << 62) << qint64(1) << "62";
        QTest::newRow("log₂ 3") << 2 << qint64(3) << qint64(1) << "";
        QTest::newRow("log₄ 8 = 3/2") << 4 << qint64(8) << qint64(1) << "3/2";
        // A whole power of 2 has 1 as numerator or denominator; 3/2 in lowest terms has neither,
        // so no fraction fits.
        QTest::newRow("log₂ 1,5") << 2 << qint64(3) << qint64(2) << "";
        QTest::newRow("6 and 36/1") << 36 << qint64(6) << qint64(1) << "1/2";
    }

    void logarithms()
    {
        QFETCH(int, base);
        QFETCH(qint64, num);
        QFETCH(qint64, den);
        QFETCH(QString, exponent);
        const auto found = plot::exact::rationalLogarithm(base, plot::exact::Rational(num, den));
        // No value is a regular answer for the irrational rows, so found is tested before it is
        // dereferenced.
        QCOMPARE(found ? QString::fromStdString(plot::exact::text(*found)) : QString(), exponent);
    }

    // aˣ where it is a fraction or a square root of one.
    void powers_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<qint64>("num");
        QTest::addColumn<qint64>("den");
        QTest::addColumn<QString>("power");  // empty: no such form
        QTest::newRow("2⁻³") << 2 << qint64(-3) << qint64(1) << "1/8";
        QTest::newRow("2^(1/2)") << 2 << qint64(1) << qint64(2) << "√2";
        // The root is moved out of the denominator: 1/√2 = √2/2.
        QTest::newRow("2^(−1/2)") << 2 << qint64(-1) << qint64(2) << "√2/2";
        QTest::newRow("8^(2/3) = 2²") << 8 << qint64(2) << qint64(3) << "4";
        QTest::newRow("12^(1/2)") << 12 << qint64(1) << qint64(2) << "2√3";
        QTest::newRow("4^(1/2)") << 4 << qint64(1) << qint64(2) << "2";
        QTest::newRow("9^(−3/2) = 3⁻³") << 9 << qint64(-3) << qint64(2) << "1/27";
        // 10⁵ = 100²·10, so the square factor leaves the root as 100.
        QTest::newRow("10^(5/2) = 100√10") << 10 << qint64(5) << qint64(2) << "100√10";
        QTest::newRow("3^(−3/2) = √3/9") << 3 << qint64(-3) << qint64(2) << "√3/9";
        QTest::newRow("1ˣ") << 1 << qint64(7) << qint64(3) << "1";
        // A cube root passes only if it comes out whole, as with 8 = 2³ above; 2 is no cube.
        QTest::newRow("2^(1/3)") << 2 << qint64(1) << qint64(3) << "";
        QTest::newRow("2⁶³, past 62 bits") << 2 << qint64(63) << qint64(1) << "";
        QTest::newRow("2⁶²") << 2 << qint64(62) << qint64(1) << "4\u202F611\u202F686\u202F018\u202F427\u202F387\u202F904";
    }

    void powers()
    {
        QFETCH(int, base);
        QFETCH(qint64, num);
        QFETCH(qint64, den);
        QFETCH(QString, power);
        const auto found = plot::exact::exactPower(base, plot::exact::Rational(num, den));
        QCOMPARE(found ? QString::fromStdString(plot::exact::text(*found)) : QString(), power);
    }

    // The inverse of a surd, by its conjugate: 1/(1 + √2) = √2 − 1.
    void inverse()
    {
        using plot::exact::Rational;
        using plot::exact::Surd;
        // Multiplying by 1 − √2 gives (1 − √2)/(1 − 2); the negative denominator turns both signs.
        QCOMPARE(QString::fromStdString(plot::exact::text(plot::exact::inverse(Surd::make(1, 1, 2)))),
                 QString("−1 + √2"));
        QCOMPARE(QString::fromStdString(plot::exact::text(plot::exact::inverse(Surd::make(0, Rational(1, 2), 3)))),
                 QString("2√3/3"));
        // The radicand 5 is not zero, but 0 + 0·√5 is, so there is no inverse.
        QVERIFY_THROWS_EXCEPTION(std::domain_error, plot::exact::inverse(Surd::make(0, 0, 5)));
    }
};

// Makes a main() without an application object, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestExact)
#include "tst_exact.moc"
