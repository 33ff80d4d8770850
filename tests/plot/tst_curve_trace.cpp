// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plot's trace: which earlier curves it keeps, their tints, and their
// pixels under the axes and the current curve on a small plot worked by
// hand, on the bitmap and drawn again at twice the resolution.

#include "fresh_plot.h"
#include "plot/curve_trace.h"
#include "surface/plot_at_ratio.h"
#include "surface/qimage_surface.h"

#include <QTest>

#include <string>
#include <vector>

using plot::Coefficients;
using plot::Family;

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);

QRgb rgbOf(plot::Color color)
{
    return qRgb(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
}

std::vector<std::string> textsOf(const Coefficients& k)
{
    std::vector<std::string> texts;
    for (const int value : k)
        texts.push_back(std::to_string(value));
    return texts;
}

// The straight lines y = 0·x + b on a 40 × 40 plot at 10 pixels a unit:
// the origin at (20; 20), y = 1 along row 10, y = 0 along row 20 (the x
// axis, columns 10 to 29), y = −1 along row 30. The x axis's ticks stand
// at columns 0, 10, 20 and 30.
const QSize kSize(40, 40);
constexpr int kScale = 10;

QImage tracedBitmap(const Coefficients& current, const std::vector<Coefficients>& earlier)
{
    plot::QImageSurface surface(kSize);
    plot::PlotState state;
    plot::drawAxes(state, surface, kSize.width(), kSize.height(), std::to_string(kScale));
    const std::vector<std::string> texts = textsOf(current);
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    plot::traceCurve(state, surface, plot::functionPanel(Family::StraightLine), views);
    plot::drawTrace(surface, {Family::StraightLine, kSize.width(), kSize.height(), kScale, current, earlier});
    return surface.image().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestCurveTrace : public QObject {
    Q_OBJECT

private slots:
    // Each function once, aged by when it was last the current curve.
    void keepsEachEarlierCurveOnce()
    {
        plot::CurveTrace trace;
        trace.drawn({1, 0});
        QVERIFY(trace.earlier().empty());
        trace.drawn({1, 0});  // a redraw that changed nothing (the scale, the marks)
        QVERIFY(trace.earlier().empty());
        trace.drawn({2, 0});
        trace.drawn({3, 0});
        QCOMPARE(trace.earlier(), (std::vector<Coefficients>{{1, 0}, {2, 0}}));
        // Back to 2: it is the current curve again, and 3 the newest earlier.
        trace.drawn({2, 0});
        QCOMPARE(trace.earlier(), (std::vector<Coefficients>{{1, 0}, {3, 0}}));
        trace.drawn({1, 0});
        QCOMPARE(trace.earlier(), (std::vector<Coefficients>{{3, 0}, {2, 0}}));
        trace.clear();
        QVERIFY(trace.earlier().empty());
        trace.drawn({5, 0});  // compared with the curve drawn before the clear
        QCOMPARE(trace.earlier(), (std::vector<Coefficients>{{1, 0}}));
    }

    // 64 at most: the oldest leave first.
    void keepsTheLast64()
    {
        plot::CurveTrace trace;
        for (int b = 0; b <= 70; ++b)
            trace.drawn({1, b});
        QCOMPARE(trace.earlier().size(), std::size_t(64));
        QCOMPARE(trace.earlier().front(), (Coefficients{1, 6}));
        QCOMPARE(trace.earlier().back(), (Coefficients{1, 69}));
    }

    // Red mixed towards white: green and blue 128 for the newest, 230 for
    // the oldest of five or more, a quarter of the 102 between per step
    // while there are fewer.
    void tints_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("light");
        QTest::newRow("one") << 0 << 1 << 128;
        QTest::newRow("newest of two") << 0 << 2 << 128;
        QTest::newRow("older of two") << 1 << 2 << 153;  // 128 + 25,5, cut
        QTest::newRow("oldest of three") << 2 << 3 << 179;
        QTest::newRow("oldest of five") << 4 << 5 << 230;
        QTest::newRow("middle of eleven") << 5 << 11 << 179;
        QTest::newRow("second of 64") << 1 << 64 << 129;  // 128 + 102/63
        QTest::newRow("oldest of 64") << 63 << 64 << 230;
    }

    void tints()
    {
        QFETCH(int, age);
        QFETCH(int, count);
        QFETCH(int, light);
        QCOMPARE(rgbOf(plot::traceTint(std::size_t(age), std::size_t(count))), qRgb(255, light, light));
    }

    // y = 1 now, after y = −1 and then y = 0: the newest earlier line in the
    // darker tint, the older one paler, both under the axes and their ticks,
    // and the plot as it was everywhere else.
    void twoStepsOnASmallPlot()
    {
        const QRgb newest = qRgb(255, 128, 128), older = qRgb(255, 153, 153);
        const QImage bitmap = tracedBitmap({0, 1}, {{0, -1}, {0, 0}});
        QCOMPARE(bitmap.pixel(3, 10), kRed);
        QCOMPARE(bitmap.pixel(3, 20), newest);
        QCOMPARE(bitmap.pixel(35, 20), newest);
        QCOMPARE(bitmap.pixel(3, 30), older);
        QCOMPARE(bitmap.pixel(15, 20), kBlack);  // the x axis over y = 0
        QCOMPARE(bitmap.pixel(10, 30), older);   // past the tick's end
        QCOMPARE(bitmap.pixel(20, 30), kBlack);  // the y axis's tick at −1 over y = −1
        QCOMPARE(bitmap.pixel(20, 10), kRed);    // the current line over the y axis
        for (const int row : {0, 7, 13, 17, 23, 27, 33, 39})
            QCOMPARE(bitmap.pixel(3, row), kWhite);

        // Every pixel: the plot's own where it is not white, else the
        // newest earlier line that runs there, in its tint.
        const QImage now = freshPlot(Family::StraightLine, kSize, "10", {"0", "1"});
        const QImage zero = freshPlot(Family::StraightLine, kSize, "10", {"0", "0"});
        const QImage minusOne = freshPlot(Family::StraightLine, kSize, "10", {"0", "-1"});
        for (int y = 0; y < kSize.height(); ++y)
            for (int x = 0; x < kSize.width(); ++x) {
                QRgb want = now.pixel(x, y);
                if (want == kWhite)
                    want = zero.pixel(x, y) == kRed ? newest : minusOne.pixel(x, y) == kRed ? older : kWhite;
                QVERIFY2(bitmap.pixel(x, y) == want, qPrintable(QStringLiteral("pixel (%1; %2)").arg(x).arg(y)));
            }
    }

    // Without earlier curves nothing is drawn.
    void noTraceNoChange()
    {
        QCOMPARE(tracedBitmap({0, 1}, {}), freshPlot(Family::StraightLine, kSize, "10", {"0", "1"}));
    }

    // Drawn again from its values: at 1 the same bitmap; at 2 the tinted
    // lines' middles in their tints, the current line red, its ground white.
    void drawnAgainAtARatio()
    {
        plot::PlotTexts texts{Family::StraightLine, kSize, "10", {"0", "1"}};
        texts.trace = {{0, -1}, {0, 0}};
        QCOMPARE(plot::drawPlotAtRatio(texts, 1), tracedBitmap({0, 1}, {{0, -1}, {0, 0}}));
        const QImage fine = plot::drawPlotAtRatio(texts, 2);
        QCOMPARE(fine.size(), 2 * kSize);
        // A line through plot row r is 4 device pixels wide about device row 2r.
        QCOMPARE(fine.pixel(7, 2 * 20 - 1), qRgb(255, 128, 128));
        QCOMPARE(fine.pixel(7, 2 * 30), qRgb(255, 153, 153));
        QCOMPARE(fine.pixel(7, 2 * 10), kRed);
        QCOMPARE(fine.pixel(7, 2 * 15), kWhite);
    }
};

QTEST_APPLESS_MAIN(TestCurveTrace)

#include "tst_curve_trace.moc"
