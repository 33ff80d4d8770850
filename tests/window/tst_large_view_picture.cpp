// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the large view shows, measured on its picture full screen on a
// 1024 × 768 projector: text and lines a class reads from the back row,
// the panel's units across the width, the marks and the trace the panel
// shows, and the tooltip near a key point.

#include "controls/tapplication.h"
#include "plot/frame.h"
#include "large_view_driver.h"
#include "window/comparison.h"
#include "window/plot_actions.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using plot::Family;
using controls::TUpDown;

namespace {

using PixelTest = std::function<bool(QRgb)>;

bool dark(QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}) < 110; }
bool red(QRgb p) { return qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90; }
// The marks' blue, 0x21419C, give or take its antialiased edge.
bool markBlue(QRgb p) { return qBlue(p) > 120 && qRed(p) < 90 && qGreen(p) < 110; }

// The bounding boxes of the 8-connected groups of pixels that pass `test`
// inside `area`.
std::vector<QRect> blobs(const QImage& image, const QRect& area, const PixelTest& test)
{
    std::vector<char> seen(std::size_t(image.width()) * std::size_t(image.height()), 0);
    std::vector<QRect> found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (seen[std::size_t(y) * image.width() + x] || !test(image.pixel(x, y)))
                continue;
            QRect box(x, y, 1, 1);
            std::vector<QPoint> todo{{x, y}};
            seen[std::size_t(y) * image.width() + x] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                box |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n(p.x() + dx, p.y() + dy);
                        if (!area.contains(n) || seen[std::size_t(n.y()) * image.width() + n.x()]
                            || !test(image.pixel(n)))
                            continue;
                        seen[std::size_t(n.y()) * image.width() + n.x()] = 1;
                        todo.push_back(n);
                    }
            }
            found.push_back(box);
        }
    return found;
}

// The height of the digits in an area: glyphs of text taller than wide (a
// minus and the axes are wide, dots and commas small); the shortest of them.
std::vector<int> digitHeights(const QImage& image, const QRect& area)
{
    std::vector<int> heights;
    for (const QRect& b : blobs(image, area, dark))
        if (b.height() >= 8 && b.height() < 200 && b.height() * 10 >= b.width() * 13)
            heights.push_back(b.height());
    std::ranges::sort(heights);
    return heights;
}

QImage pictureOf(window::LargeView& view) { return view.plot().grab().toImage().convertToFormat(QImage::Format_RGB32); }

QString toolTipAt(QWidget* widget, QPoint at)
{
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

window::LargeView* fullScreenViewOf(Family family)
{
    window::openLargeView(panelOf(family), Form1->panels());
    window::LargeView* view = window::largeView();
    if (!view)
        return nullptr;
    view->showFullScreen();
    if (!QTest::qWaitFor([view] { return view->geometry() == QRect(0, 0, 1024, 768); }))
        return nullptr;
    return view;
}

}  // namespace

class TestLargeViewPicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(showActiveForm1()); }

    // Full screen on the projector, digits of the axes' numbers 24 pixels
    // high or more and the formula's 32 or more; the curve 4 pixels wide or
    // more, measured where the straight line y = 2 runs level.
    void projectorSizes_data()
    {
        QTest::addColumn<int>("family");
        for (Family f : {Family::Cubic, Family::StraightLine, Family::Parabola, Family::Hyperbola,
                         Family::Exponential, Family::Logarithmic})
            QTest::newRow(qPrintable(panelOf(f).slug())) << int(f);
    }

    void projectorSizes()
    {
        QFETCH(int, family);
        window::LargeView* view = fullScreenViewOf(Family(family));
        QVERIFY(view);
        const QImage picture = pictureOf(*view);
        const window::LargeLayout layout = view->plotLayout();
        const int captionTop = int(std::ceil(layout.captionTop));
        // The numbers lie in the frame; the formula in the caption's middle,
        // the scale "h = 20" to its right.
        const std::vector<int> numbers = digitHeights(picture, QRect(0, 0, picture.width(), captionTop));
        QVERIFY2(numbers.size() >= 4, "no numbers found on the axes");
        QVERIFY2(numbers.front() >= 24, qPrintable(QString::number(numbers.front())));
        const QRect middle(picture.width() / 8, captionTop, picture.width() * 5 / 8, picture.height() - captionTop);
        const std::vector<int> formula = digitHeights(picture, middle);
        QVERIFY2(!formula.empty(), "no digits in the formula");
        const int median = formula[formula.size() / 2];
        QVERIFY2(median >= 32, qPrintable(QString::number(median)));
        qInfo() << "numbers" << numbers.front() << "formula" << formula;
    }

    void curveWidth()
    {
        window::Panel& line = panelOf(Family::StraightLine);
        const std::vector<int> kept = line.values().coefficients;
        line.controls().spinners[0]->moveTo(0);
        line.controls().spinners[1]->moveTo(2);
        window::LargeView* view = fullScreenViewOf(Family::StraightLine);
        QVERIFY(view);
        const QImage picture = pictureOf(*view);
        // A column a quarter of the way across, clear of the y axis.
        int run = 0;
        for (int y = 0; y < picture.height(); ++y)
            run += red(picture.pixel(picture.width() / 4, y));
        QVERIFY2(run >= 4, qPrintable(QString::number(run)));
        qInfo() << "curve" << run;
        line.controls().spinners[0]->moveTo(kept[0]);
        line.controls().spinners[1]->moveTo(kept[1]);
    }

    // As many units across the view as across the panel: the y axis at the
    // same share of the width, a unit the same share of it.
    void samePartOfThePlane()
    {
        window::Panel& panel = panelOf(Family::Parabola);
        window::LargeView* view = fullScreenViewOf(Family::Parabola);
        QVERIFY(view);
        const window::LargeLayout layout = view->plotLayout();
        const double across = double(view->plot().width()) / panel.plot()->width();
        QCOMPARE(layout.zoom, across);
        QCOMPARE(layout.frame.scale, panel.values().scale);
        QCOMPARE(layout.frame.size.width(), panel.plot()->width());
    }

    // The marks show as the panel's do, their dots 10 pixels across or more;
    // the tooltip names a key point within 8 pixels and not from 11.
    void marksAndToolTip()
    {
        window::Panel& panel = panelOf(Family::Parabola);
        window::LargeView* view = fullScreenViewOf(Family::Parabola);
        QVERIFY(view);
        QVERIFY(std::ranges::none_of(blobs(pictureOf(*view), view->plot().rect(), markBlue),
                                     [](const QRect& b) { return b.width() >= 6; }));
        window::plotAction(QStringLiteral("Отмечать особые точки")).run(panel, Form1->panels());
        QVERIFY(panel.state.marking);
        const QImage marked = pictureOf(*view);
        std::vector<int> dots;
        for (const QRect& b : blobs(marked, view->plot().rect(), markBlue))
            if (std::abs(b.width() - b.height()) <= 1 && b.width() >= 4)
                dots.push_back(b.width());
        QVERIFY2(!dots.empty(), "no dots");
        qInfo() << "dots" << dots;
        QVERIFY2(*std::ranges::min_element(dots) >= 10, qPrintable(QString::number(dots.front())));

        // The parabola's crossing of the y axis, (0; c), exactly where the
        // frame places it, magnified.
        const window::LargeLayout layout = view->plotLayout();
        const plot::PlotState frame = plot::frameFor(layout.frame.size.width(), layout.frame.size.height(),
                                                     layout.frame.scale);
        const int c = panel.values().coefficients[2];
        const QPointF at(frame.X0 * layout.zoom, (frame.Y0 - c * frame.DD) * layout.zoom);
        const QString name = QStringLiteral("пересечение с осью y");
        QVERIFY(toolTipAt(&view->plot(), (at + QPointF(4, 4)).toPoint()).contains(name));  // 5.7 away
        QVERIFY(!toolTipAt(&view->plot(), (at + QPointF(8, 8)).toPoint()).contains(name));  // 11.3 away
        window::plotAction(QStringLiteral("Отмечать особые точки")).run(panel, Form1->panels());
    }

    // With the trace on, the earlier curve shows in its paler tint beside
    // the current red one; cleared, it is gone.
    void theTraceShows()
    {
        window::Panel& panel = panelOf(Family::Parabola);
        window::LargeView* view = fullScreenViewOf(Family::Parabola);
        QVERIFY(view);
        const auto tinted = [](QRgb p) { return qRed(p) > 200 && qGreen(p) >= 110 && qGreen(p) <= 150 && qBlue(p) >= 110 && qBlue(p) <= 150; };
        const auto countTinted = [&] {
            const QImage picture = pictureOf(*view);
            int n = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    n += tinted(picture.pixel(x, y));
            return n;
        };
        // The current curve's antialiased edge has a few such pixels too.
        const int edge = countTinted();
        window::plotAction(QStringLiteral("Оставлять след")).run(panel, Form1->panels());
        const int drawn = view->picturesDrawn();
        clickArrow(panel.controls().spinners[2], TUpDown::btNext);  // c: the curve moves up a unit
        const int traced = countTinted();
        QVERIFY2(traced > edge + 1000, qPrintable(QStringLiteral("%1 against %2").arg(traced).arg(edge)));
        QCOMPARE(view->picturesDrawn(), drawn + 1);
        window::plotAction(QStringLiteral("Стереть след")).run(panel, Form1->panels());
        QVERIFY(countTinted() < edge + 100);
        window::plotAction(QStringLiteral("Оставлять след")).run(panel, Form1->panels());
        clickArrow(panel.controls().spinners[2], TUpDown::btPrev);
    }

    // Compared with the straight line, the parabola's view shows the line
    // in the line's own hue (yellow darkened alike in red and green), and
    // follows a step of the line; compared with none, it is gone.
    void theComparedCurveShows()
    {
        window::Panel& parabola = panelOf(Family::Parabola);
        window::Panel& line = panelOf(Family::StraightLine);
        window::LargeView* view = fullScreenViewOf(Family::Parabola);
        QVERIFY(view);
        const auto yellowish = [](QRgb p) {
            return qRed(p) > 80 && qBlue(p) < 60 && std::abs(qRed(p) - qGreen(p)) < 24;
        };
        const auto count = [&] {
            const QImage picture = pictureOf(*view);
            int n = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    n += yellowish(picture.pixel(x, y));
            return n;
        };
        QCOMPARE(count(), 0);
        window::setComparison(parabola, &line);
        const int compared = count();
        QVERIFY2(compared > 1000, qPrintable(QString::number(compared)));
        // Below the x axis, where the parabola y = x² + x + 1 never goes,
        // y = 2x + 1 runs down to the bottom of the plane: the numbers keep
        // clear of it as of the curve, so no row loses it.
        const QImage picture = pictureOf(*view);
        const window::LargeLayout layout = view->plotLayout();
        const plot::PlotState frame = plot::frameFor(layout.frame.size.width(), layout.frame.size.height(),
                                                     layout.frame.scale);
        const int captionTop = int(layout.captionTop);
        // (from a few pixels below the axis, which is drawn over it)
        for (int y = int(frame.Y0 * layout.zoom) + 6; y < captionTop - 1; ++y) {
            bool crossed = false;
            for (int x = 0; x < picture.width() && !crossed; ++x)
                crossed = yellowish(picture.pixel(x, y));
            QVERIFY2(crossed, qPrintable(QStringLiteral("the compared line is broken at row %1").arg(y)));
        }
        const int drawn = view->picturesDrawn();
        clickArrow(line.controls().spinners[1], TUpDown::btNext);  // the line's b: it moves up a unit
        QVERIFY(count() > 1000);
        QCOMPARE(view->picturesDrawn(), drawn + 1);  // one picture for the step it followed
        clickArrow(line.controls().spinners[1], TUpDown::btPrev);
        window::setComparison(parabola, nullptr);
        QCOMPARE(count(), 0);
    }
};

int main(int argc, char** argv)
{
    useProjectorScreen();
    controls::TApplication application(argc, argv);
    TestLargeViewPicture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_large_view_picture.moc"
