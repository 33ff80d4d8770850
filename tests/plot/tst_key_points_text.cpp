// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The key points' texts for settings worked out by hand: reduced
// fractions, simplified radicals, the fall-backs of a = 0, b = 0, the
// exponential's zeros that are exact powers, and the decimals where no
// closed form exists.
#include "plot/key_points.h"

#include <QtTest>

#include <algorithm>

using plot::Family;

// Checks the Russian texts that plot::keyPoints builds from a curve family and its integer
// coefficients. A table of settings feeds a slot that compares the title, looks for the expected
// lines and checks how the summary begins. Another slot pins whole summaries, point names, guides
// and asymptotes, and a sweep over small coefficients holds the lines to a punctuation rule. The
// slots share no state: each builds its own results. Declaring Family as a metatype lets it travel
// through QTest's data columns.
Q_DECLARE_METATYPE(plot::Family)

class TestKeyPointsText : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before texts() and then runs texts() once for each row. A row names only
    // the lines it is about, so further lines from the engine do not fail it.
    void texts_data()
    {
        // The order of the columns must match the order in which the row helper streams its
        // values, and the names must match the QFETCH calls in texts().
        QTest::addColumn<Family>("family");
        QTest::addColumn<QList<int>>("coefficients");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");  // each among the window's lines

        // Coefficients are given from a on, in the order of the formula: {1, -2, -2} is x² − 2x −
        // 2. The title arrives as UTF-8 bytes and is decoded here; the lines are already QStrings.
        const auto row = [](const char* name, Family f, QList<int> k, const char* title, QStringList lines) {
            QTest::newRow(name) << f << k << QString::fromUtf8(title) << lines;
        };
        // D = 4 + 8 = 12: x = (2 ± 2√3)/2 = 1 ± √3, that is −0,73 and 2,73.
        row("parabola, radical", Family::Parabola, {1, -2, -2}, "Парабола y = x² − 2x − 2",
            {"Вершина: (1; −3)", "Дискриминант: D = b² − 4ac = 12 > 0", "Нули функции: x₁ = 1 − √3 ≈ −0,73; x₂ = 1 + √3 ≈ 2,73"});
        // x = (−1 ± √5)/(−2); vertex 1/2, 1 + 1/4.
        row("parabola, radical over 2", Family::Parabola, {-1, 1, 1}, "Парабола y = −x² + x + 1",
            {"Ветви направлены вниз (a = −1 < 0)", "Вершина: (1/2; 5/4)", "Ось симметрии: x = 1/2",
             "Дискриминант: D = b² − 4ac = 5 > 0", "Нули функции: x₁ = (1 − √5)/2 ≈ −0,62; x₂ = (1 + √5)/2 ≈ 1,62",
             "Область значений: (−∞; 5/4]", "Возрастает на (−∞; 1/2], убывает на [1/2; +∞)"});
        // D = 25: (−3 ± 5)/4; vertex −3/4, −2 − 9/8.
        row("parabola, fractions", Family::Parabola, {2, 3, -2}, "Парабола y = 2x² + 3x − 2",
            {"Вершина: (−3/4; −25/8)", "Дискриминант: D = b² − 4ac = 25 > 0", "Нули функции: x₁ = −2; x₂ = 1/2"});
        // (x + 1)²: the zero is the vertex, and a double one.
        row("parabola, one zero", Family::Parabola, {1, 2, 1}, "Парабола y = x² + 2x + 1",
            {"Дискриминант: D = b² − 4ac = 0", "Нуль функции: x = −1 (двукратный корень), вершина лежит на оси x"});
        // D = 0 − 4·2·3 = −24, so no zeros. The vertex lies at x = 0, y = 3, and a > 0 makes 3 the
        // least value, hence the closed end of the range.
        row("parabola, no zeros, b = 0", Family::Parabola, {2, 0, 3}, "Парабола y = 2x² + 3",
            {"Вершина: (0; 3)", "Дискриминант: D = b² − 4ac = −24 < 0", "Нулей нет", "Область значений: [3; +∞)"});
        // With a = 0 what remains is bx + c. The slope keeps the parabola's letter b, not the a of
        // a line, and the zero is −c/b = −1/2.
        row("parabola, a = 0", Family::Parabola, {0, 2, 1}, "Прямая y = 2x + 1",
            {"a = 0: функция не квадратичная, её график — прямая", "Угловой коэффициент: b = 2",
             "Функция возрастает (b = 2 > 0)", "Нуль функции: x = −1/2", "Пересечение с осью y: (0; 1)"});
        // The panel shows y = ax² + bx + c: what is constant here is b = 0.
        row("parabola, a = b = 0", Family::Parabola, {0, 0, 5}, "Прямая y = 5",
            {"a = 0: функция не квадратичная, её график — прямая", "b = 0: горизонтальная прямая y = 5, функция постоянна",
             "Область значений: {5}"});

        // The zero is 6/4, which must be reduced to 3/2.
        row("line, reduced zero", Family::StraightLine, {4, -6}, "Прямая y = 4x − 6",
            {"Угловой коэффициент: a = 4", "Функция возрастает (a = 4 > 0)", "Нуль функции: x = 3/2",
             "Область значений: (−∞; +∞)"});
        // The zero constant term disappears from the title, and the zero must read "0" with no
        // minus sign, though a is negative.
        row("line, falling", Family::StraightLine, {-2, 0}, "Прямая y = −2x",
            {"Угловой коэффициент: a = −2", "Функция убывает (a = −2 < 0)", "Нуль функции: x = 0"});
        // A constant other than 0 has no zeros, and its range is a single value, written as a set
        // in braces and not as an interval.
        row("line, a = 0", Family::StraightLine, {0, -3}, "Прямая y = −3",
            {"a = 0: горизонтальная прямая y = −3, функция постоянна", "Нулей нет", "Пересечение с осью y: (0; −3)",
             "Область значений: {−3}"});
        // The constant 0 turns the previous answer round: each x is a zero, and the opening line
        // has to name both coefficients to say why.
        row("line, the x axis", Family::StraightLine, {0, 0}, "Прямая y = 0",
            {"a = 0 и b = 0: прямая совпадает с осью x, функция постоянна", "Каждое x — нуль функции",
             "Пересечение с осью y: (0; 0)", "Область значений: {0}"});

        // y′ = 3x² − 1 = 0 at ±1/√3 = ±√3/3; y(√3/3) = √3/9 − √3/3 = −2√3/9.
        row("cubic, radical extrema", Family::Cubic, {1, 0, -1, 0}, "Кубическая функция y = x³ − x",
            {"Нули функции: x₁ = −1; x₂ = 0; x₃ = 1", "Производная: y′ = 3x² − 1",
             "Экстремумы (y′ = 0): максимум (−√3/3; 2√3/9); минимум (√3/3; −2√3/9)",
             "Точка перегиба: (0; 0) (x = −b/(3a))", "Область значений: (−∞; +∞)"});
        // No rational zero (±1 give −1 and 3): 2 cos 160°, 2 cos 80°, 2 cos 40°.
        row("cubic, irreducible", Family::Cubic, {1, 0, -3, 1}, "Кубическая функция y = x³ − 3x + 1",
            {"Нули функции: x₁ ≈ −1,88; x₂ ≈ 0,35; x₃ ≈ 1,53", "Экстремумы (y′ = 0): максимум (−1; 3); минимум (1; −1)"});
        // (x − 1)(x² − 2x − 1): the quadratic left after the rational zero, exactly.
        row("cubic, quadratic factor", Family::Cubic, {1, -3, 1, 1}, "Кубическая функция y = x³ − 3x² + x + 1",
            {"Нули функции: x₁ = 1 − √2 ≈ −0,41; x₂ = 1; x₃ = 1 + √2 ≈ 2,41"});
        // x(2x² − 1): zeros 0 and ±1/√2 = ±√2/2.
        row("cubic, zero and radicals", Family::Cubic, {2, 0, -1, 0}, "Кубическая функция y = 2x³ − x",
            {"Нули функции: x₁ = −√2/2 ≈ −0,71; x₂ = 0; x₃ = √2/2 ≈ 0,71"});
        // (x − 1)³: one zero, three times over, no extrema, inflection on the axis.
        row("cubic, triple zero", Family::Cubic, {1, -3, 3, -1}, "Кубическая функция y = x³ − 3x² + 3x − 1",
            {"Нуль функции: x = 1 (трёхкратный корень)",
             "Экстремумов нет: y′ не меняет знак (b² − 3ac = 0), функция возрастает на всей числовой прямой",
             "Точка перегиба: (1; 0) (x = −b/(3a))"});
        // (x + 1)²(x − 1): the tangent zero once, named double.
        row("cubic, double zero", Family::Cubic, {1, 1, -1, -1}, "Кубическая функция y = x³ + x² − x − 1",
            {"Нули функции: x₁ = −1 (двукратный корень); x₂ = 1"});
        // (x + 3)²(x − 2) = x³ + 4x² − 3x − 18: found as 2 first, then x² + 6x + 9
        // with D = 0, once written (−6 − √0)/2.
        row("cubic, double zero of the quadratic factor", Family::Cubic, {1, 4, -3, -18},
            "Кубическая функция y = x³ + 4x² − 3x − 18", {"Нули функции: x₁ = −3 (двукратный корень); x₂ = 2"});
        // 2x(2x − 1)² = 8x³ − 8x² + 2x: the double zero 1/2 after the zero 0.
        row("cubic, double zero 1/2", Family::Cubic, {8, -8, 2, 0}, "Кубическая функция y = 8x³ − 8x² + 2x",
            {"Нули функции: x₁ = 0; x₂ = 1/2 (двукратный корень)"});
        // x²(x − 3): the double zero 0 comes as two zero constant terms.
        row("cubic, double zero at 0", Family::Cubic, {1, -3, 0, 0}, "Кубическая функция y = x³ − 3x²",
            {"Нули функции: x₁ = 0 (двукратный корень); x₂ = 3"});
        // 1 + 1/3·... : inflection at −1/3, y = −1/27 + 1/9 − 1/3 + 1 = 20/27.
        row("cubic, inflection fraction", Family::Cubic, {1, 1, 1, 1}, "Кубическая функция y = x³ + x² + x + 1",
            {"Нуль функции: x = −1", "Точка перегиба: (−1/3; 20/27) (x = −b/(3a))"});
        // x³ = 2 gives x = 1,2599... The rational candidates ±1 and ±2 all fail (x = 1 gives 1, x
        // = 2 gives −6), so only the decimal is expected, without a root sign.
        row("cubic, cube root", Family::Cubic, {-1, 0, 0, 2}, "Кубическая функция y = −x³ + 2",
            {"Нуль функции: x ≈ 1,26"});
        // The parabola 2x² − 9x − 10 in the cubic's letters b, c, d:
        // D = c² − 4bd = 81 + 80 = 161, x = (9 ± √161)/4 = −0,922..., 5,422...
        row("cubic, a = 0", Family::Cubic, {0, 2, -9, -10}, "Парабола y = 2x² − 9x − 10",
            {"a = 0: функция не кубическая, её график — парабола", "Ветви направлены вверх (b = 2 > 0)",
             "Дискриминант: D = c² − 4bd = 161 > 0", "Нули функции: x₁ = (9 − √161)/4 ≈ −0,92; x₂ = (9 + √161)/4 ≈ 5,42"});
        // Two leading zeros leave cx + d, so the slope is now called c, and the zero is −d/c =
        // −1/2. The letters always follow the cubic's own formula.
        row("cubic, a = b = 0", Family::Cubic, {0, 0, 2, 1}, "Прямая y = 2x + 1",
            {"a = 0 и b = 0: функция не кубическая, её график — прямая", "Угловой коэффициент: c = 2",
             "Функция возрастает (c = 2 > 0)", "Нуль функции: x = −1/2"});
        // Both reasons are expected, one under the other: why the curve is not a cubic, and then
        // why the line is horizontal.
        row("cubic, a = b = c = 0", Family::Cubic, {0, 0, 0, 5}, "Прямая y = 5",
            {"a = 0 и b = 0: функция не кубическая, её график — прямая",
             "c = 0: горизонтальная прямая y = 5, функция постоянна", "Область значений: {5}"});
        // When the constant is 0 too, the reason names c and d, the last two letters of the cubic,
        // where the straight line's row names a and b.
        row("cubic, the zero function", Family::Cubic, {0, 0, 0, 0}, "Прямая y = 0",
            {"c = 0 и d = 0: прямая совпадает с осью x, функция постоянна", "Пересечение с осью y: (0; 0)",
             "Область значений: {0}"});

        // 4/x = 6 gives x = 4/6 = 2/3. As the centre is shifted down to (0; −6), the quadrants are
        // counted from the asymptotes and not from the axes.
        row("hyperbola", Family::Hyperbola, {4, -6}, "Гипербола y = 4/x − 6",
            {"Область определения: x ≠ 0", "Асимптоты: x = 0 и y = −6", "Нуль функции: x = 2/3",
             "Область значений: y ≠ −6",
             "Ветви лежат в I и III четвертях относительно асимптот; функция убывает на (−∞; 0) и на (0; +∞)"});
        // With b = 0 the asymptotes are the axes themselves, so the wording changes to coordinate
        // quadrants. The negative a moves the branches to II and IV and makes the function
        // increase on each side of 0.
        row("hyperbola, b = 0", Family::Hyperbola, {-2, 0}, "Гипербола y = −2/x",
            {"Нулей нет: −2/x ≠ 0", "Ветви лежат в II и IV координатных четвертях; функция возрастает на (−∞; 0) и на (0; +∞)"});
        // 0/x is 0 for x ≠ 0 but has no value at 0. The graph is therefore not the whole line y =
        // 3: the domain still leaves 0 out, and there is no crossing with the y axis.
        row("hyperbola, a = 0", Family::Hyperbola, {0, 3}, "Прямая y = 3 без точки x = 0",
            {"a = 0: график — прямая y = 3 без точки (0; 3), при x = 0 функция не определена",
             "Область определения: x ≠ 0", "Нулей нет", "Пересечения с осью y нет", "Область значений: {3}"});

        // The zero comes from 2ˣ = −b = 8 = 2³, and the heading shows that equation in
        // parentheses. The y-intercept is 2⁰ − 8 = −7.
        row("exponential, power", Family::Exponential, {2, -8}, "Показательная функция y = 2ˣ − 8",
            {"Область определения: (−∞; +∞)", "Асимптота: y = −8 (при x → −∞)", "Пересечение с осью y: (0; −7)",
             "Область значений: (−8; +∞)", "Нуль функции (2ˣ = 8): x = 3"});
        // 8 = 2³ and 4 = 2², so x = 2/3: the answer is exact though 4 is no whole power of 8.
        row("exponential, 8ˣ = 4", Family::Exponential, {8, -4}, "Показательная функция y = 8ˣ − 4",
            {"Нуль функции (8ˣ = 4): x = 2/3"});
        // 1 is the zeroth power of the base, so the answer is a plain 0 and not a logarithm of 1.
        row("exponential, 10ˣ = 1", Family::Exponential, {10, -1}, "Показательная функция y = 10ˣ − 1",
            {"Нуль функции (10ˣ = 1): x = 0"});
        // log₂ 3 = 1,5849..., log₃ 10 = 2,0959...
        row("exponential, log₂ 3", Family::Exponential, {2, -3}, "Показательная функция y = 2ˣ − 3",
            {"Нуль функции (2ˣ = 3): x = log₂ 3 ≈ 1,58"});
        // 10 lies between 3² = 9 and 3³ = 27 and shares no root with 3, so the logarithm stays.
        // The rounded value keeps its second decimal: 2,10 and not 2,1.
        row("exponential, log₃ 10", Family::Exponential, {3, -10}, "Показательная функция y = 3ˣ − 10",
            {"Нуль функции (3ˣ = 10): x = log₃ 10 ≈ 2,10"});
        // Base 10 is written as lg, without a subscript. lg 2 = 0,3010... rounds to 0,30, again
        // with the closing zero kept.
        row("exponential, lg 2", Family::Exponential, {10, -2}, "Показательная функция y = 10ˣ − 2",
            {"Нуль функции (10ˣ = 2): x = lg 2 ≈ 0,30"});
        // 5ˣ = 0 has no solution, so the line gives the reason in place of an equation.
        row("exponential, b = 0", Family::Exponential, {5, 0}, "Показательная функция y = 5ˣ",
            {"Асимптота: y = 0 (при x → −∞)", "Нулей нет: 5ˣ > 0, поэтому y > 0"});
        // 128 = 2⁷ and 2 = 2¹: 128^(1/7) = 2, past any small denominator.
        row("exponential, 128ˣ = 2", Family::Exponential, {128, -2}, "Показательная функция y = 128ˣ − 2",
            {"Нуль функции (128ˣ = 2): x = 1/7"});
        // 64 = 2⁶, 32 = 2⁵: log₆₄ 32 = 5/6.
        row("exponential, 64ˣ = 32", Family::Exponential, {64, -32}, "Показательная функция y = 64ˣ − 32",
            {"Нуль функции (64ˣ = 32): x = 5/6"});
        // With base 1 the equation 1ˣ = 3 has no logarithm to solve it. The function is the
        // constant 1 − 3 = −2, and the title keeps the original formula in parentheses.
        row("exponential, a = 1", Family::Exponential, {1, -3}, "Прямая y = −2 (y = 1ˣ − 3)",
            {"a = 1: 1ˣ = 1 при любом x, график — горизонтальная прямая y = −2", "Область определения: (−∞; +∞)",
             "Нулей нет", "Пересечение с осью y: (0; −2)", "Область значений: {−2}"});
        // 1 − 1 = 0 puts the constant on the x axis, where "Нулей нет" would be false.
        row("exponential, a = 1 on the axis", Family::Exponential, {1, -1}, "Прямая y = 0 (y = 1ˣ − 1)",
            {"Прямая совпадает с осью x: каждое x — нуль функции"});

        row("logarithm", Family::Logarithmic, {2, 1}, "Логарифмическая функция y = log₂ x + 1",
            {"Область определения: x > 0", "Асимптота: x = 0 (при x → 0 справа y → −∞)",
             "Проходит через точки (1; 1) и (2; 2)", "Нуль функции: x = 2⁻¹ = 1/2", "Область значений: (−∞; +∞)"});
        // Off the spinners' ranges: the engine's own answers.
        row("logarithm, base 1", Family::Logarithmic, {1, 2}, "Функция y = log₁ x + 2",
            {"Основание a = 1: логарифм определён только при a > 0 и a ≠ 1, особых точек нет"});
        // Base 0 gets no constant line as base 1 does: the title drops the family's adjective, and
        // one line states the condition that a breaks.
        row("exponential, base 0", Family::Exponential, {0, 2}, "Функция y = 0ˣ + 2",
            {"Основание a = 0: показательная функция определена только при a > 0, особых точек нет"});
        // 5000 passes the bound of 1000 on the absolute value. The title is then the bare formula,
        // without the word for a parabola, and its number is not grouped.
        row("too large", Family::Parabola, {1, 5000, 0}, "y = x² + 5000x",
            {"Коэффициенты по модулю больше 1000: особые точки не вычисляются"});
        // Ten digits grouped by thin no-break spaces (U+202F).
        row("logarithm, smallest zero", Family::Logarithmic, {10, 10}, "Логарифмическая функция y = lg x + 10",
            {"Проходит через точки (1; 10) и (10; 11)",
             "Нуль функции: x = 10⁻¹⁰ = 1/10\u202F000\u202F000\u202F000"});
        // Zeros a^(−b) past 64 bits: the power is the exact form, its
        // decimal short. 2⁶³ = 9,22·10¹⁸; 3⁴⁰ = 12 157 665 459 056 928 801,
        // 1/3⁴⁰ = 8,23·10⁻²⁰.
        row("logarithm, zero 2⁶³", Family::Logarithmic, {2, -63}, "Логарифмическая функция y = log₂ x − 63",
            {"Нуль функции: x = 2⁶³ ≈ 9,2·10¹⁸"});
        // 10¹⁹ is past the largest signed 64-bit integer, about 9,22·10¹⁸. The decimal keeps two
        // significant digits, hence 1,0 and not 1.
        row("logarithm, zero 10¹⁹", Family::Logarithmic, {10, -19}, "Логарифмическая функция y = lg x − 19",
            {"Нуль функции: x = 10¹⁹ ≈ 1,0·10¹⁹"});
        // A positive b gives a negative exponent, since x = a^(−b). The fraction 1/3⁴⁰ is not
        // written out, unlike the 1/10¹⁰ of an earlier row.
        row("logarithm, zero 3⁻⁴⁰", Family::Logarithmic, {3, 40}, "Логарифмическая функция y = log₃ x + 40",
            {"Нуль функции: x = 3⁻⁴⁰ ≈ 8,2·10⁻²⁰"});
        // a⁰ = 1 whatever the base, so the zero is written as 1 without a power, and it is also
        // the first of the two named points.
        row("logarithm, zero 1", Family::Logarithmic, {5, 0}, "Логарифмическая функция y = log₅ x",
            {"Проходит через точки (1; 0) и (5; 1)", "Нуль функции: x = 1"});
    }

    // Runs once for each row of texts_data(). A failed check returns from the slot, so a wrong
    // title hides the state of the lines for that row.
    void texts()
    {
        // QFETCH finds a column by the variable's name and needs the very type it was added with;
        // renaming or retyping one side alone breaks the run.
        QFETCH(Family, family);
        QFETCH(QList<int>, coefficients);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);

        const std::vector<int> k(coefficients.begin(), coefficients.end());
        const plot::KeyPoints points = plot::keyPoints(family, k);
        // The engine hands out UTF-8 in std::string. Comparing as QString makes a failure print
        // readable Cyrillic.
        QCOMPARE(QString::fromStdString(points.title), title);
        QStringList actual;
        // All lines are converted before the search so that a failure can show the whole list
        // beside the missing one.
        for (const auto& line : points.lines)
            actual << QString::fromStdString(line);
        // Order does not matter, but each line must match in full: "Нуль функции: x = 1" would not
        // be found in "Нуль функции: x = 1 (трёхкратный корень)".
        for (const QString& line : lines)
            QVERIFY2(actual.contains(line), qPrintable(line + "\n  not among:\n  " + actual.join("\n  ")));
        // Only the start of the summary is checked here; summaryAndNames() compares a few
        // summaries whole.
        QVERIFY(QString::fromStdString(points.summary).startsWith(title + ": "));
    }

    // The sentence for the whole plot, and the names the tooltip shows.
    void summaryAndNames()
    {
        // x² − 4 has its vertex at (0; −4), on the y axis, and zeros at ±2, so two of its features
        // share one point.
        const int k[] = {1, 0, -4};
        const auto p = plot::keyPoints(Family::Parabola, k);
        QCOMPARE(QString::fromStdString(p.summary),
                 QString("Парабола y = x² − 4: ветви вверх, вершина (0; −4), нули x₁ = −2; x₂ = 2, "
                         "пересекает ось y в точке (0; −4)"));
        QCOMPARE(p.points.size(), 3u);  // the vertex is the y-intercept
        // A point with two roles joins their names by a comma, the vertex first. The size check
        // above has to pass before the points are indexed.
        QCOMPARE(QString::fromStdString(p.points[0].name), QString("вершина (0; −4), пересечение с осью y (0; −4)"));
        QCOMPARE(QString::fromStdString(p.points[1].name), QString("нуль функции x = −2"));
        // Its axis of symmetry is a line to draw, not an asymptote.
        QVERIFY(p.asymptotes.empty());
        // Checked before guides[0] is read: a failure here leaves the slot at once.
        QCOMPARE(p.guides.size(), 1u);
        QVERIFY(p.guides[0].kind == plot::GuideKind::AxisOfSymmetry && p.guides[0].vertical && p.guides[0].at == 0);
        QCOMPARE(QString::fromStdString(p.guides[0].name), QString("ось симметрии x = 0"));

        // For 1/x + 1 the horizontal asymptote is y = 1, expected second in the list. These lines
        // belong to the asymptotes, so the guides stay empty.
        const int h[] = {1, 1};
        const auto hyperbola = plot::keyPoints(Family::Hyperbola, h);
        QCOMPARE(QString::fromStdString(hyperbola.asymptotes[1].name), QString("асимптота y = 1"));
        QVERIFY(hyperbola.guides.empty());

        // The constant hyperbola's hole is a point of its own kind.
        const int flat[] = {0, 3};
        const auto hole = plot::keyPoints(Family::Hyperbola, flat);
        // The hole is the only point: the constant 3 has no zeros, and the y axis is met only
        // where the function has no value.
        QCOMPARE(hole.points.size(), 1u);
        QVERIFY(hole.points[0].kind == plot::KeyPointKind::Hole && hole.points[0].x == 0 && hole.points[0].y == 3);
        QCOMPARE(QString::fromStdString(hole.points[0].name), QString("выколотая точка (0; 3)"));
        QVERIFY(hole.asymptotes.empty() && hole.guides.empty());

        // (x + 3)²(x − 2): the tooltip names the double zero, which is also the maximum.
        const int c[] = {1, 4, -3, -18};
        // y′ = 3x² + 8x − 3 = (x + 3)(3x − 1). With a > 0 the smaller root −3 is the maximum, and
        // y(−3) = 0, so the two names fall on one point.
        const auto cubic = plot::keyPoints(Family::Cubic, c);
        QCOMPARE(QString::fromStdString(cubic.points[0].name),
                 QString("максимум (−3; 0), нуль функции x = −3 (двукратный корень)"));

        const int l[] = {2, 1};
        QCOMPARE(QString::fromStdString(plot::keyPoints(Family::Logarithmic, l).summary),
                 QString("Логарифмическая функция y = log₂ x + 1: возрастает, асимптота x = 0, проходит через точки "
                         "(1; 1) и (2; 2), нуль x = 2⁻¹ = 1/2"));
    }

    // A line that names a quantity gives it after a colon, whatever the
    // family or the setting: the headings below are followed by ":" or by
    // a parenthesis and then ":". And numbers in a list are parted by
    // semicolons, never by a comma that a decimal comma would blur.
    void oneRuleForEveryLine()
    {
        // Lines that state a fact without a value, such as "Нулей нет" or "Пересечения с осью y
        // нет", begin with none of these and are passed over.
        const char* const headings[] = {"Вершина", "Ось симметрии", "Дискриминант", "Пересечение с осью y",
                                        "Область значений", "Область определения", "Нуль функции", "Нули функции",
                                        "Производная", "Точка перегиба", "Асимптота", "Асимптоты",
                                        "Угловой коэффициент", "Экстремумы"};
        // Counts the headings really met, so that the sweep cannot pass by matching nothing.
        int checked = 0;
        // Relies on the six families having the values 0 to 5. Each gets 7·9·5 = 315 settings,
        // 1890 in all, with the zero coefficients that lead to the fall-backs among them.
        for (int family = 0; family < 6; ++family)
            for (int a = -3; a <= 3; ++a)
                for (int b = -4; b <= 4; ++b)
                    for (int c = -2; c <= 2; ++c) {
                        // From family 4 on, a is moved from −3..3 to 2..8, values that are all
                        // valid as a base. The fourth coefficient b − c varies from −6 to 6
                        // without a loop of its own.
                        const int k[] = {a + (family >= 4 ? 5 : 0), b, c, b - c};
                        const auto points = plot::keyPoints(Family(family), k);
                        for (const std::string& line : points.lines) {
                            const QString text = QString::fromStdString(line);
                            for (const char* heading : headings) {
                                const QString h = QString::fromUtf8(heading);
                                // The space or colon after the heading keeps a longer word with
                                // the same beginning from counting as a match.
                                if (!text.startsWith(h + " ") && !text.startsWith(h + ":"))
                                    continue;
                                const QString rest = text.mid(h.size());
                                // Accepts "Вершина: (1; −3)" and "Нуль функции (2ˣ = 8): x = 3",
                                // but not a heading followed directly by its value.
                                const bool colon = rest.startsWith(":")
                                                   || (rest.startsWith(" (") && rest.contains("):"));
                                QVERIFY2(colon, qPrintable(text));
                                ++checked;
                            }
                            // x₂ and x₃ can only follow another zero, so a comma before either
                            // means a list parted the wrong way. This looks at each line, with a
                            // heading or without.
                            QVERIFY2(!text.contains(", x₂") && !text.contains(", x₃"), qPrintable(text));
                        }
                        // The summary lists the zeros as well, so it is held to the same
                        // semicolons.
                        QVERIFY(!QString::fromStdString(points.summary).contains(", x₂"));
                    }
        // A far lower bound than the sweep should reach; it fails if the headings here and the
        // engine's wording drift apart.
        QVERIFY(checked > 1000);
    }
};

// Runs the slots without an application object, as nothing here needs an event loop. The .moc file
// is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestKeyPointsText)
#include "tst_key_points_text.moc"
