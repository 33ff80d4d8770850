// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The key points on the real window: the plot menu's two items, the window
// that lists a panel's key points and follows its values, the marks over
// the plot, and that the plot is as before while they are off.

#include "menu_driver.h"
#include "panels.h"
#include "window/key_point_window.h"
#include "window/crisp_plots.h"
#include "window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QtTest>

using plot::Family;

namespace {

const QString kListItem = QStringLiteral("Особые точки…");
const QString kMarksItem = QStringLiteral("Отмечать особые точки");
const QRgb kMark = qRgb(0x21, 0x41, 0x9C);

// Chooses an item of the plot's menu, as the pupil does.
bool choose(Family family, const QString& item)
{
    QMenu* menu = openContextMenu(panelOf(family).plot(), QPoint(30, 30));
    return menu && chooseItem(*menu, item);
}

// The 21 pixels of a dot around (x; y): a 5 × 5 square without its corners.
QList<QPoint> dotAt(int x, int y)
{
    QList<QPoint> pixels;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (std::abs(dx) + std::abs(dy) < 4)
                pixels << QPoint(x + dx, y + dy);
    return pixels;
}

// The dash-dotted axis of symmetry down a column: 7 pixels drawn, 2 left,
// 1 drawn, 2 left, from the top row.
QList<QPoint> axisAt(int x, int height)
{
    QList<QPoint> pixels;
    for (int y = 0; y < height; ++y)
        if (y % 12 < 7 || y % 12 == 9)
            pixels << QPoint(x, y);
    return pixels;
}

// The bitmap shows the dots in the marks' colour and is the fresh plot of
// its values everywhere else.
void verifyDots(const window::Panel& panel, const QList<QPoint>& dots)
{
    const QImage bitmap = panel.plot()->bitmap();
    const QImage fresh = freshRedraw(panel);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb want = dots.contains(QPoint(x, y)) ? kMark : fresh.pixel(x, y);
            if (bitmap.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1; %2)").arg(x).arg(y)));
        }
}

QStringList linesOf(Family family)
{
    window::KeyPointWindow* window = panelOf(family).state.keyPointWindow.data();
    return window ? window->text().split(QLatin1Char('\n')) : QStringList();
}

}  // namespace

class TestKeyPointWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(showActiveForm1());
    }

    void cleanup()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    void everyPlotOffersTheItems_data()
    {
        QTest::addColumn<int>("panel");
        for (int p = 0; p < 6; ++p)
            QTest::newRow(panelsOf(*Form1)[p].slug()) << p;
    }

    // After the three items that take the plot out of the window: the list,
    // then the marks, which are off at the start.
    void everyPlotOffersTheItems()
    {
        QFETCH(int, panel);
        QMenu* menu = openContextMenu(panelsOf(*Form1)[panel].plot(), QPoint(50, 60));
        QVERIFY(menu);
        const QStringList texts = itemTexts(*menu);
        QCOMPARE(texts.mid(3, 2), (QStringList{kListItem, kMarksItem}));
        const QAction* marks = nullptr;
        for (const QAction* action : menu->actions())
            if (action->text() == kMarksItem)
                marks = action;
        QVERIFY(marks);
        QVERIFY(marks->isCheckable());
        QVERIFY(!marks->isChecked());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // The window lists the parabola's key points and follows a spinner's
    // step: y = x² + x + 1 has its vertex at (−1/2; 3/4); with a = 2 at
    // (−1/4; 1 − 1/8).
    void windowFollowsThePanel()
    {
        const window::Panel& parabola = panelOf(Family::Parabola);
        QVERIFY(!panelOf(Family::Parabola).state.keyPointWindow.data());
        QVERIFY(choose(Family::Parabola, kListItem));
        window::KeyPointWindow* window = panelOf(Family::Parabola).state.keyPointWindow.data();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(linesOf(Family::Parabola).value(0), QStringLiteral("Парабола y = x² + x + 1"));
        QVERIFY(window->text().contains(QStringLiteral("Вершина: (−1/2; 3/4)")));

        clickArrow(parabola.controls().spinners[0], controls::TUpDown::btNext);
        QCOMPARE(parabola.controls().coefficientBoxes[0]->text(), QStringLiteral("2"));
        QCOMPARE(linesOf(Family::Parabola).value(0), QStringLiteral("Парабола y = 2x² + x + 1"));
        QVERIFY(window->text().contains(QStringLiteral("Вершина: (−1/4; 7/8)")));
        QVERIFY(!window->text().contains(QStringLiteral("Вершина: (−1/2; 3/4)")));

        clickArrow(parabola.controls().spinners[0], controls::TUpDown::btPrev);
        QCOMPARE(linesOf(Family::Parabola).value(0), QStringLiteral("Парабола y = x² + x + 1"));
        // The scale changes the plot, not what the list says.
        const QString before = window->text();
        QTest::keyClick(parabola.controls().trackBar, Qt::Key_Home);
        QCOMPARE(parabola.controls().scaleBox->text(), QStringLiteral("5"));
        QCOMPARE(window->text(), before);
        for (int step = 5; step < 20; ++step)
            QTest::keyClick(parabola.controls().trackBar, Qt::Key_Right);
        QCOMPARE(parabola.controls().scaleBox->text(), QStringLiteral("20"));
    }

    // Choosing the item again raises the same window; another panel's
    // window opens beside it.
    void oneWindowPerPanel()
    {
        QPointer<window::KeyPointWindow> parabola = panelOf(Family::Parabola).state.keyPointWindow.data();
        QVERIFY(parabola);
        QVERIFY(choose(Family::Parabola, kListItem));
        QCOMPARE(panelOf(Family::Parabola).state.keyPointWindow.data(), parabola.data());
        QVERIFY(choose(Family::Hyperbola, kListItem));
        window::KeyPointWindow* hyperbola = panelOf(Family::Hyperbola).state.keyPointWindow.data();
        QVERIFY(hyperbola && hyperbola != parabola);
        QTRY_VERIFY(hyperbola->isVisible());
        QVERIFY(parabola->isVisible());
        QCOMPARE(linesOf(Family::Hyperbola).value(0), QStringLiteral("Гипербола y = 1/x + 1"));
    }

    // A step rewrites only the lines it changed, yet the window reads as a
    // window opened afresh on the new values, whole, without scrolling,
    // also where the list grows or shrinks: the cubic with a = 0 is read as
    // a parabola, with more lines than at a = 1 and a = −1: opened at a = 1,
    // the window must grow.
    void stepReadsAsAFreshWindow()
    {
        const window::Panel& cubic = panelOf(Family::Cubic);
        QVERIFY(choose(Family::Cubic, kListItem));
        window::KeyPointWindow* shown = cubic.state.keyPointWindow.data();
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        auto* edit = shown->findChild<QPlainTextEdit*>();
        QVERIFY(edit);
        const auto agreesWithAFreshWindow = [&] {
            window::KeyPointWindow fresh(nullptr);
            fresh.showKeyPoints(plot::keyPoints(Family::Cubic, cubic.values().coefficients));
            QCOMPARE(shown->text(), fresh.text());
            QCOMPARE(shown->windowTitle(), fresh.windowTitle());
            QTRY_VERIFY(!edit->verticalScrollBar()->isVisible());
            QCOMPARE(edit->horizontalScrollBar()->maximum(), 0);
        };
        QList<qsizetype> lengths{shown->text().count(QLatin1Char('\n'))};
        for (const auto arrow : {controls::TUpDown::btPrev, controls::TUpDown::btPrev, controls::TUpDown::btNext,
                                 controls::TUpDown::btNext}) {
            clickArrow(cubic.controls().spinners[0], arrow);
            agreesWithAFreshWindow();
            if (QTest::currentTestFailed())
                return;
            lengths << shown->text().count(QLatin1Char('\n'));
        }
        QCOMPARE(cubic.controls().coefficientBoxes[0]->text(), QStringLiteral("1"));
        // a = 1, 0, −1, 0, 1: the list grows, then shrinks.
        QVERIFY(lengths[0] < lengths[1] && lengths[1] > lengths[2]);
        shown->close();
    }

    // Every line shows whole, the long ones wrapped, without scrolling:
    // the hyperbola's line about its quarters is wider than the window.
    void everyLineShows()
    {
        for (Family family : {Family::Parabola, Family::Hyperbola}) {
            window::KeyPointWindow* window = panelOf(family).state.keyPointWindow.data();
            QVERIFY(window);
            auto* edit = window->findChild<QPlainTextEdit*>();
            QVERIFY(edit);
            QTRY_VERIFY(edit->verticalScrollBar()->isVisible() == false);
            QCOMPARE(edit->horizontalScrollBar()->maximum(), 0);
        }
    }

    // The list can be selected and copied, not changed.
    void textIsSelectableNotEditable()
    {
        window::KeyPointWindow* window = panelOf(Family::Parabola).state.keyPointWindow.data();
        QVERIFY(window);
        auto* edit = window->findChild<QPlainTextEdit*>();
        QVERIFY(edit && edit->isReadOnly());
        QVERIFY(edit->textInteractionFlags().testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
        edit->selectAll();
        edit->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), window->text());
    }

    // Marks on the parabola y = x² + x + 1 at scale 20: dots at the vertex
    // (−1/2; 3/4), column 116 − 10, row 116 − 15, and the y-intercept (0; 1),
    // row 96, and the axis of symmetry down column 106. After a = 2 the
    // vertex (−1/4; 7/8) goes to column 111 and row 116 − 18 (17.5 rounds to
    // even), the axis with it. Turned off, the plot is a fresh one.
    void marksFollowAndLeaveNoTrace()
    {
        const window::Panel& parabola = panelOf(Family::Parabola);
        const window::Panel& hyperbola = panelOf(Family::Hyperbola);
        QCOMPARE(parabola.plot()->bitmap(), freshRedraw(parabola));
        QVERIFY(choose(Family::Parabola, kMarksItem));
        QVERIFY(panelOf(Family::Parabola).state.marking);
        QVERIFY(!panelOf(Family::Hyperbola).state.marking);
        verifyDots(parabola, axisAt(106, 232) + dotAt(106, 101) + dotAt(116, 96));
        QCOMPARE(hyperbola.plot()->bitmap(), freshRedraw(hyperbola));

        // A plot drawn afresh (a larger PNG, a scaled screen) has them too:
        // at 1 the same bitmap, at 2 the vertex's dot in the marks' colour.
        const window::PlotValues taken = parabola.values();
        QCOMPARE(window::renderPlot(taken, 1, true), parabola.plot()->bitmap());
        const QRgb dot = window::renderPlot(taken, 2, true).pixel(2 * 106 + 1, 2 * 101 + 1);
        QCOMPARE(dot, QColor(0x21, 0x41, 0x9C).rgb());
        QVERIFY(window::renderPlot(taken, 2, false).pixel(2 * 106 + 1, 2 * 101 + 1) != dot);

        clickArrow(parabola.controls().spinners[0], controls::TUpDown::btNext);
        verifyDots(parabola, axisAt(111, 232) + dotAt(111, 98) + dotAt(116, 96));
        clickArrow(parabola.controls().spinners[0], controls::TUpDown::btPrev);

        QMenu* menu = openContextMenu(parabola.plot(), QPoint(30, 30));
        QVERIFY(menu);
        QVERIFY(std::ranges::any_of(menu->actions(), [](const QAction* a) { return a->text() == kMarksItem && a->isChecked(); }));
        QVERIFY(chooseItem(*menu, kMarksItem));
        QVERIFY(!panelOf(Family::Parabola).state.marking);
        QCOMPARE(parabola.plot()->bitmap(), freshRedraw(parabola));
        clickArrow(parabola.controls().spinners[0], controls::TUpDown::btNext);
        QCOMPARE(parabola.plot()->bitmap(), freshRedraw(parabola));
        clickArrow(parabola.controls().spinners[0], controls::TUpDown::btPrev);
    }

    // Asymptotes are dashed: the hyperbola's y = 1 runs along row 96, and
    // x = 0 beside the y axis, down column 117 (the axis, in column 116,
    // begins at row 10).
    void asymptotesAreDashed()
    {
        const window::Panel& hyperbola = panelOf(Family::Hyperbola);
        QVERIFY(choose(Family::Hyperbola, kMarksItem));
        const QImage bitmap = hyperbola.plot()->bitmap();
        QCOMPARE(bitmap.pixel(0, 96), kMark);
        QCOMPARE(bitmap.pixel(3, 96), kMark);
        QCOMPARE(bitmap.pixel(5, 96), qRgb(255, 255, 255));
        QCOMPARE(bitmap.pixel(7, 96), kMark);
        QCOMPARE(bitmap.pixel(117, 0), kMark);
        QCOMPARE(bitmap.pixel(117, 3), kMark);
        QCOMPARE(bitmap.pixel(117, 5), qRgb(255, 255, 255));
        QCOMPARE(bitmap.pixel(116, 0), qRgb(255, 255, 255));
        QVERIFY(choose(Family::Hyperbola, kMarksItem));
        QCOMPARE(hyperbola.plot()->bitmap(), freshRedraw(hyperbola));
    }

    // Last: closing the main window closes every key-point window with it.
    void windowsCloseWithTheMainWindow()
    {
        QPointer<window::KeyPointWindow> parabola = panelOf(Family::Parabola).state.keyPointWindow.data();
        QPointer<window::KeyPointWindow> hyperbola = panelOf(Family::Hyperbola).state.keyPointWindow.data();
        QVERIFY(parabola && parabola->isVisible());
        QVERIFY(hyperbola && hyperbola->isVisible());
        QVERIFY(Form1->close());
        QTRY_VERIFY(!parabola || !parabola->isVisible());
        QTRY_VERIFY(!hyperbola || !hyperbola->isVisible());
    }
};

// The window needs the program's application object, as in the program.
int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestKeyPointWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_key_point_window.moc"
