// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts made from a plot's values: the formula as a teacher writes it,
// the file name a saved picture is offered, and the point read off under
// the pointer.

#include "plot/number_text.h"
#include "window/plot_texts.h"
#include "window/plot_tooltip.h"

#include <QtTest>

#include <limits>

using plot::Family;
using window::PlotValues;

// Checks the functions that turn a plot's numbers into text, without opening a window. Each test
// is a pair: a `_data` slot fills a table of inputs and expected text, and the slot of the same
// name runs once per row. Rows about a plot pass through `values()`, which builds the `PlotValues`
// given to the formula, file name and pointer texts; the number tests pass a plain double. The
// tests share no state, so their order is free. Registering `Family` and the coefficient vector as
// metatypes lets them travel through the table's columns as variants.
Q_DECLARE_METATYPE(Family)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// The origin is half of each side in whole pixels: 232 / 2 = 116 for both directions here.
const QSize kSquare(232, 232);
// The odd height makes the origin row 225 / 2 = 112, rounded down; the expected y values of the
// logarithm rows depend on it.
const QSize kLogarithmic(232, 225);

// Picks the image size from the family, so a row cannot pair a family with the wrong frame.
// Coefficients come in the order of the formula, highest term first: four for a cubic, three for a
// parabola, two for the others.
PlotValues values(Family family, int scale, std::vector<int> coefficients)
{
    return {family, family == Family::Logarithmic ? kLogarithmic : kSquare, scale, std::move(coefficients)};
}

}  // namespace

// Qt Test finds a table by name, so a test slot and its `_data` slot must be renamed together.
class TestPlotText : public QObject {
    Q_OBJECT

private slots:
    void formulaWrittenAsOnTheBoard_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<std::vector<int>>("coefficients");
        QTest::addColumn<QString>("formula");
        // Taking the coefficients as a typed parameter lets the rows below write plain braces,
        // which the stream operator could not accept.
        const auto row = [](const char* name, Family f, std::vector<int> c, const char* caption) {
            QTest::newRow(name) << f << c << QString::fromUtf8(caption);
        };
        row("cubic at start", Family::Cubic, {1, 1, 1, 1}, "y = x³ + x² + x + 1");
        // A leading minus sits tight against its term, while later ones become an operator with
        // spaces around it. A coefficient of −1 leaves only its sign before x.
        row("cubic, signs turned", Family::Cubic, {-1, -2, 3, -20}, "y = −x³ − 2x² + 3x − 20");
        row("cubic, gaps", Family::Cubic, {2, 0, 0, 0}, "y = 2x³");
        row("cubic, constant only", Family::Cubic, {0, 0, 0, -4}, "y = −4");
        // With every term dropped, a 0 still stands on the right-hand side.
        row("cubic, all zero", Family::Cubic, {0, 0, 0, 0}, "y = 0");
        row("straight line at start", Family::StraightLine, {2, 1}, "y = 2x + 1");
        row("straight line, minus one", Family::StraightLine, {-1, -1}, "y = −x − 1");
        row("parabola as in the example", Family::Parabola, {2, 1, 1}, "y = 2x² + x + 1");
        row("parabola, middle term missing", Family::Parabola, {-10, 0, 10}, "y = −10x² + 10");
        row("parabola, first term missing", Family::Parabola, {0, -3, 0}, "y = −3x");
        row("hyperbola at start", Family::Hyperbola, {1, 1}, "y = 1/x + 1");
        row("hyperbola, negative", Family::Hyperbola, {-7, -2}, "y = −7/x − 2");
        // A zero numerator drops the whole fraction, so the formula is written as the constant it
        // equals away from x = 0.
        row("hyperbola, a = 0", Family::Hyperbola, {0, 3}, "y = 3");
        row("exponential at start", Family::Exponential, {2, 1}, "y = 2ˣ + 1");
        // The 1 stays because it is a base here; only a coefficient of 1 is left out.
        row("exponential, base 1", Family::Exponential, {1, -1}, "y = 1ˣ − 1");
        row("exponential, b = 0", Family::Exponential, {10, 0}, "y = 10ˣ");
        row("logarithm at start", Family::Logarithmic, {2, 1}, "y = log₂ x + 1");
        row("logarithm, base 10: lg", Family::Logarithmic, {10, 7}, "y = lg x + 7");
    }

    void formulaWrittenAsOnTheBoard()
    {
        QFETCH(Family, family);
        QFETCH(std::vector<int>, coefficients);
        QFETCH(QString, formula);
        // The scale is fixed at 20, since no expected formula mentions it.
        QCOMPARE(window::formulaText(values(family, 20, coefficients)), formula);
    }

    void fileNamesAreAscii_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<int>("scale");
        QTest::addColumn<std::vector<int>>("coefficients");
        QTest::addColumn<QString>("name");
        QTest::newRow("parabola at start") << Family::Parabola << 20 << std::vector<int>{1, 1, 1}
                                           << "parabola_a1_b1_c1_h20.png";
        // Unlike the formula, a name keeps zero coefficients (b0) and writes negatives with the
        // ASCII hyphen, not the typographic minus.
        QTest::newRow("cubic, negatives") << Family::Cubic << 5 << std::vector<int>{-10, 0, 3, -20}
                                          << "cubic_a-10_b0_c3_d-20_h5.png";
        // Scale 0 has no readable coordinates but still gives an ordinary name, ending in h0.
        QTest::newRow("straight line, scale 0") << Family::StraightLine << 0 << std::vector<int>{2, -1}
                                                << "line_a2_b-1_h0.png";
        QTest::newRow("hyperbola") << Family::Hyperbola << 50 << std::vector<int>{1, 1} << "hyperbola_a1_b1_h50.png";
        QTest::newRow("exponential") << Family::Exponential << 100 << std::vector<int>{2, 1}
                                     << "exponential_a2_b1_h100.png";
        QTest::newRow("logarithm") << Family::Logarithmic << 20 << std::vector<int>{2, 1} << "logarithm_a2_b1_h20.png";
    }

    void fileNamesAreAscii()
    {
        QFETCH(Family, family);
        QFETCH(int, scale);
        QFETCH(std::vector<int>, coefficients);
        QFETCH(QString, name);
        // The panel's slug is the name up to its first value.
        const QByteArray slug = name.section(QLatin1Char('_'), 0, 0).toLatin1();
        QCOMPARE(window::defaultFileName(slug.constData(), values(family, scale, coefficients), QStringLiteral("png")),
                 name);
        const QString svg =
            window::defaultFileName(slug.constData(), values(family, scale, coefficients), QStringLiteral("svg"));
        // Cutting the last three characters removes "png" and keeps the dot, so the two names may
        // differ in nothing but the suffix.
        QCOMPARE(svg, name.chopped(3) + QStringLiteral("svg"));
        // The test for a letter or number also accepts Cyrillic and superscripts, so the limit of
        // 128 is what enforces ASCII.
        for (QChar c : svg)
            QVERIFY2((c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' || c == u'-' || c == u'.',
                     qPrintable(svg));
    }

    // The frame is the panel's own: the origin at the middle of its image
    // (116, 116; the logarithm's 116, 112), its scale in pixels per unit.
    // Expected values worked out by hand from the formulas.
    void pointUnderThePointer_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<int>("scale");
        QTest::addColumn<std::vector<int>>("coefficients");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, Family f, int scale, std::vector<int> c, QPoint p, const char* text) {
            QTest::newRow(name) << f << scale << c << p << QString::fromUtf8(text);
        };
        // x = (141 - 116) / 20 = 1.25, y = (116 - 54) / 20 = 3.1; 2·1.5625 + 1.25 + 1 = 5.375.
        row("parabola", Family::Parabola, 20, {2, 1, 1}, {141, 54}, "x = 1,25; y = 3,10 — на кривой y(1,25) = 5,38");
        // The pointer's y and the curve's y are separate readings: at the origin pixel the pointer
        // is at 0, while the curve passes through c = 1.
        row("parabola at the origin", Family::Parabola, 20, {1, 1, 1}, {116, 116},
            "x = 0,00; y = 0,00 — на кривой y(0,00) = 1,00");
        // x = -116/5 = -23.2; -3·(-12487.168) + (-23.2) + 1 = 37439.304.
        row("cubic, scale 5, left edge", Family::Cubic, 5, {-3, 0, 1, 1}, {0, 231},
            "x = −23,20; y = −23,00 — на кривой y(−23,20) = 37\u00A0439,30");
        // x = 0.05: -1·0.05 + 0 = -0.05; y = 0.
        row("straight line, negative small", Family::StraightLine, 100, {-1, 0}, {121, 116},
            "x = 0,05; y = 0,00 — на кривой y(0,05) = −0,05");
        // x = -0.004 rounds to zero and carries no sign; the value there,
        // -0.004, is too small for two decimals but not zero. (A scale
        // beyond the spinners' 5 to 50, where x has at most two decimals.)
        row("straight line, scale 1000", Family::StraightLine, 1000, {1, 0}, {112, 116},
            "x = 0,00; y = 0,00 — на кривой y(0,00) ≈ −4,0·10⁻³");
        // Dividing by this scale would have no meaning, so one message replaces both the
        // coordinates and the curve's value.
        row("straight line, scale 0", Family::StraightLine, 0, {2, 1}, {10, 10},
            "h = 0: единичного отрезка нет, координаты не определены");
        // 1/0.5 + 1 = 3; 1/(-0.05) + 1 = -19.
        row("hyperbola", Family::Hyperbola, 20, {1, 1}, {126, 100}, "x = 0,50; y = 0,80 — на кривой y(0,50) = 3,00");
        row("hyperbola near its pole", Family::Hyperbola, 20, {1, 1}, {115, 0},
            "x = −0,05; y = 5,80 — на кривой y(−0,05) = −19,00");
        // The pointer's own position is still given, y = (116 - 30) / 20 = 4.3; only the curve's
        // value gives way to the message.
        row("hyperbola at x = 0", Family::Hyperbola, 20, {1, 1}, {116, 30},
            "x = 0,00; y = 4,30 — при x = 0 функция не определена");
        // 2^2.5 + 1 = 6.656854...
        row("exponential", Family::Exponential, 20, {2, 1}, {166, 116}, "x = 2,50; y = 0,00 — на кривой y(2,50) = 6,66");
        row("exponential, base 1", Family::Exponential, 20, {1, -1}, {0, 0},
            "x = −5,80; y = 5,80 — на кривой y(−5,80) = 0,00");
        // log2(0.25) + 1 = -1; the logarithm's origin row is 112.
        row("logarithm left of 1", Family::Logarithmic, 20, {2, 1}, {121, 112},
            "x = 0,25; y = 0,00 — на кривой y(0,25) = −1,00");
        // Here y = (112 - 212) / 20 = -5, and lg 5 + 1 = 1.69897 rounds to 1.70.
        row("logarithm", Family::Logarithmic, 20, {10, 1}, {216, 212},
            "x = 5,00; y = −5,00 — на кривой y(5,00) = 1,70");
        // Column 116 is exactly x = 0, which already counts as outside the logarithm's domain.
        row("logarithm at x = 0", Family::Logarithmic, 20, {2, 1}, {116, 112},
            "x = 0,00; y = 0,00 — при x ≤ 0 логарифм не определён");
        row("logarithm left of 0", Family::Logarithmic, 5, {2, 1}, {0, 224},
            "x = −23,20; y = −22,40 — при x ≤ 0 логарифм не определён");
        // 10²³ + 1 at the top-right corner: 24 digits, of which a double
        // holds 16; two significant ones are shown.
        row("exponential, 10^23 + 1", Family::Exponential, 5, {10, 1}, {231, 0},
            "x = 23,00; y = 23,20 — на кривой y(23,00) ≈ 1,0·10²³");
        // 10^-23.2 = 6.3096e-24 and 2^-23.2 = 1.0378e-7 (50-digit decimal
        // arithmetic): tiny, yet not zero.
        row("exponential, tiny", Family::Exponential, 5, {10, 0}, {0, 116},
            "x = −23,20; y = 0,00 — на кривой y(−23,20) ≈ 6,3·10⁻²⁴");
        row("exponential, base 2, tiny", Family::Exponential, 5, {2, 0}, {0, 116},
            "x = −23,20; y = 0,00 — на кривой y(−23,20) ≈ 1,0·10⁻⁷");
        // 10^12.5 = 3 162 277 660 168.379...: fifteen digits, all shown;
        // 10^13 would need sixteen.
        row("exponential, fifteen digits", Family::Exponential, 2, {10, 0}, {141, 116},
            "x = 12,50; y = 0,00 — на кривой y(12,50) = 3\u00A0162\u00A0277\u00A0660\u00A0168,38");
        row("exponential, sixteen digits", Family::Exponential, 2, {10, 0}, {142, 116},
            "x = 13,00; y = 0,00 — на кривой y(13,00) ≈ 1,0·10¹³");
        // 10·0.1² − 0.1 and log₁₀ 0.1 + 1 are 0: the terms cancel, and what
        // rounding leaves of them is no value.
        row("parabola, terms cancel", Family::Parabola, 10, {10, -1, 0}, {117, 116},
            "x = 0,10; y = 0,00 — на кривой y(0,10) = 0,00");
        // x = (117 - 112 + 4 - 8) / 10 would be wrong to read here: the column origin stays 116,
        // so x = (117 - 116) / 10 = 0.1.
        row("logarithm, terms cancel", Family::Logarithmic, 10, {10, 1}, {117, 112},
            "x = 0,10; y = 0,00 — на кривой y(0,10) = 0,00");
    }

    void pointUnderThePointer()
    {
        QFETCH(Family, family);
        QFETCH(int, scale);
        QFETCH(std::vector<int>, coefficients);
        QFETCH(QPoint, pixel);
        QFETCH(QString, text);
        QCOMPARE(window::pointText(values(family, scale, coefficients), pixel), text);
    }

    void decimalsAsTheRussianLocaleWritesThem_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("comma, rounded") << 2.846 << "2,85";
        QTest::newRow("true minus") << -3.1 << "−3,10";
        // The sign is judged after rounding: -0.004 becomes 0.00 and loses its minus. `valueText`
        // treats so small a value differently, showing it in scientific form.
        QTest::newRow("no minus zero") << -0.004 << "0,00";
        // The double nearest to 0.005 lies slightly above it, so the value rounds away from zero.
        QTest::newRow("just below a cent") << -0.005 << "−0,01";
        QTest::newRow("thousands, grouped") << 1234567.0 << QString::fromUtf8("1\u00A0234\u00A0567,00");
    }

    void decimalsAsTheRussianLocaleWritesThem()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(window::decimalText(value), text);
    }

    // A value shows no more digits than it holds: at most fifteen
    // significant ones, else two in the short scientific form; a value
    // too small for two decimals is not shown as zero.
    void valuesNeverShowNoise_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, double value, const char* text) {
            QTest::newRow(name) << value << QString::fromUtf8(text);
        };
        row("ordinary", 2.846, "2,85");
        row("zero", 0.0, "0,00");
        row("negative zero", -0.0, "0,00");
        row("fifteen digits", 9999999999999.99, "9\u00A0999\u00A0999\u00A0999\u00A0999,99");
        // Digits are counted after rounding: this becomes 10000000000000.00, fourteen digits
        // before the comma and two after, one more than fifteen.
        row("rounds up to sixteen", 9999999999999.996, "≈ 1,0·10¹³");
        row("10^23 + 1", 1e23 + 1, "≈ 1,0·10²³");
        row("negative, large", -1e23, "≈ −1,0·10²³");
        // Rounding 9.96 to two significant digits gives 10, so the mantissa goes back to 1.0 and
        // the exponent rises from 22 to 23.
        row("mantissa carries", 9.96e22, "≈ 1,0·10²³");
        row("10^15", 1e15, "≈ 1,0·10¹⁵");
        row("17 digits", 123456789012345678.0, "≈ 1,2·10¹⁷");
        row("below a cent", 0.004, "≈ 4,0·10⁻³");
        row("tiny", 1.2345e-7, "≈ 1,2·10⁻⁷");
        row("negative tiny", -6.31e-24, "≈ −6,3·10⁻²⁴");
        // The literal is stored as the smallest subnormal, about 4.94e-324, hence 4.9 and not 5.0.
        row("smallest double", 5e-324, "≈ 4,9·10⁻³²⁴");
        row("largest double", 1.7976931348623157e308, "≈ 1,8·10³⁰⁸");
        row("infinity", std::numeric_limits<double>::infinity(), "∞");
        row("minus infinity", -std::numeric_limits<double>::infinity(), "−∞");
        // A dash stands for a value that is not a number, with no approximation sign before it.
        row("not a number", std::numeric_limits<double>::quiet_NaN(), "—");
    }

    void valuesNeverShowNoise()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        // `valueText` returns a `std::string`, which is read back as UTF-8 so that the minus,
        // superscripts and no-break spaces compare correctly.
        QCOMPARE(QString::fromStdString(plot::valueText(value, 2)), text);
    }
};

// This macro supplies `main` with a standard Qt application object, which is enough because no
// test here shows the program's window.
QTEST_MAIN(TestPlotText)
#include "tst_plot_text.moc"
