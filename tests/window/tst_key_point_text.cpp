// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tooltip's naming of key points: what lies within 4 pixels of the
// pointer, placed in the panel's frame by hand here, and nothing from 5
// pixels on.

#include "window/plot_tooltip.h"

#include <QtTest>

using plot::Family;
using window::PlotValues;
using window::keyPointNamesNear;
using window::plotToolTip;

Q_DECLARE_METATYPE(Family)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

PlotValues values(Family family, int scale, std::vector<int> coefficients)
{
    const QSize size = family == Family::Logarithmic ? QSize(232, 225) : QSize(232, 232);
    return {family, size, scale, std::move(coefficients)};
}

}  // namespace

class TestKeyPointText : public QObject {
    Q_OBJECT

private slots:
    void namedWithinReach_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<int>("scale");
        QTest::addColumn<std::vector<int>>("coefficients");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QString>("names");
        const auto row = [](const char* name, Family f, int scale, std::vector<int> c, QPoint at, const char* names) {
            QTest::newRow(name) << f << scale << c << at << QString::fromUtf8(names);
        };
        // y = x² − 2x at scale 20, origin (116; 116): the vertex (1; −1) is
        // drawn at (136; 136), the zeros 0 and 2 at columns 116 and 156.
        const std::vector<int> parabola{1, -2, 0};
        const char* vertex = "вершина (1; −1)";
        row("vertex, on it", Family::Parabola, 20, parabola, {136, 136}, vertex);
        row("vertex, 4 px right", Family::Parabola, 20, parabola, {140, 136}, vertex);
        row("vertex, 4 px up", Family::Parabola, 20, parabola, {136, 132}, vertex);
        row("vertex, 3 and 2 px off", Family::Parabola, 20, parabola, {139, 138}, vertex);
        row("vertex, 5 px left", Family::Parabola, 20, parabola, {131, 136}, "");
        // Its axis of symmetry x = 1 runs down column 136.
        row("axis of symmetry, 4 px left", Family::Parabola, 20, parabola, {132, 40}, "ось симметрии x = 1");
        row("axis of symmetry, 5 px left", Family::Parabola, 20, parabola, {131, 40}, "");
        // Out of the vertex's reach, within its axis of symmetry's (below).
        row("vertex, 3 and 3 px off", Family::Parabola, 20, parabola, {139, 139}, "ось симметрии x = 1");
        row("zero at 2", Family::Parabola, 20, parabola, {157, 118}, "нуль функции x = 2");
        row("zero at 0, the intercept too", Family::Parabola, 20, parabola, {116, 116},
            "нуль функции x = 0, пересечение с осью y (0; 0)");
        // y = −x² + 4x at scale 1: the vertex (2; 4) at (118; 112), the
        // zeros 0 and 4 at (116; 116) and (120; 116), all within reach of
        // (118; 114) and (117; 115): the nearest is named.
        row("three in reach, vertex nearest", Family::Parabola, 1, {-1, 4, 0}, {118, 114}, "вершина (2; 4)");
        row("three in reach, zero nearest", Family::Parabola, 1, {-1, 4, 0}, {117, 115},
            "нуль функции x = 0, пересечение с осью y (0; 0)");
        // y = 1/x + 1: the asymptote y = 1 runs along row 96, x = 0 along column 116.
        const std::vector<int> hyperbola{1, 1};
        row("asymptote y, 3 px below", Family::Hyperbola, 20, hyperbola, {60, 99}, "асимптота y = 1");
        row("asymptote y, 5 px below", Family::Hyperbola, 20, hyperbola, {60, 101}, "");
        row("asymptote x, 4 px right", Family::Hyperbola, 20, hyperbola, {120, 200}, "асимптота x = 0");
        row("asymptote x, 5 px right", Family::Hyperbola, 20, hyperbola, {121, 200}, "");
        row("both asymptotes, nearer first", Family::Hyperbola, 20, hyperbola, {118, 97},
            "асимптота y = 1\nасимптота x = 0");
        row("hyperbola's zero", Family::Hyperbola, 20, hyperbola, {96, 114}, "нуль функции x = −1");
        // y = log₂ x + 1 on its 225-row plot, origin (116; 112): (1; 1) at
        // (136; 92), the zero 1/2 at (126; 112).
        row("logarithm, (1; 1)", Family::Logarithmic, 20, {2, 1}, {136, 92}, "точка (1; 1)");
        row("logarithm, zero", Family::Logarithmic, 20, {2, 1}, {126, 110}, "нуль функции x = 1/2");
        // y = 2ˣ − 8 at scale 10: zero 3 at (146; 116); the asymptote
        // y = −8 at row 196.
        row("exponential, zero", Family::Exponential, 10, {2, -8}, {146, 116}, "нуль функции x = 3");
        row("exponential, asymptote", Family::Exponential, 10, {2, -8}, {30, 192}, "асимптота y = −8");
        // y = 4x − 23 at scale 20: the zero 23/4 lies at column 231, the
        // last inside; y = 5x − 29 puts 29/5 at column 232, just outside.
        row("zero in the last column", Family::StraightLine, 20, {4, -23}, {229, 116}, "нуль функции x = 23/4");
        row("zero past the edge", Family::StraightLine, 20, {5, -29}, {231, 116}, "");
        row("scale 0", Family::Parabola, 0, parabola, {116, 116}, "");
    }

    void namedWithinReach()
    {
        QFETCH(Family, family);
        QFETCH(int, scale);
        QFETCH(std::vector<int>, coefficients);
        QFETCH(QPoint, pointer);
        QFETCH(QString, names);
        QCOMPARE(keyPointNamesNear(values(family, scale, coefficients), pointer), names);
    }

    // The names come first, the point read off after them, on lines of
    // their own; away from key points the tooltip is the point alone.
    void toolTipNamesThenReads()
    {
        const PlotValues parabola = values(Family::Parabola, 20, {1, -2, 0});
        QCOMPARE(plotToolTip(parabola, {138, 136}),
                 QStringLiteral("вершина (1; −1)\nx = 1,10; y = −1,00 — на кривой y(1,10) = −0,99"));
        QCOMPARE(plotToolTip(parabola, {60, 60}), QStringLiteral("x = −2,80; y = 2,80 — на кривой y(−2,80) = 13,44"));
    }

    // One sentence for the whole plot, which a screen reader reads as the
    // plot's description.
    void summaryOfThePlot()
    {
        const QString sentence = QStringLiteral("Парабола y = x² − 4: ветви вверх, вершина (0; −4), нули x₁ = −2; "
                                                "x₂ = 2, пересекает ось y в точке (0; −4)");
        QCOMPARE(QString::fromStdString(plot::keyPoints(Family::Parabola, std::vector<int>{1, 0, -4}).summary),
                 sentence);
    }
};

QTEST_GUILESS_MAIN(TestKeyPointText)
#include "tst_key_point_text.moc"
