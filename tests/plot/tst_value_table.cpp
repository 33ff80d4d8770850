// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The value table: which x a plot's table lists at a scale, and y at
// settings worked out by hand in every family, exact where school algebra
// gives it, "≈" where it does not, "не определено" where the function is not.
#include "plot/value_table.h"

#include <QtTest>

#include <vector>

using plot::Family;

// Checks the table of x and y that plot::valueTable makes from a family, its coefficients, a scale
// and a width. Some slots fix which x are listed, others look up one row by the text of its x and
// compare the text of y, its exact flag and whether a number stands behind it. The last ones cover
// the tab-separated export and extreme integers. The tests get their tables through one helper
// with a common default width, so the scale alone decides the rows.
Q_DECLARE_METATYPE(plot::Family)

namespace {

// The scale is in pixels to a unit. The default width of 232 leaves 116 pixels on each side of 0,
// the number that the expected rows are worked out from.
plot::ValueTable tableOf(Family family, const QList<int>& k, int scale, int width = 232)
{
    const std::vector<int> coefficients(k.begin(), k.end());
    return plot::valueTable(family, coefficients, scale, width);
}

// Keeps the table's order, so comparing the result also checks that the rows run from left to
// right.
QStringList xsOf(const plot::ValueTable& table)
{
    QStringList xs;
    for (const plot::ValueRow& row : table.rows)
        xs << QString::fromStdString(row.xText);
    return xs;
}

}  // namespace

class TestValueTable : public QObject {
    Q_OBJECT

private slots:
    // From the left edge to the right one: 116 pixels each way.
    void rowsSpanThePlot_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QStringList>("xs");
        // 116/20 = 5,8: the whole units −5 to 5.
        QTest::newRow("scale 20") << 20 << QStringList{"−5", "−4", "−3", "−2", "−1", "0", "1", "2", "3", "4", "5"};
        // 116/39 = 2,97..., still whole units below 40 pixels.
        QTest::newRow("scale 39") << 39 << QStringList{"−2", "−1", "0", "1", "2"};
        // 116/40 = 2,9: halves from −2,5 to 2,5.
        QTest::newRow("scale 40") << 40
                                  << QStringList{"−2,5", "−2", "−1,5", "−1", "−0,5", "0", "0,5", "1", "1,5", "2", "2,5"};
        // 116/50 = 2,32.
        QTest::newRow("scale 50") << 50 << QStringList{"−2", "−1,5", "−1", "−0,5", "0", "0,5", "1", "1,5", "2"};
        // 116/58 = 2: the edge itself is a row.
        QTest::newRow("edge on a unit") << 58 << QStringList{"−2", "−1,5", "−1", "−0,5", "0", "0,5", "1", "1,5", "2"};
        // 116/100 = 1,16: the next half, 1,5, would lie beyond the edge.
        QTest::newRow("scale 100") << 100 << QStringList{"−1", "−0,5", "0", "0,5", "1"};
        // No unit has a width here, so the table is expected to be empty instead of dividing by 0.
        QTest::newRow("scale 0") << 0 << QStringList{};
    }

    // Uses the line y = x, so that each row can be checked against its own x without a second
    // list.
    void rowsSpanThePlot()
    {
        QFETCH(int, scale);
        QFETCH(QStringList, xs);
        const plot::ValueTable table = tableOf(Family::StraightLine, {1, 0}, scale);
        QCOMPARE(xsOf(table), xs);
        // Halves begin at 40 pixels to a unit. The step is also checked at scale 0, where it is 1
        // though there are no rows.
        QCOMPARE(double(table.step), scale >= 40 ? 0.5 : 1.0);
        // y = x: the value is x, and at a whole x the same text.
        for (const plot::ValueRow& row : table.rows) {
            // y is optional and is read directly here because a line has a value at every x.
            QCOMPARE(*row.y, row.x);
            // Halves are left out because the two columns write them differently: x as the decimal
            // 0,5 and y as the fraction 1/2.
            if (!row.xText.ends_with(",5"))
                QCOMPARE(row.yText, row.xText);
        }
    }

    void scaleFive()
    {
        // 116/5 = 23,2: 47 rows from −23 to 23.
        const QStringList xs = xsOf(tableOf(Family::Parabola, {1, 0, 0}, 5));
        // 23 on each side and 0 make 2·23 + 1 = 47; the count and both ends stand in for a long
        // list.
        QCOMPARE(xs.size(), 47);
        QCOMPARE(xs.first(), QString("−23"));
        QCOMPARE(xs.last(), QString("23"));
    }

    // Each row needs a scale whose table really lists its x: a half needs 40 or more, and 18 or 23
    // needs the wide view of scale 5.
    void values_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QList<int>>("k");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<bool>("exact");
        // exact is false both for a rounded value and for an undefined one, so those rows say so
        // and the rest use the default.
        const auto row = [](const char* name, Family f, QList<int> k, int scale, const char* x, const char* y,
                            bool exact = true) {
            QTest::newRow(name) << f << k << scale << QString::fromUtf8(x) << QString::fromUtf8(y) << exact;
        };
        // y = x² − 4.
        row("parabola at −5", Family::Parabola, {1, 0, -4}, 20, "−5", "21");
        row("parabola at 2", Family::Parabola, {1, 0, -4}, 20, "2", "0");
        // (1/2)² = 1/4; 2·(9/4) − 3/2 + 1 = 4.
        row("parabola at 0,5", Family::Parabola, {1, 0, 0}, 40, "0,5", "1/4");
        row("parabola at −1,5", Family::Parabola, {2, 1, 1}, 40, "−1,5", "4");
        // 1/8 − 1/2 = −3/8; −27/8 + 3/2 = −15/8.
        row("cubic at 0,5", Family::Cubic, {1, 0, -1, 0}, 50, "0,5", "−3/8");
        row("cubic at −1,5", Family::Cubic, {1, 0, -1, 0}, 50, "−1,5", "−15/8");
        // These coefficients are (x − 1)³, so the value is 2³ = 8.
        row("cubic at 3", Family::Cubic, {1, -3, 3, -1}, 20, "3", "8");
        row("line at −2,5", Family::StraightLine, {-1, 1}, 40, "−2,5", "7/2");
        row("line at 4", Family::StraightLine, {3, -2}, 20, "4", "10");
        // 2/3, 2/(−4) = −1/2; 1/x + 1 at 0,5 is 3, at −1,5 is 1/3, at 2,5 is 7/5.
        row("hyperbola 2/x at 3", Family::Hyperbola, {2, 0}, 20, "3", "2/3");
        row("hyperbola 2/x at −4", Family::Hyperbola, {2, 0}, 20, "−4", "−1/2");
        // An undefined x keeps its row in the table; only its value is missing.
        row("hyperbola at 0", Family::Hyperbola, {2, 0}, 20, "0", "не определено", false);
        row("hyperbola at 0,5", Family::Hyperbola, {1, 1}, 40, "0,5", "3");
        row("hyperbola at −1,5", Family::Hyperbola, {1, 1}, 40, "−1,5", "1/3");
        row("hyperbola at 2,5", Family::Hyperbola, {1, 1}, 40, "2,5", "7/5");
        // 0/x has no value at 0 either, so a = 0 does not fill the gap.
        row("hyperbola a = 0 at 0", Family::Hyperbola, {0, 3}, 20, "0", "не определено", false);
        row("hyperbola a = 0 at 1", Family::Hyperbola, {0, 3}, 20, "1", "3");
        // 2⁻³ = 1/8, 2⁻³ + 1 = 9/8, 2⁵ = 32, 2⁰ = 1.
        row("2ˣ at −3", Family::Exponential, {2, 0}, 20, "−3", "1/8");
        row("2ˣ + 1 at −3", Family::Exponential, {2, 1}, 20, "−3", "9/8");
        row("2ˣ at 5", Family::Exponential, {2, 0}, 20, "5", "32");
        row("2ˣ − 1 at 0", Family::Exponential, {2, -1}, 20, "0", "0");
        // 2^0,5 = √2; 2^−0,5 = 1/√2 = √2/2; 2^1,5 = 2√2; 4^0,5 = 2; 3^−1,5 = 1/(3√3) = √3/9.
        row("2ˣ at 0,5", Family::Exponential, {2, 0}, 40, "0,5", "√2");
        row("2ˣ + 1 at 0,5", Family::Exponential, {2, 1}, 40, "0,5", "1 + √2");
        row("2ˣ at −0,5", Family::Exponential, {2, 0}, 40, "−0,5", "√2/2");
        // 1 + √2/2 is brought to one denominator: (2 + √2)/2.
        row("2ˣ + 1 at −0,5", Family::Exponential, {2, 1}, 40, "−0,5", "(2 + √2)/2");
        row("2ˣ − 3 at 1,5", Family::Exponential, {2, -3}, 40, "1,5", "−3 + 2√2");
        // A base that is a perfect square leaves no radical at a half.
        row("4ˣ at 0,5", Family::Exponential, {4, 0}, 40, "0,5", "2");
        row("3ˣ at −1,5", Family::Exponential, {3, 0}, 50, "−1,5", "√3/9");
        row("1ˣ − 3", Family::Exponential, {1, -3}, 20, "4", "−2");
        // 10¹⁸ fits in 62 bits, grouped by thin spaces; 10²³ and 7²³ do not
        // and stay powers.
        row("10ˣ at 18", Family::Exponential, {10, 0}, 5, "18",
            "1\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000");
        row("10ˣ at 23", Family::Exponential, {10, 0}, 5, "23", "10²³");
        // The constant is written after the power, and the result still counts as exact because
        // nothing has been rounded.
        row("10ˣ − 10 at −23", Family::Exponential, {10, -10}, 5, "−23", "10⁻²³ − 10");
        row("7ˣ + 2 at 23", Family::Exponential, {7, 2}, 5, "23", "7²³ + 2");
        row("base 0", Family::Exponential, {0, 2}, 20, "1", "не определено", false);
        // log₂ 4 = 2, log₂ 1 = 0, log₂ 3 = 1,584..., log₂ 5 = 2,321...
        row("log₂ at 4", Family::Logarithmic, {2, 0}, 20, "4", "2");
        row("log₂ at 1", Family::Logarithmic, {2, 0}, 20, "1", "0");
        row("log₂ at 3", Family::Logarithmic, {2, 0}, 20, "3", "≈ 1,58", false);
        // The constant goes in before rounding: 2,321... + 1 = 3,32.
        row("log₂ + 1 at 5", Family::Logarithmic, {2, 1}, 20, "5", "≈ 3,32", false);
        row("log₂ at 0", Family::Logarithmic, {2, 0}, 20, "0", "не определено", false);
        row("log₂ at −1", Family::Logarithmic, {2, 0}, 20, "−1", "не определено", false);
        // log₂ 0,5 = −1; log₄ 2 = 1/2, log₄ 0,5 = −1/2, log₄ 1,5 = 0,292...
        row("log₂ + 1 at 0,5", Family::Logarithmic, {2, 1}, 40, "0,5", "0");
        row("log₄ at 2", Family::Logarithmic, {4, 0}, 50, "2", "1/2");
        row("log₄ at 0,5", Family::Logarithmic, {4, 0}, 50, "0,5", "−1/2");
        row("log₄ at 1,5", Family::Logarithmic, {4, 0}, 50, "1,5", "≈ 0,29", false);
        // log₃ 2 = 0,6309...; lg 20 = 1,301...; log₈ 4 = 2/3.
        row("log₃ at 2", Family::Logarithmic, {3, 0}, 20, "2", "≈ 0,63", false);
        row("lg at 10", Family::Logarithmic, {10, 0}, 5, "10", "1");
        row("lg at 20", Family::Logarithmic, {10, 0}, 5, "20", "≈ 1,30", false);
        // log₈ 4 = 2/3, as 8 = 2³ and 4 = 2²; adding 1 gives the single fraction 5/3.
        row("log₈ at 4", Family::Logarithmic, {8, 1}, 20, "4", "5/3");
        row("base 1", Family::Logarithmic, {1, 0}, 20, "2", "не определено", false);
    }

    // Finds the row by the text of its x, so the test does not depend on how many rows the scale
    // gives.
    void values()
    {
        QFETCH(Family, family);
        QFETCH(QList<int>, k);
        QFETCH(int, scale);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(bool, exact);
        const plot::ValueTable table = tableOf(family, k, scale);
        const plot::ValueRow* found = nullptr;
        for (const plot::ValueRow& row : table.rows)
            if (QString::fromStdString(row.xText) == x)
                found = &row;
        // Must come before found is read: it is still null if no x matched, and the message then
        // lists those there are.
        QVERIFY2(found, qPrintable(x + " not among " + xsOf(table).join(" ")));
        QCOMPARE(QString::fromStdString(found->yText), y);
        QCOMPARE(found->exact, exact);
        // A rounded value is not exact but still has a number; only the undefined text goes with
        // an empty y.
        QCOMPARE(found->y.has_value(), y != QString("не определено"));
    }

    // The numbers behind the texts, for whoever draws from the table.
    void numbers()
    {
        const plot::ValueTable table = tableOf(Family::Exponential, {2, 1}, 40);
        QCOMPARE(table.rows.front().x, -2.5L);
        // The first row is x = −2,5, and 2^−2,5 = 1/√32. The tolerance allows for the last digits
        // of long double arithmetic.
        QVERIFY(std::fabs(*table.rows.front().y - (1 / std::sqrt(32.0L) + 1)) < 1e-15L);
        const plot::ValueTable hyperbola = tableOf(Family::Hyperbola, {1, 0}, 20);
        // At scale 20 the rows run from −5 to 5, so index 5 is x = 0 and index 6 is x = 1.
        QVERIFY(!hyperbola.rows[5].y.has_value());
        QCOMPARE(*hyperbola.rows[6].y, 1.0L);
    }

    // A spreadsheet pastes the text as two columns; the cells are the texts
    // the table shows.
    void tabSeparated()
    {
        const plot::ValueTable table = tableOf(Family::Hyperbola, {1, 0}, 50);
        // Pins the header, the tab between the cells and the line break after the last row too.
        QCOMPARE(QString::fromStdString(plot::tabSeparated(table)),
                 QString("x\ty\n−2\t−1/2\n−1,5\t−2/3\n−1\t−1\n−0,5\t−2\n0\tне определено\n"
                         "0,5\t2\n1\t1\n1,5\t2/3\n2\t1/2\n"));
        const plot::ValueTable log = tableOf(Family::Logarithmic, {3, 0}, 50);
        QVERIFY(QString::fromStdString(plot::tabSeparated(log)).contains("\n2\t≈ 0,63\n"));
        // An empty table still exports its header line.
        QCOMPARE(plot::tabSeparated(tableOf(Family::Cubic, {1}, 0)), std::string("x\ty\n"));
    }

    // Integers far past the spinners give rows, never an exception.
    void anyIntegers()
    {
        // INT_MIN is the hard case: its absolute value does not fit in an int.
        const int wide[] = {INT_MIN, -1000, -7, -1, 0, 1, 2, 10, 1000, INT_MAX};
        for (int family = 0; family < 6; ++family)
            for (const int a : wide)
                for (const int b : wide) {
                    // Four coefficients are passed whatever the family. The number of rows depends
                    // on scale and width alone, so it stays 47 even where a base is invalid.
                    const plot::ValueTable table = tableOf(Family(family), {a, b, a, b}, 5);
                    QCOMPARE(table.rows.size(), 47u);
                    for (const plot::ValueRow& row : table.rows) {
                        // The texts write minus as U+2212, so an ASCII hyphen would betray a
                        // number printed without the table's own formatting.
                        QVERIFY(!row.yText.empty() && row.yText.find("nan") == std::string::npos
                                && row.yText.find("inf") == std::string::npos && row.yText.find('-') == std::string::npos);
                        // A missing y is allowed, as for x = 0 in a hyperbola; a y that is present
                        // must be finite.
                        QVERIFY(!row.y || std::isfinite(*row.y));
                    }
                }
    }
};

QTEST_APPLESS_MAIN(TestValueTable)
#include "tst_value_table.moc"
