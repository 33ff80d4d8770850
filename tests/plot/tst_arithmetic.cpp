// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/number_text.h"
#include "plot/pixel_mapping.h"

#include <QtTest>

#include <limits>

namespace {
// Checks the arithmetic between a typed number and a pixel: text is parsed, a value is multiplied
// by a scale and rounded to a whole offset, and the offset is added to or subtracted from an
// origin. Each step has its own table of rows. Results too large for their type are expected to
// stop at its limit, and unusable text to throw std::invalid_argument.
constexpr qint64 kInt64Max = std::numeric_limits<qint64>::max();
constexpr qint64 kInt64Min = std::numeric_limits<qint64>::min();
constexpr int kInt32Max = std::numeric_limits<int>::max();
constexpr int kInt32Min = std::numeric_limits<int>::min();
}  // namespace

class TestArithmetic : public QObject {
    Q_OBJECT

private slots:
    void roundScaled_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected");

        QTest::newRow("half to even, down") << 2 << 0.25 << qint64(0);
        QTest::newRow("half to even, up") << 2 << 0.75 << qint64(2);
        // The product 2.5 goes to the even 2; rounding halves away from zero would give 3.
        QTest::newRow("two and a half") << 2 << 1.25 << qint64(2);
        // The product -1.5 goes to -2, where adding a half and taking the floor would give -1.
        QTest::newRow("negative half") << 2 << -0.75 << qint64(-2);
        // The exact product lies just below 93.5, but multiplying in double precision rounds it to
        // 93.5, which would then go to 94. The row fails if the product loses those last bits.
        QTest::newRow("exact product just below a half") << 5 << 18.699999999999999 << qint64(93);
        QTest::newRow("largest that fits") << 1 << 0x1p62 << qint64(0x1p62);
        QTest::newRow("beyond the range, up") << 100 << 1e300 << kInt64Max;
        QTest::newRow("beyond the range, down") << 100 << -1e300 << kInt64Min;
        // 2^63 is one more than qint64 can hold, while -2^63 in the next row is exactly its
        // minimum.
        QTest::newRow("2^63 saturates") << 2 << 0x1p62 << kInt64Max;
        QTest::newRow("-2^63 fits") << 2 << -0x1p62 << kInt64Min;
        QTest::newRow("infinity") << 5 << std::numeric_limits<double>::infinity() << kInt64Max;
    }

    void roundScaled()
    {
        QFETCH(int, scale);
        QFETCH(double, value);
        QFETCH(qint64, expected);
        QCOMPARE(plot::roundScaled(scale, value), expected);
    }

    void pixelAt_data()
    {
        QTest::addColumn<int>("origin");
        QTest::addColumn<int>("direction");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("expected");

        QTest::newRow("column") << 116 << 1 << qint64(-116) << 0;
        // Rows grow downwards, so direction -1 subtracts the offset: 116 - (-4479) = 4595.
        QTest::newRow("row") << 116 << -1 << qint64(-4479) << 4595;
        QTest::newRow("last column that fits") << 116 << 1 << qint64(kInt32Max - 116) << kInt32Max;
        QTest::newRow("one past saturates") << 116 << 1 << qint64(kInt32Max - 115) << kInt32Max;
        // Negating this offset overflows even qint64, so the limit has to be applied without
        // computing the sum in 64 bits first.
        QTest::newRow("far below") << 116 << -1 << kInt64Min << kInt32Max;
        QTest::newRow("far above") << 116 << -1 << kInt64Max << kInt32Min;
        QTest::newRow("far left") << 116 << 1 << qint64(-5'000'000'000) << kInt32Min;
    }

    void pixelAt()
    {
        QFETCH(int, origin);
        QFETCH(int, direction);
        QFETCH(qint64, offset);
        QFETCH(int, expected);
        QCOMPARE(plot::pixelAt(origin, direction, offset), expected);
    }

    void parsesDecimalText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("positive") << "20" << 20;
        QTest::newRow("negative") << "-10" << -10;
        QTest::newRow("zero") << "0" << 0;
        // std::from_chars alone would refuse a leading plus.
        QTest::newRow("plus sign") << "+3" << 3;
    }

    void parsesDecimalText()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(plot::parseInteger(text.toStdString()), value);
        QCOMPARE(plot::parseReal(text.toStdString()), double(value));
    }

    void rejectsOtherText_data()
    {
        QTest::addColumn<QString>("text");
        // False marks text that is a valid real number and fails only as a 32-bit integer.
        QTest::addColumn<bool>("realToo");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("word") << "abc" << true;
        QTest::newRow("trailing junk") << "12a" << true;
        QTest::newRow("blank inside") << "1 2" << true;
        // The standard conversions to floating point accept "inf" and "nan", so these rows need an
        // explicit refusal.
        QTest::newRow("infinity") << "inf" << true;
        QTest::newRow("not a number") << "nan" << true;
        QTest::newRow("hexadecimal") << "0x10" << true;
        // Dropping the plus and parsing the rest would wrongly give -1.
        QTest::newRow("plus then minus") << "+-1" << true;
        QTest::newRow("fraction as integer") << "1.5" << false;
        // This is 2^31, one above the largest int; it must give std::invalid_argument too, not the
        // std::out_of_range that std::stoi throws.
        QTest::newRow("beyond 32 bits") << "2147483648" << false;
    }

    void rejectsOtherText()
    {
        QFETCH(QString, text);
        QFETCH(bool, realToo);
        const std::string s = text.toStdString();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, plot::parseInteger(s));
        if (realToo)
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, plot::parseReal(s));
        else
            QVERIFY(std::isfinite(plot::parseReal(s)));
    }
};

QTEST_APPLESS_MAIN(TestArithmetic)
#include "tst_arithmetic.moc"
