// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The common points of two compared panels as the window gives them: listed
// in the key-point window under "Точки пересечения", marked while the
// marks are on, named by the tooltip, spoken in the plot's description,
// all following the other panel; coincident graphs said to coincide.
// y = x² and y = x + 2 meet at (−1; 1) and (2; 4): at scale 20 on the
// 232-pixel plot, whose origin is pixel (116; 116), at pixels (96; 96) and
// (156; 36).

#include "comparison_driver.h"
#include "window/key_point_marks.h"
#include "window/key_point_window.h"
#include "window_fixture.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

using plot::Family;

Q_DECLARE_METATYPE(plot::Family)

namespace {

const QRgb kMark = qRgb(0x21, 0x41, 0x9C);
const QString kHeading = QStringLiteral("Точки пересечения с графиком y = x + 2:");

window::Panel& parabola() { return panelOf(Family::Parabola); }
window::Panel& line() { return panelOf(Family::StraightLine); }

QStringList listed(const window::Panel& panel)
{
    return panel.state.keyPointWindow ? panel.state.keyPointWindow->text().split(QLatin1Char('\n')) : QStringList();
}

QString toolTipAt(controls::TImage* image, QPoint at)
{
    QHelpEvent help(QEvent::ToolTip, at, image->mapToGlobal(at));
    QApplication::sendEvent(image, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A dot of the marks: the 21 pixels of a 5 × 5 square without its corners.
bool dotAt(const QImage& image, int x, int y)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (std::abs(dx) + std::abs(dy) < 4 && image.pixel(x + dx, y + dy) != kMark)
                return false;
    return true;
}

}  // namespace

class TestComparisonPoints : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(showActiveForm1());
        setCoefficients(parabola(), {1, 0, 0});
        setCoefficients(line(), {1, 2});
        window::openKeyPointWindow(parabola());
        QVERIFY(QTest::qWaitForWindowExposed(parabola().state.keyPointWindow));
    }

    void cleanup() { QToolTip::hideText(); }

    // Compared, the list ends with the heading and the points; marked, each
    // point has its dot over both curves; the tooltip names it; the
    // description says where the graphs meet.
    void theCommonPointsAreKeyPoints()
    {
        QVERIFY(!listed(parabola()).join(u'\n').contains(QStringLiteral("пересечения")));
        QVERIFY(compareByKeys(parabola(), &line()));
        QCOMPARE(listed(parabola()).mid(listed(parabola()).size() - 4),
                 (QStringList{QString(), kHeading, QStringLiteral("(−1; 1)"), QStringLiteral("(2; 4)")}));

        const QImage unmarked = parabola().plot()->bitmap();
        QVERIFY(!dotAt(unmarked, 96, 96) && !dotAt(unmarked, 156, 36));
        window::setMarking(parabola(), true);
        const QImage marked = parabola().plot()->bitmap();
        QVERIFY(dotAt(marked, 96, 96));
        QVERIFY(dotAt(marked, 156, 36));
        // Nothing else of the plot changes but where the marks go.
        for (int y = 0; y < marked.height(); ++y)
            for (int x = 0; x < marked.width(); ++x)
                if (marked.pixel(x, y) != unmarked.pixel(x, y) && marked.pixel(x, y) != kMark)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1; %2)").arg(x).arg(y)));
        window::setMarking(parabola(), false);
        QCOMPARE(parabola().plot()->bitmap(), unmarked);

        QCOMPARE(toolTipAt(parabola().plot(), {97, 95}).section(u'\n', 0, 0),
                 QStringLiteral("точка пересечения (−1; 1)"));
        QCOMPARE(toolTipAt(parabola().plot(), {156, 38}).section(u'\n', 0, 0),
                 QStringLiteral("точка пересечения (2; 4)"));
        QVERIFY(parabola().plot()->spokenDescription().startsWith(QStringLiteral("Парабола y = x²: ")));
        QVERIFY(parabola().plot()->spokenDescription().endsWith(
            QStringLiteral(". Точки пересечения с графиком y = x + 2: (−1; 1); (2; 4)")));
    }

    // The list, the marks and the description follow the other panel: with
    // y = x + 3 the points are ((1 ∓ √13)/2; (7 ∓ √13)/2), about
    // (−1,30; 1,70) and (2,30; 5,30).
    void theyFollowTheOtherPanel()
    {
        clickArrow(line().controls().spinners[1], controls::TUpDown::btNext);
        QCOMPARE(listed(parabola()).mid(listed(parabola()).size() - 3),
                 (QStringList{QStringLiteral("Точки пересечения с графиком y = x + 3:"),
                              QStringLiteral("((1 − √13)/2; (7 − √13)/2) ≈ (−1,30; 1,70)"),
                              QStringLiteral("((1 + √13)/2; (7 + √13)/2) ≈ (2,30; 5,30)")}));
        QVERIFY(parabola().plot()->spokenDescription().contains(QStringLiteral("y = x + 3")));
        QCOMPARE(toolTipAt(parabola().plot(), {90, 82}).section(u'\n', 0, 0),
                 QStringLiteral("точка пересечения ((1 − √13)/2; (7 − √13)/2) ≈ (−1,30; 1,70)"));
        clickArrow(line().controls().spinners[1], controls::TUpDown::btPrev);
        QCOMPARE(listed(parabola()).constLast(), QStringLiteral("(2; 4)"));
    }

    // The plot is larger than where they meet: inside it they may meet
    // nowhere, which the list says.
    void noneInsideThePlot()
    {
        setCoefficients(line(), {1, -3});  // x² = x − 3 has no real root
        QCOMPARE(listed(parabola()).mid(listed(parabola()).size() - 2),
                 (QStringList{QStringLiteral("Точки пересечения с графиком y = x − 3:"),
                              QStringLiteral("Внутри рисунка общих точек нет")}));
        setCoefficients(line(), {1, 2});
    }

    // The parabola with a = 0 is the line itself: the list says the graphs
    // coincide, and the red curve covers the other wholly.
    void coincidentGraphsAreSaidToCoincide()
    {
        setCoefficients(parabola(), {0, 1, 2});
        QCOMPARE(listed(parabola()).constLast(), QStringLiteral("Графики совпадают: каждая точка графика — общая"));
        QVERIFY(parabola().plot()->spokenDescription().endsWith(QStringLiteral("График совпадает с графиком y = x + 2")));
        QCOMPARE(parabola().plot()->bitmap(), freshRedraw(parabola()));
        setCoefficients(parabola(), {1, 0, 0});
    }

    // "нет": the list, the tooltip and the description lose the points.
    void noneTakesThemAway()
    {
        QVERIFY(compareByKeys(parabola(), nullptr));
        QVERIFY(!listed(parabola()).join(u'\n').contains(QStringLiteral("пересечения")));
        QCOMPARE(toolTipAt(parabola().plot(), {97, 95}).count(u'\n'), 0);
        QVERIFY(!parabola().plot()->spokenDescription().contains(QStringLiteral("пересечения")));
        QCOMPARE(parabola().plot()->bitmap(), freshRedraw(parabola()));
    }

    // Pairs worked by hand, set with the spinners and chosen in the dialog:
    // the list ends with the heading and the points. x = 1/x at x = ±1;
    // x³ = x² is x²(x − 1) = 0, a double zero at 0 where the curves touch;
    // 2ˣ = x³ has no closed form, and 2^1,3734 ≈ 1,3734³ ≈ 2,5906 (the other
    // root, 9,94, lies outside the plot).
    void pairsWorkedByHand_data()
    {
        QTest::addColumn<Family>("own");
        QTest::addColumn<std::vector<int>>("ownK");
        QTest::addColumn<Family>("other");
        QTest::addColumn<std::vector<int>>("otherK");
        QTest::addColumn<QStringList>("tail");
        QTest::newRow("hyperbola and line") << Family::Hyperbola << std::vector{1, 0} << Family::StraightLine
                                            << std::vector{1, 0}
                                            << QStringList{QStringLiteral("Точки пересечения с графиком y = x:"),
                                                           QStringLiteral("(−1; −1)"), QStringLiteral("(1; 1)")};
        QTest::newRow("cubic touching a parabola")
            << Family::Cubic << std::vector{1, 0, 0, 0} << Family::Parabola << std::vector{1, 0, 0}
            << QStringList{QStringLiteral("Точки пересечения с графиком y = x²:"),
                           QStringLiteral("(0; 0) — точка касания"), QStringLiteral("(1; 1)")};
        QTest::newRow("2^x and x^3") << Family::Exponential << std::vector{2, 0} << Family::Cubic
                                     << std::vector{1, 0, 0, 0}
                                     << QStringList{QStringLiteral("Точки пересечения с графиком y = x³:"),
                                                    QStringLiteral("≈ (1,37; 2,59)")};
    }

    void pairsWorkedByHand()
    {
        QFETCH(Family, own);
        QFETCH(std::vector<int>, ownK);
        QFETCH(Family, other);
        QFETCH(std::vector<int>, otherK);
        QFETCH(QStringList, tail);
        window::Panel& mine = panelOf(own);
        setCoefficients(mine, ownK);
        setCoefficients(panelOf(other), otherK);
        window::openKeyPointWindow(mine);
        QVERIFY(QTest::qWaitForWindowExposed(mine.state.keyPointWindow));
        QVERIFY(compareByKeys(mine, &panelOf(other)));
        const QStringList lines = listed(mine);
        QCOMPARE(lines.mid(lines.size() - tail.size()), tail);
        QVERIFY(compareByKeys(mine, nullptr));
        mine.state.keyPointWindow->close();
    }
};

int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestComparisonPoints test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_comparison_points.moc"
