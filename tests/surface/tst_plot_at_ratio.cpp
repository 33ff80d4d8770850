// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plot drawn again at a device pixel ratio: at 1 the bitmap itself, above
// it crisp axes and ticks at the exact unit positions and a smooth curve of
// even width on the function's graph.

#include "crisp_axes.h"
#include "crisp_check.h"
#include "fresh_plot.h"
#include "surface/fine_image_surface.h"
#include "surface/plot_at_ratio.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using plot::Family;

Q_DECLARE_METATYPE(plot::Family)

namespace {

struct Case {
    const char* name;
    Family family;
    std::vector<int> coefficients;
    int height;
};

const Case kCases[] = {
    {"cubic", Family::Cubic, {1, 0, -3, 1}, 232},
    {"line", Family::StraightLine, {2, -1}, 232},
    {"parabola", Family::Parabola, {1, -2, -3}, 232},
    {"hyperbola", Family::Hyperbola, {1, 1}, 232},
    {"exponential", Family::Exponential, {2, -1}, 232},
    {"logarithm", Family::Logarithmic, {2, 1}, 225},
    {"steep exponential", Family::Exponential, {10, 0}, 232},
};

plot::PlotTexts textsOf(const Case& c, int scale)
{
    plot::PlotTexts texts{c.family, QSize(232, c.height), std::to_string(scale), {}};
    for (int k : c.coefficients)
        texts.coefficients.push_back(std::to_string(k));
    return texts;
}

}  // namespace

class TestPlotAtRatio : public QObject {
    Q_OBJECT

private slots:
    void crispAtRatio_data();
    void crispAtRatio();
    void bitmapAtRatioOne_data();
    void bitmapAtRatioOne();
    void scaleZeroHasAxesOnly();
    void farAwayEndsAreClipped();
};

void TestPlotAtRatio::crispAtRatio_data()
{
    QTest::addColumn<int>("caseIndex");
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("ratio");
    for (int i = 0; i < 6; ++i)
        for (int scale : {20, 21, 50})
            for (double ratio : {1.5, 2.0})
                QTest::addRow("%s h=%d ×%g", kCases[i].name, scale, ratio) << i << scale << ratio;
    // Scales where ticks crowd or spread, and the other common ratios.
    QTest::addRow("parabola h=5 ×1.5") << 2 << 5 << 1.5;
    QTest::addRow("cubic h=100 ×2") << 0 << 100 << 2.0;
    QTest::addRow("hyperbola h=7 ×1.25") << 3 << 7 << 1.25;
    QTest::addRow("line h=37 ×1.75") << 1 << 37 << 1.75;
    QTest::addRow("logarithm h=13 ×3") << 5 << 13 << 3.0;
    QTest::addRow("exponential h=33 ×1.25") << 4 << 33 << 1.25;
    // Vertices far beyond the picture: 10^23 units up at scale 5.
    QTest::addRow("steep exponential h=5 ×2") << 6 << 5 << 2.0;
}

void TestPlotAtRatio::crispAtRatio()
{
    QFETCH(int, caseIndex);
    QFETCH(int, scale);
    QFETCH(double, ratio);
    const Case& c = kCases[caseIndex];
    const QImage image = plot::drawPlotAtRatio(textsOf(c, scale), ratio);

    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.width(), int(std::ceil(232 * ratio - 1e-9)));
    QCOMPARE(image.height(), int(std::ceil(c.height * ratio - 1e-9)));

    const crisp::Frame frame{232, c.height, scale, ratio};
    const QStringList problems =
        crisp::plotProblems(image, frame, c.family, std::vector<double>(c.coefficients.begin(), c.coefficients.end()));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
}

void TestPlotAtRatio::bitmapAtRatioOne_data()
{
    QTest::addColumn<int>("caseIndex");
    QTest::addColumn<int>("scale");
    for (int i = 0; i < int(std::size(kCases)); ++i)
        for (int scale : {5, 20, 50})
            QTest::addRow("%s h=%d", kCases[i].name, scale) << i << scale;
}

void TestPlotAtRatio::bitmapAtRatioOne()
{
    QFETCH(int, caseIndex);
    QFETCH(int, scale);
    const Case& c = kCases[caseIndex];
    const plot::PlotTexts texts = textsOf(c, scale);
    const QImage image = plot::drawPlotAtRatio(texts, 1.0);
    QCOMPARE(image.devicePixelRatio(), 1.0);
    QCOMPARE(image, freshPlot(c.family, texts.size, texts.scale, texts.coefficients));
}

// At scale 0 there are no units: the axes alone, no ticks, no curve.
void TestPlotAtRatio::scaleZeroHasAxesOnly()
{
    const QImage image = plot::drawPlotAtRatio(textsOf(kCases[1], 0), 2.0);
    const crisp::Frame frame{232, 232, 0, 2.0};
    const auto xAxis = crisp::readAxis(image, frame, true);
    const auto yAxis = crisp::readAxis(image, frame, false);
    QVERIFY2(xAxis.problems.isEmpty() && yAxis.problems.isEmpty(),
             qPrintable((xAxis.problems + yAxis.problems).join("; ")));
    QCOMPARE(xAxis.ticks, 0);
    QCOMPARE(yAxis.ticks, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY(!crisp::touchedByCurve(image.pixel(x, y)));
}

// Lines whose ends lie anywhere in the 32-bit range, or beyond it for the
// fine ones, draw the part that crosses the picture and nothing else.
void TestPlotAtRatio::farAwayEndsAreClipped()
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    plot::FineImageSurface surface(QSize(10, 10), 2.0);
    surface.setPenWidth(1);
    surface.moveTo(kMin, 4);
    surface.lineTo(kMax, 4);  // plot row 4: device rows 8 and 9, every column
    surface.setPenColor(plot::kRed);
    surface.setPenWidth(2);
    surface.moveToFine(5, -1e300);
    surface.lineToFine(5, std::numeric_limits<double>::infinity());  // a column down the middle
    surface.moveToFine(std::numeric_limits<double>::quiet_NaN(), 0);
    surface.lineToFine(-1e20, -1e20);  // nowhere near
    const QImage image = surface.image();
    QCOMPARE(image.size(), QSize(20, 20));
    for (int x = 0; x < 20; ++x) {
        const bool inColumn = x >= 8 && x < 12;
        const QRgb column = inColumn ? qRgb(255, 0, 0) : qRgb(255, 255, 255);
        QCOMPARE(image.pixel(x, 0), column);
        QCOMPARE(image.pixel(x, 7), column);
        QCOMPARE(image.pixel(x, 8), inColumn ? column : qRgb(0, 0, 0));
        QCOMPARE(image.pixel(x, 9), inColumn ? column : qRgb(0, 0, 0));
        QCOMPARE(image.pixel(x, 10), column);
        QCOMPARE(image.pixel(x, 19), column);
    }
}

QTEST_MAIN(TestPlotAtRatio)
#include "tst_plot_at_ratio.moc"
