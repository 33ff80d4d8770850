// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The key points' texts for settings worked out by hand: reduced
// fractions, simplified radicals, the fall-backs of a = 0, b = 0, the
// exponential's zeros that are exact powers, and the decimals where no
// closed form exists.
#include "plot/exact.h"
#include "plot/key_points.h"

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

using plot::Family;

Q_DECLARE_METATYPE(plot::Family)

class TestKeyPointsText : public QObject {
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QList<int>>("coefficients");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");  // each among the window's lines

        const auto row = [](const char* name, Family f, QList<int> k, const char* title, QStringList lines) {
            QTest::newRow(name) << f << k << QString::fromUtf8(title) << lines;
        };
        // D = 4 + 8 = 12: x = (2 ± 2√3)/2 = 1 ± √3, that is −0,73 and 2,73.
        row("parabola, radical", Family::Parabola, {1, -2, -2}, "Парабола y = x² − 2x − 2",
            {"Вершина (1; −3)", "Дискриминант D = b² − 4ac = 12 > 0: два нуля x₁ = 1 − √3 ≈ −0,73, x₂ = 1 + √3 ≈ 2,73"});
        // x = (−1 ± √5)/(−2); vertex 1/2, 1 + 1/4.
        row("parabola, radical over 2", Family::Parabola, {-1, 1, 1}, "Парабола y = −x² + x + 1",
            {"Ветви направлены вниз (a = −1 < 0)", "Вершина (1/2; 5/4)", "Ось симметрии x = 1/2",
             "Дискриминант D = b² − 4ac = 5 > 0: два нуля x₁ = (1 − √5)/2 ≈ −0,62, x₂ = (1 + √5)/2 ≈ 1,62",
             "Область значений (−∞; 5/4]", "Возрастает на (−∞; 1/2], убывает на [1/2; +∞)"});
        // D = 25: (−3 ± 5)/4; vertex −3/4, −2 − 9/8.
        row("parabola, fractions", Family::Parabola, {2, 3, -2}, "Парабола y = 2x² + 3x − 2",
            {"Вершина (−3/4; −25/8)", "Дискриминант D = b² − 4ac = 25 > 0: два нуля x₁ = −2, x₂ = 1/2"});
        row("parabola, one zero", Family::Parabola, {1, 2, 1}, "Парабола y = x² + 2x + 1",
            {"Дискриминант D = b² − 4ac = 0: один нуль x = −1, вершина лежит на оси x"});
        row("parabola, no zeros, b = 0", Family::Parabola, {2, 0, 3}, "Парабола y = 2x² + 3",
            {"Вершина (0; 3)", "Дискриминант D = b² − 4ac = −24 < 0: нулей нет", "Область значений [3; +∞)"});
        row("parabola, a = 0", Family::Parabola, {0, 2, 1}, "Прямая y = 2x + 1",
            {"a = 0: функция не квадратичная, её график — прямая", "Нуль функции: x = −1/2",
             "Пересечение с осью y (0; 1)"});

        row("line, reduced zero", Family::StraightLine, {4, -6}, "Прямая y = 4x − 6",
            {"Угловой коэффициент k = 4 > 0: функция возрастает", "Нуль функции: x = 3/2"});
        row("line, k = 0", Family::StraightLine, {0, -3}, "Прямая y = −3",
            {"k = 0: горизонтальная прямая y = −3, функция постоянна", "Нулей нет"});
        row("line, the x axis", Family::StraightLine, {0, 0}, "Прямая y = 0", {"Каждое x — нуль функции"});

        // y′ = 3x² − 1 = 0 at ±1/√3 = ±√3/3; y(√3/3) = √3/9 − √3/3 = −2√3/9.
        row("cubic, radical extrema", Family::Cubic, {1, 0, -1, 0}, "Кубическая функция y = x³ − x",
            {"Нули функции: x₁ = −1, x₂ = 0, x₃ = 1", "Экстремумы (y′ = 0): максимум (−√3/3; 2√3/9), минимум (√3/3; −2√3/9)",
             "Точка перегиба (0; 0) (x = −b/3a)"});
        // No rational zero (±1 give −1 and 3): 2 cos 160°, 2 cos 80°, 2 cos 40°.
        row("cubic, irreducible", Family::Cubic, {1, 0, -3, 1}, "Кубическая функция y = x³ − 3x + 1",
            {"Нули функции: x₁ ≈ −1,88, x₂ ≈ 0,35, x₃ ≈ 1,53", "Экстремумы (y′ = 0): максимум (−1; 3), минимум (1; −1)"});
        // (x − 1)(x² − 2x − 1): the quadratic left after the rational zero, exactly.
        row("cubic, quadratic factor", Family::Cubic, {1, -3, 1, 1}, "Кубическая функция y = x³ − 3x² + x + 1",
            {"Нули функции: x₁ = 1 − √2 ≈ −0,41, x₂ = 1, x₃ = 1 + √2 ≈ 2,41"});
        // x(2x² − 1): zeros 0 and ±1/√2 = ±√2/2.
        row("cubic, zero and radicals", Family::Cubic, {2, 0, -1, 0}, "Кубическая функция y = 2x³ − x",
            {"Нули функции: x₁ = −√2/2 ≈ −0,71, x₂ = 0, x₃ = √2/2 ≈ 0,71"});
        // (x − 1)³: one zero, no extrema, inflection on the axis.
        row("cubic, triple zero", Family::Cubic, {1, -3, 3, -1}, "Кубическая функция y = x³ − 3x² + 3x − 1",
            {"Нуль функции: x = 1",
             "Экстремумов нет: y′ не меняет знак (b² − 3ac = 0), функция возрастает на всей числовой прямой",
             "Точка перегиба (1; 0) (x = −b/3a)"});
        // (x + 1)²(x − 1): the tangent zero once.
        row("cubic, double zero", Family::Cubic, {1, 1, -1, -1}, "Кубическая функция y = x³ + x² − x − 1",
            {"Нули функции: x₁ = −1, x₂ = 1"});
        // 1 + 1/3·... : inflection at −1/3, y = −1/27 + 1/9 − 1/3 + 1 = 20/27.
        row("cubic, inflection fraction", Family::Cubic, {1, 1, 1, 1}, "Кубическая функция y = x³ + x² + x + 1",
            {"Нуль функции: x = −1", "Точка перегиба (−1/3; 20/27) (x = −b/3a)"});
        row("cubic, cube root", Family::Cubic, {-1, 0, 0, 2}, "Кубическая функция y = −x³ + 2",
            {"Нуль функции: x ≈ 1,26"});
        row("cubic, a = 0", Family::Cubic, {0, 1, 0, -4}, "Парабола y = x² − 4",
            {"a = 0: функция не кубическая, её график — парабола"});
        row("cubic, a = b = 0", Family::Cubic, {0, 0, 2, 1}, "Прямая y = 2x + 1",
            {"a = 0 и b = 0: функция не кубическая, её график — прямая", "Нуль функции: x = −1/2"});

        row("hyperbola", Family::Hyperbola, {4, -6}, "Гипербола y = 4/x − 6",
            {"Асимптоты: x = 0 и y = −6", "Нуль функции: x = 2/3", "Область значений: y ≠ −6",
             "Ветви лежат в I и III четвертях относительно асимптот; функция убывает на (−∞; 0) и на (0; +∞)"});
        row("hyperbola, b = 0", Family::Hyperbola, {-2, 0}, "Гипербола y = −2/x",
            {"Нулей нет: a/x ≠ 0", "Ветви лежат в II и IV координатных четвертях; функция возрастает на (−∞; 0) и на (0; +∞)"});
        row("hyperbola, a = 0", Family::Hyperbola, {0, 3}, "Прямая y = 3 без точки x = 0",
            {"a = 0: график — прямая y = 3 без точки (0; 3), при x = 0 функция не определена"});

        row("exponential, power", Family::Exponential, {2, -8}, "Показательная функция y = 2ˣ − 8",
            {"Асимптота y = −8 (при x → −∞)", "Пересечение с осью y (0; −7)", "Область значений (−8; +∞)",
             "Нуль функции (2ˣ = 8): x = 3"});
        row("exponential, 8ˣ = 4", Family::Exponential, {8, -4}, "Показательная функция y = 8ˣ − 4",
            {"Нуль функции (8ˣ = 4): x = 2/3"});
        row("exponential, 10ˣ = 1", Family::Exponential, {10, -1}, "Показательная функция y = 10ˣ − 1",
            {"Нуль функции (10ˣ = 1): x = 0"});
        // log₂ 3 = 1,5849..., log₃ 10 = 2,0959...
        row("exponential, log₂ 3", Family::Exponential, {2, -3}, "Показательная функция y = 2ˣ − 3",
            {"Нуль функции (2ˣ = 3): x = log₂ 3 ≈ 1,58"});
        row("exponential, log₃ 10", Family::Exponential, {3, -10}, "Показательная функция y = 3ˣ − 10",
            {"Нуль функции (3ˣ = 10): x = log₃ 10 ≈ 2,10"});
        row("exponential, lg 2", Family::Exponential, {10, -2}, "Показательная функция y = 10ˣ − 2",
            {"Нуль функции (10ˣ = 2): x = lg 2 ≈ 0,30"});
        row("exponential, b = 0", Family::Exponential, {5, 0}, "Показательная функция y = 5ˣ",
            {"Асимптота y = 0 (при x → −∞)", "Нулей нет: 5ˣ > 0, поэтому y > 0"});
        row("exponential, a = 1", Family::Exponential, {1, -3}, "Прямая y = −2 (y = 1ˣ − 3)",
            {"a = 1: 1ˣ = 1 при любом x, график — горизонтальная прямая y = −2", "Нулей нет"});
        row("exponential, a = 1 on the axis", Family::Exponential, {1, -1}, "Прямая y = 0 (y = 1ˣ − 1)",
            {"Прямая совпадает с осью x: каждое x — нуль функции"});

        row("logarithm", Family::Logarithmic, {2, 1}, "Логарифмическая функция y = log₂ x + 1",
            {"Асимптота x = 0 (при x → 0 справа y → −∞)", "Проходит через точки (1; 1) и (2; 2)",
             "Нуль функции: x = 2⁻¹ = 1/2"});
        // Off the spinners' ranges: the engine's own answers.
        row("logarithm, base 1", Family::Logarithmic, {1, 2}, "Функция y = log₁ x + 2",
            {"Основание a = 1: логарифм определён только при a > 0 и a ≠ 1, особых точек нет"});
        row("exponential, base 0", Family::Exponential, {0, 2}, "Функция y = 0ˣ + 2",
            {"Основание a = 0: показательная функция определена только при a > 0, особых точек нет"});
        row("too large", Family::Parabola, {1, 5000, 0}, "y = x² + 5000x",
            {"Коэффициенты по модулю больше 1000: особые точки не вычисляются"});
        row("logarithm, smallest zero", Family::Logarithmic, {10, 10}, "Логарифмическая функция y = log₁₀ x + 10",
            {"Проходит через точки (1; 10) и (10; 11)", "Нуль функции: x = 10⁻¹⁰ = 1/10\u202F000\u202F000\u202F000"});
    }

    void texts()
    {
        QFETCH(Family, family);
        QFETCH(QList<int>, coefficients);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);

        const std::vector<int> k(coefficients.begin(), coefficients.end());
        const plot::KeyPoints points = plot::keyPoints(family, k);
        QCOMPARE(QString::fromStdString(points.title), title);
        QStringList actual;
        for (const auto& line : points.lines)
            actual << QString::fromStdString(line);
        for (const QString& line : lines)
            QVERIFY2(actual.contains(line), qPrintable(line + "\n  not among:\n  " + actual.join("\n  ")));
        QVERIFY(QString::fromStdString(points.summary).startsWith(title + ": "));
    }

    // The sentence for the whole plot, and the names the tooltip shows.
    void summaryAndNames()
    {
        const int k[] = {1, 0, -4};
        const auto p = plot::keyPoints(Family::Parabola, k);
        QCOMPARE(QString::fromStdString(p.summary),
                 QString("Парабола y = x² − 4: ветви вверх, вершина (0; −4), нули x₁ = −2, x₂ = 2, "
                         "пересекает ось y в (0; −4)"));
        QCOMPARE(p.points.size(), 3u);  // the vertex is the y-intercept
        QCOMPARE(QString::fromStdString(p.points[0].name), QString("вершина (0; −4), пересечение с осью y (0; −4)"));
        QCOMPARE(QString::fromStdString(p.points[1].name), QString("нуль функции x = −2"));
        const int h[] = {1, 1};
        const auto hyperbola = plot::keyPoints(Family::Hyperbola, h);
        QCOMPARE(QString::fromStdString(hyperbola.asymptotes[1].name), QString("асимптота y = 1"));
    }

    void decimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("rounds up") << 1.586 << "1,59";
        QTest::newRow("the stored value") << 2.675 << "2,67";  // 2.675 is stored just below
        QTest::newRow("negative") << -0.7320508 << "−0,73";
        QTest::newRow("no minus zero") << -0.004 << "0,00";
        QTest::newRow("whole") << 12.0 << "12,00";
        QTest::newRow("carry") << 0.999 << "1,00";
        // Four digits stay whole; five and more are grouped by thin spaces.
        QTest::newRow("four digits") << 2700.5 << "2700,50";
        QTest::newRow("grouped") << -12345.678 << "−12\u202F345,68";
        QTest::newRow("millions") << 1234567.0 << "1\u202F234\u202F567,00";
        // No hundredths to speak of past 10¹⁵: two significant digits.
        QTest::newRow("short form") << 9.2233720368547758e18 << "9,2·10¹⁸";
        QTest::newRow("short form, carried") << -9.96e22 << "−1,0·10²³";
    }

    void decimals()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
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
        QTest::newRow("rounds to 0,01") << 0.005 << "≈ 0,01";
        QTest::newRow("zero") << 0.0 << "≈ 0,00";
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
        QVERIFY(doubleZero.isRational());
        QCOMPARE(QString::fromStdString(plot::exact::text(doubleZero)), QString("−3"));
        // (1 ± √12)/2 = 1/2 ± √3.
        QCOMPARE(QString::fromStdString(plot::exact::text(Surd::make(Rational(1, 2), Rational(1, 2), 12))),
                 QString("(1 + 2√3)/2"));
        QCOMPARE(QString::fromStdString(plot::exact::text(Rational(-27000, 7))), QString("−27\u202F000/7"));
        QCOMPARE(QString::fromStdString(plot::exact::integerText(std::numeric_limits<std::int64_t>::min())),
                 QString("−9\u202F223\u202F372\u202F036\u202F854\u202F775\u202F808"));
    }

    // Fractions past 64 bits are refused, not wrapped around.
    void overflowIsCaught()
    {
        using plot::exact::Rational;
        const Rational big(std::int64_t{1} << 62);
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, big * Rational(4));
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, big + big);
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, Rational(1, big.num()) + Rational(1, big.num() - 1));
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, Rational(std::numeric_limits<std::int64_t>::min()));
        QCOMPARE(big - big, Rational(0));
    }
};

QTEST_APPLESS_MAIN(TestKeyPointsText)
#include "tst_key_points_text.moc"
