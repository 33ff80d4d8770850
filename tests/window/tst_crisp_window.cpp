// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's plots on a screen scaled by QT_SCALE_FACTOR (CTest runs this
// at 1, 1.5 and 2): at 1 each plot image paints its bitmap pixel for pixel;
// at any other ratio it paints the plot drawn again at the screen's
// resolution, with crisp axes, ticks at the exact units and a smooth curve,
// drawn once a redraw.

#include "crisp_check.h"
#include "panels.h"
#include "spinner_arrows.h"
#include "window_fixture.h"

#include "controls/tedit.h"
#include "controls/timage.h"
#include "window/crisp_plots.h"

#include <QPixmap>
#include <QTest>

#include <memory>

namespace {

// The ratio the screen was scaled to, as the test's environment set it.
double screenRatio()
{
    bool ok = false;
    const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? ratio : 1.0;
}

// What the image paints, in device pixels.
QImage painted(controls::TImage* image)
{
    return image->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage rendered(const window::Panel& panel, double ratio)
{
    return window::renderPlot(panel.values(), ratio).convertToFormat(QImage::Format_RGB32);
}

std::vector<double> coefficientsOf(const window::Panel& panel)
{
    std::vector<double> values;
    for (const controls::TEdit* box : panel.controls().coefficientBoxes)
        values.push_back(box->text().toDouble());
    return values;
}

}  // namespace

class TestCrispWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void plotAtScreenRatio_data();
    void plotAtScreenRatio();
    void drawnOncePerRedraw();
};

void TestCrispWindow::initTestCase()
{
    QVERIFY(showForm1());
    QCOMPARE(Form1->devicePixelRatioF(), screenRatio());
}

void TestCrispWindow::plotAtScreenRatio_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("steps");  // clicks on the scale spinner's upper arrow first
    for (int panel = 0; panel < 6; ++panel) {
        QTest::addRow("panel %d at start", panel) << panel << 0;
        QTest::addRow("panel %d one scale up", panel) << panel << 1;
    }
}

void TestCrispWindow::plotAtScreenRatio()
{
    QFETCH(int, panel);
    QFETCH(int, steps);
    const window::Panel& model = panelsOf(*Form1)[panel];
    for (int i = 0; i < steps; ++i)
        clickArrow(model.controls().spinners.back(), controls::TUpDown::btNext);
    const double ratio = screenRatio();
    const QImage shown = painted(model.plot());

    if (ratio == 1.0) {
        QCOMPARE(shown, model.plot()->bitmap());
        QCOMPARE(shown, freshRedraw(model));
        return;
    }
    // The engine's picture at the screen's ratio, not the bitmap magnified.
    QCOMPARE(shown.size(), rendered(model, ratio).size());
    QCOMPARE(shown, rendered(model, ratio));

    const int scale = model.controls().scaleBox->text().toInt();
    const crisp::Frame frame{model.plot()->width(), model.plot()->height(), scale, ratio};
    const QStringList problems = crisp::plotProblems(shown, frame, model.family(), coefficientsOf(model));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
}

// The picture at the screen's ratio is drawn when a redraw has changed the
// bitmap, not on every paint; at a ratio of 1 it is never drawn.
void TestCrispWindow::drawnOncePerRedraw()
{
    const window::Panel& panel = panelsOf(*Form1)[2];
    auto calls = std::make_shared<int>(0);
    panel.plot()->setHiResSource([&panel, calls](qreal ratio) {
        ++*calls;
        return window::renderPlot(panel.values(), ratio);
    });
    const bool scaled = screenRatio() != 1.0;

    const QImage before = painted(panel.plot());
    painted(panel.plot());
    panel.plot()->repaint();
    QCOMPARE(*calls, scaled ? 1 : 0);

    clickArrow(panel.controls().spinners.front(), controls::TUpDown::btNext);
    const QImage after = painted(panel.plot());
    painted(panel.plot());
    QCOMPARE(*calls, scaled ? 2 : 0);
    QVERIFY(after != before);
    QCOMPARE(after, scaled ? rendered(panel, screenRatio()) : panel.plot()->bitmap());
}

int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestCrispWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crisp_window.moc"
