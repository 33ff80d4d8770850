// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The trace on the real window: off at start and the plot as before; on,
// the earlier curves of the panel under the current one, paler with age;
// cleared, and turned off; and carried by the copies drawn afresh.

#include "menu_driver.h"
#include "panels.h"
#include "window/crisp_plots.h"
#include "window/picture_saving.h"
#include "window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

using plot::Family;

namespace {

const QString kTraceItem = QStringLiteral("Оставлять след");
const QString kClearItem = QStringLiteral("Стереть след");
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);

bool choose(const window::Panel& panel, const QString& item)
{
    QMenu* menu = openContextMenu(panel.plot(), QPoint(30, 30));
    return menu && chooseItem(*menu, item);
}

// The menu's check for the trace, as the pupil sees it.
bool traceChecked(const window::Panel& panel)
{
    QMenu* menu = openContextMenu(panel.plot(), QPoint(30, 30));
    if (!menu)
        return false;
    bool checked = false;
    for (const QAction* action : menu->actions())
        if (action->text() == kTraceItem)
            checked = action->isCheckable() && action->isChecked();
    menu->close();
    return checked;
}

void stepA(const window::Panel& panel, controls::TUpDown::Button button)
{
    clickArrow(panel.controls().spinners[0], button);
}

// The parabola y = a·x² + x + 1 drawn afresh for a.
QImage parabolaWith(int a)
{
    return freshPlot(Family::Parabola, QSize(232, 232), "20", {std::to_string(a), "1", "1"});
}

// The bitmap is the fresh plot of its values wherever that is not white;
// elsewhere the newest earlier curve that runs there, in its tint (given
// newest first), else white.
void verifyTrace(const window::Panel& panel, const std::vector<std::pair<QImage, QRgb>>& earlier)
{
    const QImage bitmap = panel.plot()->bitmap();
    const QImage fresh = freshRedraw(panel);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            QRgb want = fresh.pixel(x, y);
            for (auto curve = earlier.begin(); want == kWhite && curve != earlier.end(); ++curve)
                if (curve->first.pixel(x, y) == kRed)
                    want = curve->second;
            if (bitmap.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1; %2)").arg(x).arg(y)));
        }
}

int pixelsOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

}  // namespace

class TestPlotTrace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(showActiveForm1()); }

    void cleanup()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Off in every panel at start, and a step redraws the plot as before.
    void offAtStart()
    {
        for (const window::Panel& panel : panelsOf(*Form1)) {
            QVERIFY(!traceChecked(panel));
            QCOMPARE(panel.plot()->bitmap(), freshRedraw(panel));
        }
        const window::Panel& parabola = panelOf(Family::Parabola);
        stepA(parabola, controls::TUpDown::btNext);
        QCOMPARE(parabola.plot()->bitmap(), freshRedraw(parabola));
        stepA(parabola, controls::TUpDown::btPrev);
        QCOMPARE(parabola.plot()->bitmap(), freshRedraw(parabola));
    }

    // y = x² + x + 1, then a = 2 and a = 3: the two earlier parabolas under
    // the current one, a = 2 (the newest) at 128 of 255 in green and blue,
    // a = 1 paler at 153; the other panels as they were.
    void twoStepsLeaveATrace()
    {
        const window::Panel& parabola = panelOf(Family::Parabola);
        QVERIFY(choose(parabola, kTraceItem));
        QVERIFY(traceChecked(parabola));
        QCOMPARE(parabola.plot()->bitmap(), freshRedraw(parabola));  // nothing earlier yet
        stepA(parabola, controls::TUpDown::btNext);
        verifyTrace(parabola, {{parabolaWith(1), qRgb(255, 128, 128)}});
        stepA(parabola, controls::TUpDown::btNext);
        QCOMPARE(parabola.controls().coefficientBoxes[0]->text(), QStringLiteral("3"));
        verifyTrace(parabola, {{parabolaWith(2), qRgb(255, 128, 128)}, {parabolaWith(1), qRgb(255, 153, 153)}});
        const window::Panel& hyperbola = panelOf(Family::Hyperbola);
        QVERIFY(!traceChecked(hyperbola));
        QCOMPARE(hyperbola.plot()->bitmap(), freshRedraw(hyperbola));

        // A change of scale draws the same functions in the new frame.
        QTest::keyClick(parabola.controls().trackBar, Qt::Key_Right);
        QCOMPARE(parabola.controls().scaleBox->text(), QStringLiteral("21"));
        QVERIFY(pixelsOf(parabola.plot()->bitmap(), qRgb(255, 153, 153)) > 0);
        QTest::keyClick(parabola.controls().trackBar, Qt::Key_Left);
        verifyTrace(parabola, {{parabolaWith(2), qRgb(255, 128, 128)}, {parabolaWith(1), qRgb(255, 153, 153)}});
    }

    // What is taken of the plot has the trace: the exact bitmap, the plot
    // drawn again at 1 (the same bitmap) and at 2 (the tints there too).
    void copiesCarryIt()
    {
        const window::Panel& parabola = panelOf(Family::Parabola);
        const window::PlotPicture picture = window::takePlotPicture(parabola);
        QCOMPARE(picture.bitmap, parabola.plot()->bitmap());
        QCOMPARE(picture.trace, (std::vector<plot::Coefficients>{{1, 1, 1}, {2, 1, 1}}));
        QCOMPARE(window::renderPlot(picture.values, 1, false, picture.trace), picture.bitmap);
        QImage twice;
        QVERIFY(twice.loadFromData(window::encodedPicture(picture, window::pictureFormat("png2x")), "PNG"));
        QCOMPARE(twice.size(), QSize(464, 464));
        QVERIFY(pixelsOf(twice, qRgb(255, 128, 128)) > 100);
        QVERIFY(pixelsOf(twice, qRgb(255, 153, 153)) > 100);
        // y = x² + x + 1 passes (−2; 3), plot pixel (76; 56), far from the
        // current y = 3x² + x + 1: in its tint with the trace, white without.
        QCOMPARE(twice.pixel(2 * 76, 2 * 56), qRgb(255, 153, 153));
        QCOMPARE(window::renderPlot(picture.values, 2).pixel(2 * 76, 2 * 56), kWhite);
    }

    // "Стереть след" leaves the current curve alone; the next step starts a
    // new trace from it.
    void clearing()
    {
        const window::Panel& parabola = panelOf(Family::Parabola);
        QVERIFY(choose(parabola, kClearItem));
        QCOMPARE(parabola.plot()->bitmap(), freshRedraw(parabola));
        QVERIFY(traceChecked(parabola));
        stepA(parabola, controls::TUpDown::btPrev);
        verifyTrace(parabola, {{parabolaWith(3), qRgb(255, 128, 128)}});
    }

    // Turned off, the trace is gone and stays gone.
    void turningOff()
    {
        const window::Panel& parabola = panelOf(Family::Parabola);
        QVERIFY(choose(parabola, kTraceItem));
        QVERIFY(!traceChecked(parabola));
        QCOMPARE(parabola.plot()->bitmap(), freshRedraw(parabola));
        stepA(parabola, controls::TUpDown::btPrev);
        QCOMPARE(parabola.plot()->bitmap(), freshRedraw(parabola));
        QVERIFY(window::takePlotPicture(parabola).trace.empty());
    }
};

// The window needs the program's application object, as in the program.
int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestPlotTrace test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_plot_trace.moc"
