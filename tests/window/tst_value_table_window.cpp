// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The value table on the real window: opened from the plot's menu, rows
// from the plot's left edge to its right edge with y exact as worked out
// by hand, following the panel, copied as two tab-separated columns, one
// window a panel, closed with Escape, Ctrl+W and the main window.

#include "menu_driver.h"
#include "panels.h"
#include "window/value_table_window.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QMenu>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using plot::Family;

Q_DECLARE_METATYPE(plot::Family)

namespace {

const QString kItem = QStringLiteral("Таблица значений…");

// Sets the panel's values as its spinners would, then opens its table.
window::ValueTableWindow* openTable(Family family, const QList<int>& coefficients, int scale)
{
    const window::Panel& panel = panelOf(family);
    for (int i = 0; i < coefficients.size(); ++i)
        panel.controls().spinners[std::size_t(i)]->moveTo(coefficients[i]);
    panel.controls().spinners.back()->moveTo(scale);
    QMenu* menu = openContextMenu(panel.plot(), QPoint(30, 30));
    if (!menu || !chooseItem(*menu, kItem))
        return nullptr;
    return panel.state.valueTableWindow.data();
}

// The rows as the window shows them: "x | y".
QStringList shownRows(const window::ValueTableWindow& window)
{
    const auto* grid = window.findChild<QTableWidget*>();
    QStringList rows;
    for (int r = 0; grid && r < grid->rowCount(); ++r)
        rows << grid->item(r, 0)->text() + QStringLiteral(" | ") + grid->item(r, 1)->text();
    return rows;
}

}  // namespace

class TestValueTableWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(showActiveForm1()); }

    void cleanup()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // At 20 pixels a unit the 232-pixel plot spans x from −5,8 to 5,8: the
    // whole numbers −5 to 5. At 40 and more, halves: −2,5 to 2,5.
    void rowsWorkedByHand_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QList<int>>("k");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("y = 2/x") << Family::Hyperbola << QList<int>{2, 0} << 20 << "y = 2/x"
                                 << QStringList{"−5 | −2/5", "−4 | −1/2", "−3 | −2/3", "−2 | −1", "−1 | −2",
                                                "0 | не определено", "1 | 2", "2 | 1", "3 | 2/3", "4 | 1/2",
                                                "5 | 2/5"};
        QTest::newRow("y = x² − 4") << Family::Parabola << QList<int>{1, 0, -4} << 20 << "y = x² − 4"
                                    << QStringList{"−5 | 21", "−4 | 12", "−3 | 5", "−2 | 0", "−1 | −3", "0 | −4",
                                                   "1 | −3", "2 | 0", "3 | 5", "4 | 12", "5 | 21"};
        QTest::newRow("y = x³") << Family::Cubic << QList<int>{1, 0, 0, 0} << 20 << "y = x³"
                                << QStringList{"−5 | −125", "−4 | −64", "−3 | −27", "−2 | −8", "−1 | −1", "0 | 0",
                                               "1 | 1", "2 | 8", "3 | 27", "4 | 64", "5 | 125"};
        QTest::newRow("y = −2x + 1") << Family::StraightLine << QList<int>{-2, 1} << 20 << "y = −2x + 1"
                                     << QStringList{"−5 | 11", "−4 | 9", "−3 | 7", "−2 | 5", "−1 | 3", "0 | 1",
                                                    "1 | −1", "2 | −3", "3 | −5", "4 | −7", "5 | −9"};
        // 2^−2,5 = 1/(4√2) = √2/8, 2^−1,5 = √2/4, 2^−0,5 = √2/2.
        QTest::newRow("y = 2ˣ at 40") << Family::Exponential << QList<int>{2, 0} << 40 << "y = 2ˣ"
                                      << QStringList{"−2,5 | √2/8", "−2 | 1/4", "−1,5 | √2/4", "−1 | 1/2",
                                                     "−0,5 | √2/2", "0 | 1", "0,5 | √2", "1 | 2", "1,5 | 2√2",
                                                     "2 | 4", "2,5 | 4√2"};
        // log₂ 3 = 1,58496..., log₂ 5 = 2,32193...; b runs from 1.
        QTest::newRow("y = log₂ x + 1") << Family::Logarithmic << QList<int>{2, 1} << 20 << "y = log₂ x + 1"
                                        << QStringList{"−5 | не определено", "−4 | не определено",
                                                       "−3 | не определено", "−2 | не определено",
                                                       "−1 | не определено", "0 | не определено", "1 | 1", "2 | 2",
                                                       "3 | ≈ 2,58", "4 | 3", "5 | ≈ 3,32"};
    }

    void rowsWorkedByHand()
    {
        QFETCH(Family, family);
        QFETCH(QList<int>, k);
        QFETCH(int, scale);
        QFETCH(QString, title);
        QFETCH(QStringList, rows);
        window::ValueTableWindow* window = openTable(family, k, scale);
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Таблица значений: ") + title);
        QCOMPARE(shownRows(*window), rows);
        window->close();
    }

    // Ctrl+C copies the rows selected, with the header, as tab-separated
    // text; with none selected, and from the button, the whole table.
    void copying()
    {
        window::ValueTableWindow* window = openTable(Family::Hyperbola, {2, 0}, 20);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* grid = window->findChild<QTableWidget*>();
        const QString whole = QStringLiteral("x\ty\n−5\t−2/5\n−4\t−1/2\n−3\t−2/3\n−2\t−1\n−1\t−2\n0\tне определено\n"
                                             "1\t2\n2\t1\n3\t2/3\n4\t1/2\n5\t2/5\n");
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), whole);
        grid->selectRow(5);
        QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x\ty\n0\tне определено\n1\t2\n"));
        QGuiApplication::clipboard()->clear();
        window->findChild<QPushButton*>()->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), whole);
        // Selectable, not editable.
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QTest::keyClick(grid, Qt::Key_Escape);
        QTRY_VERIFY(!panelOf(Family::Hyperbola).state.valueTableWindow);
    }

    // The window follows its panel's steps; choosing the item again raises
    // the same window; Ctrl+W closes it.
    void followsItsPanel()
    {
        const window::Panel& hyperbola = panelOf(Family::Hyperbola);
        QPointer<window::ValueTableWindow> window = openTable(Family::Hyperbola, {2, 0}, 20);
        QVERIFY(window);
        clickArrow(hyperbola.controls().spinners[1], controls::TUpDown::btNext);
        QCOMPARE(window->windowTitle(), QStringLiteral("Таблица значений: y = 2/x + 1"));
        QCOMPARE(shownRows(*window).value(4), QStringLiteral("−1 | −1"));
        QCOMPARE(shownRows(*window).value(8), QStringLiteral("3 | 5/3"));
        // The scale changes which rows there are: 40 pixels a unit, halves.
        hyperbola.controls().spinners.back()->moveTo(40);
        QCOMPARE(shownRows(*window).value(0), QStringLiteral("−2,5 | 1/5"));
        QVERIFY(openTable(Family::Hyperbola, {2, 1}, 40) == window.data());
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!window);
    }

    // At scale 0 there are no units and no rows; the window says so.
    void scaleZero()
    {
        window::ValueTableWindow* window = openTable(Family::StraightLine, {2, 1}, 0);
        QVERIFY(window);
        QVERIFY(shownRows(*window).isEmpty());
        const QLabel* heading = window->findChild<QLabel*>();
        QVERIFY(heading && heading->text().contains(QStringLiteral("При масштабе 0 на графике нет единиц")));
        window->close();
    }

    // Last: the tables close with the main window.
    void closeWithTheMainWindow()
    {
        QPointer<window::ValueTableWindow> parabola = openTable(Family::Parabola, {1, 1, 1}, 20);
        QPointer<window::ValueTableWindow> logarithm = openTable(Family::Logarithmic, {2, 1}, 20);
        QVERIFY(parabola && logarithm && parabola != logarithm);
        QTRY_VERIFY(parabola->isVisible() && logarithm->isVisible());
        QVERIFY(Form1->close());
        QTRY_VERIFY(!parabola && !logarithm);
    }
};

// The window needs the program's application object, as in the program.
int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestValueTableWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_value_table_window.moc"
