// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two functions on one plane, on the real window: "Сравнить с…" and its
// choice, the other panel's curve drawn under the plot's own in a colour
// that reads on white, the plot following the other panel live (also when
// two panels are compared with each other), "нет" giving back the plot as
// it was, and pictures of the plot carrying the second curve.

#include "comparison_driver.h"
#include "controls/contrast.h"
#include "window/crisp_plots.h"
#include "window/key_point_marks.h"
#include "window/picture_formats.h"
#include "window/picture_saving.h"
#include "window/plot_trace.h"
#include "window_fixture.h"

#include <QMenu>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <iterator>

using plot::Family;

namespace {

const QString kItem = QStringLiteral("Сравнить с…");

window::Panel& parabola() { return panelOf(Family::Parabola); }
window::Panel& line() { return panelOf(Family::StraightLine); }

// Relative luminance and contrast as WCAG 2 defines them, written here
// again so the colours are judged by a formula of the test's own.
double luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrastOnWhite(QRgb rgb) { return 1.05 / (luminance(rgb) + 0.05); }

}  // namespace

class TestComparison : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(showActiveForm1());
    }

    // Every test starts from plots compared with none.
    void cleanup()
    {
        while (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            QCoreApplication::processEvents();
        }
        for (window::Panel& panel : panelsOf(*Form1))
            if (panel.state.comparison.with)
                window::setComparison(panel, nullptr);
    }

    // An item of every plot's menu, after a separator, with its key;
    // the choice lists "нет" and the other five panels in the window's
    // order, by name and formula, the current choice checked.
    void theMenuOffersTheChoice()
    {
        QMenu* menu = openContextMenu(parabola().plot(), QPoint(40, 40));
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        const auto item = std::ranges::find_if(actions, [](const QAction* a) { return a->text() == kItem; });
        QVERIFY(item != actions.end() && item != actions.begin());
        QCOMPARE((*item)->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
        QVERIFY((*std::prev(item))->isSeparator());
        QVERIFY(chooseItem(*menu, kItem));
        auto* dialog = waitForModal<window::ComparisonDialog>(5000);
        QVERIFY(dialog);
        QStringList texts;
        for (const QRadioButton* option : dialog->findChildren<QRadioButton*>())
            texts << option->text();
        QCOMPARE(texts, (QStringList{QStringLiteral("нет"), QStringLiteral("Кубическая функция: y = x³ + x² + x + 1"),
                                     QStringLiteral("Функция прямой: y = 2x + 1"),
                                     QStringLiteral("Гипербола: y = 1/x + 1"),
                                     QStringLiteral("Показательная функция: y = 2ˣ + 1"),
                                     QStringLiteral("Логарифмическая функция: y = log₂ x + 1")}));
        QVERIFY(dialog->findChildren<QRadioButton*>().constFirst()->isChecked());
        dialog->reject();
    }

    // Chosen by the keys, the straight line's curve lies under the
    // parabola's red one in the line's colour; the line's own plot and the
    // others stay as they were. Escape in the choice changes nothing.
    void theOtherCurveIsDrawnUnder()
    {
        QVERIFY(compareByKeys(parabola(), &line()));
        QCOMPARE(parabola().state.comparison.with.data(), &line());
        const QImage shown = parabola().plot()->bitmap();
        QCOMPARE(shown, comparedPlot(parabola(), line()));
        QVERIFY(pixelsOf(shown, comparedRgb(line())) > 100);
        QCOMPARE(line().plot()->bitmap(), freshRedraw(line()));

        QVERIFY(compareByKeys(parabola(), &panelOf(Family::Hyperbola), true));
        QCOMPARE(parabola().state.comparison.with.data(), &line());
        QCOMPARE(parabola().plot()->bitmap(), shown);
    }

    // A step of the other panel's spinner or track bar redraws the plot
    // compared with it; "нет" gives back the plot as it is without, pixel
    // for pixel.
    void thePlotFollowsTheOtherPanel()
    {
        QVERIFY(compareByKeys(parabola(), &panelOf(Family::Cubic)));
        const window::Panel& cubic = panelOf(Family::Cubic);
        clickArrow(cubic.controls().spinners[3], controls::TUpDown::btPrev);  // d = 0
        QCOMPARE(parabola().plot()->bitmap(), comparedPlot(parabola(), cubic));
        QTest::keyClick(cubic.controls().trackBar, Qt::Key_Home);  // the cubic's scale, not the parabola's
        QCOMPARE(parabola().plot()->bitmap(), comparedPlot(parabola(), cubic));
        clickArrow(parabola().controls().spinners[2], controls::TUpDown::btNext);  // its own c = 2
        QCOMPARE(parabola().plot()->bitmap(), comparedPlot(parabola(), cubic));

        QVERIFY(compareByKeys(parabola(), nullptr));
        QVERIFY(!parabola().state.comparison.with);
        QCOMPARE(parabola().plot()->bitmap(), freshRedraw(parabola()));
        scribble(parabola());
        clickArrow(cubic.controls().spinners[3], controls::TUpDown::btNext);
        QVERIFY(scribbled(parabola()));  // no longer follows
        clickArrow(parabola().controls().spinners[2], controls::TUpDown::btPrev);
        for (int step = 5; step < 20; ++step)
            QTest::keyClick(cubic.controls().trackBar, Qt::Key_Right);
        QCOMPARE(cubic.controls().scaleBox->text(), QStringLiteral("20"));
    }

    // Two panels compared with each other: a step of either redraws both,
    // each showing the other's curve as it now is, and the redraw ends.
    void twoPanelsComparedWithEachOther()
    {
        QVERIFY(compareByKeys(parabola(), &line()));
        QVERIFY(compareByKeys(line(), &parabola()));
        clickArrow(line().controls().spinners[1], controls::TUpDown::btNext);
        QCOMPARE(parabola().plot()->bitmap(), comparedPlot(parabola(), line()));
        QCOMPARE(line().plot()->bitmap(), comparedPlot(line(), parabola()));
        clickArrow(parabola().controls().spinners[0], controls::TUpDown::btPrev);
        QCOMPARE(parabola().plot()->bitmap(), comparedPlot(parabola(), line()));
        QCOMPARE(line().plot()->bitmap(), comparedPlot(line(), parabola()));
        clickArrow(line().controls().spinners[1], controls::TUpDown::btPrev);
        clickArrow(parabola().controls().spinners[0], controls::TUpDown::btNext);
    }

    // A copy at the bitmap's size is the bitmap; the larger pictures and the
    // plot on a scaled screen draw the second curve too, under the red one.
    void picturesCarryTheSecondCurve()
    {
        QVERIFY(compareByKeys(parabola(), &line()));
        const window::PlotValues values = parabola().values();
        QCOMPARE(window::renderPlot(values, 1, window::plotLayersOf(parabola())), parabola().plot()->bitmap());
        window::setMarking(parabola(), true);
        QCOMPARE(window::renderPlot(values, 1, window::plotLayersOf(parabola())), parabola().plot()->bitmap());
        window::setMarking(parabola(), false);

        const auto twice = [] {
            QImage png;
            png.loadFromData(window::encodedPicture(window::takePlotPicture(parabola()),
                                                    window::pictureFormat("png2x")));
            return png.convertToFormat(QImage::Format_RGB32);
        };
        const QImage compared = twice();
        QCOMPARE(compared.size(), QSize(464, 464));
        QVERIFY(pixelsOf(compared, comparedRgb(line())) > 400);
        // y = x² + x + 1 crosses y = 2x + 1 at (1; 3), plot pixel (136; 56):
        // the red curve lies over the other there, wholly red at the four
        // device pixels nearest the point.
        for (const QPoint at : {QPoint(271, 111), QPoint(272, 111), QPoint(271, 112), QPoint(272, 112)})
            QCOMPARE(compared.pixel(at), kRed);
        QVERIFY(compareByKeys(parabola(), nullptr));
        QCOMPARE(pixelsOf(twice(), comparedRgb(line())), 0);
    }

    // With a trace left, the other curve lies over the pale earlier curves
    // and under the red one: y = 2x² + x + 1 (earlier) crosses y = 2x + 1 at
    // x = 0 and x = 1/2, yet every pixel the line shows without the trace
    // it shows with it, and the pictures drawn afresh layer them alike.
    void theOtherCurveLiesOverTheTrace()
    {
        QVERIFY(compareByKeys(parabola(), &line()));
        const QImage untraced = parabola().plot()->bitmap();
        const QRgb lineColour = comparedRgb(line());
        window::setTracing(parabola(), true);
        clickArrow(parabola().controls().spinners[0], controls::TUpDown::btNext);  // a = 2
        clickArrow(parabola().controls().spinners[0], controls::TUpDown::btPrev);  // a = 1, a = 2 earlier
        const QImage traced = parabola().plot()->bitmap();
        QVERIFY(traced != untraced);
        for (int y = 0; y < traced.height(); ++y)
            for (int x = 0; x < traced.width(); ++x)
                if (untraced.pixel(x, y) == lineColour && traced.pixel(x, y) != lineColour)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1; %2)").arg(x).arg(y)));
        const window::PlotLayers layers = window::plotLayersOf(parabola());
        QCOMPARE(layers.trace.size(), std::size_t(1));
        QCOMPARE(window::renderPlot(parabola().values(), 1, layers), traced);
        // At twice the size, round the crossing (1/2; 2) of the earlier curve
        // and the line, plot pixel (126; 76), the line keeps every pixel it
        // has without the trace.
        const QImage twice = window::renderPlot(parabola().values(), 2, layers).convertToFormat(QImage::Format_RGB32);
        const QImage twiceUntraced = window::renderPlot(parabola().values(), 2, window::PlotLayers{
                                                            std::nullopt, layers.compared, {}})
                                         .convertToFormat(QImage::Format_RGB32);
        int kept = 0;
        for (int y = 2 * 76 - 8; y <= 2 * 76 + 8; ++y)
            for (int x = 2 * 126 - 8; x <= 2 * 126 + 8; ++x)
                if (twiceUntraced.pixel(x, y) == lineColour) {
                    QCOMPARE(twice.pixel(x, y), lineColour);
                    ++kept;
                }
        QVERIFY(kept > 10);
        window::setTracing(parabola(), false);
    }

    // A colour that reads on white at 3:1 or more is kept; a lighter one
    // becomes the lightest shade of it (its channels scaled alike) that
    // does: the line's yellow, the parabola's green, the exponential's orange.
    void theColourReadsOnWhite_data()
    {
        QTest::addColumn<int>("panel");
        for (int p = 0; p < 6; ++p)
            QTest::newRow(panelsOf(*Form1)[p].slug()) << p;
    }

    void theColourReadsOnWhite()
    {
        QFETCH(int, panel);
        const QColor own = panelsOf(*Form1)[panel].controls().panel->color();
        const QRgb drawn = plot::toQRgb(window::comparedColor(own));
        QVERIFY2(contrastOnWhite(drawn) >= 3.0, qPrintable(QColor(drawn).name()));
        if (contrastOnWhite(own.rgb()) >= 3.0) {
            QCOMPARE(drawn, own.rgb());
            return;
        }
        // The same hue: each channel the panel's times one factor, to the
        // unit below; and the shade whose brightest channel is one unit
        // lighter no longer reads.
        const int top = std::max({own.red(), own.green(), own.blue()});
        const int drawnTop = std::max({qRed(drawn), qGreen(drawn), qBlue(drawn)});
        const double factor = double(drawnTop) / top;
        for (const auto& [mine, theirs] : {std::pair{own.red(), qRed(drawn)}, {own.green(), qGreen(drawn)},
                                           {own.blue(), qBlue(drawn)}})
            QVERIFY(std::abs(mine * factor - theirs) <= 1.0);
        const double lighter = double(drawnTop + 1) / top;
        const QRgb next = qRgb(int(own.red() * lighter), int(own.green() * lighter), int(own.blue() * lighter));
        QVERIFY(contrastOnWhite(next) < 3.0);
    }
};

int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestComparison test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_comparison.moc"
