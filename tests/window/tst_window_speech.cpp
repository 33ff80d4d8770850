// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told and can reach on the real window, beyond the
// names of its controls: a step's new formula once the steps pause, F6 and
// Shift+F6 between the panels, the plot menu's name and its check item
// (where a saved plot went: tst_saved_note).

#include "controls/tapplication.h"
#include "announcements.h"
#include "manual_time.h"
#include "menu_driver.h"
#include "panels.h"
#include "window/step_speech.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolTip>
#include <QtTest>

namespace {

window::Panel& parabola() { return panelOf(plot::Family::Parabola); }

ManualTime& manualStepPause(window::Panel& panel)
{
    auto time = std::make_unique<ManualTime>();
    ManualTime& kept = *time;
    panel.state.stepPause = std::move(time);
    return kept;
}

QAction* itemOf(QMenu& menu, const QString& text)
{
    for (QAction* item : menu.actions())
        if (item->text() == text)
            return item;
    return nullptr;
}

}  // namespace

class TestWindowSpeech : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(showActiveForm1()); }

    void cleanup()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QToolTip::hideText();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    void aStepTellsTheNewFormula_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("formula");
        // The parabola starts as y = x² + x + 1.
        QTest::newRow("+ in the box") << "plus" << QStringLiteral("Парабола: y = 2x² + x + 1");
        QTest::newRow("− in the box") << "minus" << QStringLiteral("Парабола: y = x + 1");
        QTest::newRow("the up arrow") << "up arrow" << QStringLiteral("Парабола: y = 2x² + x + 1");
    }

    // The formula after the step, told once the steps have paused; nothing
    // before that.
    void aStepTellsTheNewFormula()
    {
        QFETCH(QString, how);
        QFETCH(QString, formula);
        window::Panel& panel = parabola();
        ManualTime& time = manualStepPause(panel);
        controls::TEdit* box = panel.controls().coefficientBoxes[0];
        controls::TUpDown* spinner = panel.controls().spinners[0];
        QCOMPARE(box->text(), QStringLiteral("1"));
        box->setFocus();
        forgetAnnouncements();
        if (how == QLatin1String("up arrow"))
            clickArrow(spinner, controls::TUpDown::btNext);
        else
            QTest::keyClick(box, how == QLatin1String("plus") ? Qt::Key_Plus : Qt::Key_Minus);
        time.advanceTo(window::kStepPauseMs - 1);
        QCOMPARE(told(), kNothing);
        time.advanceTo(window::kStepPauseMs);
        QCOMPARE(told(), formula);
        // Back to 1 for the next row; that step is told in its turn.
        clickArrow(spinner, how == QLatin1String("minus") ? controls::TUpDown::btNext : controls::TUpDown::btPrev);
        time.advanceTo(3 * window::kStepPauseMs);
        QCOMPARE(told(), QStringLiteral("Парабола: y = x² + x + 1"));
    }

    // Held, the steps are told as one formula, the last; a step of the
    // scale or a move of the track bar changes no formula and tells none.
    void heldStepsAndTheScaleTellOnce()
    {
        window::Panel& panel = parabola();
        ManualTime& time = manualStepPause(panel);
        controls::TUpDown* a = panel.controls().spinners[0];
        forgetAnnouncements();
        clickArrow(a, controls::TUpDown::btNext);
        time.advanceTo(200);
        clickArrow(a, controls::TUpDown::btNext);
        time.advanceTo(window::kStepPauseMs + 100);
        QCOMPARE(told(), kNothing);
        time.advanceTo(200 + window::kStepPauseMs);
        QCOMPARE(told(), QStringLiteral("Парабола: y = 3x² + x + 1"));

        forgetAnnouncements();
        clickArrow(panel.controls().spinners.back(), controls::TUpDown::btNext);  // the scale
        panel.controls().trackBar->setFocus();
        QTest::keyClick(panel.controls().trackBar, Qt::Key_Left);
        time.advanceTo(10 * window::kStepPauseMs);
        QCOMPARE(told(), kNothing);

        clickArrow(a, controls::TUpDown::btPrev);
        clickArrow(a, controls::TUpDown::btPrev);
        clickArrow(panel.controls().spinners.back(), controls::TUpDown::btPrev);
        panel.controls().trackBar->setFocus();
        QTest::keyClick(panel.controls().trackBar, Qt::Key_Right);
        QCOMPARE(panel.controls().scaleBox->text(), QStringLiteral("20"));
    }

    // F6 goes where Tab first leaves the focused panel for the next; Shift+F6
    // comes back to the panel's first box, which Backtab leaves the panel
    // from. From the last panel F6 goes round to the first.
    void f6GoesBetweenPanels()
    {
        const auto panels = panelsOf(*Form1);
        for (window::Panel& panel : panels) {
            QWidget* start = panel.controls().coefficientBoxes.back();
            start->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), start);
            // Where Tab arrives in another panel, pressed key by key.
            QWidget* tabbed = start;
            for (int i = 0; i < 40 && panel.holds(tabbed); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                tabbed = QApplication::focusWidget();
            }
            while (!Form1->panels().holding(tabbed)) {  // the credit line, past the last panel
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                tabbed = QApplication::focusWidget();
            }
            start->setFocus();
            QTest::keyClick(start, Qt::Key_F6);
            QCOMPARE(QApplication::focusWidget(), tabbed);

            QTest::keyClick(tabbed, Qt::Key_F6, Qt::ShiftModifier);
            QWidget* back = QApplication::focusWidget();
            QVERIFY2(panel.holds(back), qPrintable(back->accessibleName()));
            QTest::keyClick(back, Qt::Key_Backtab);
            QVERIFY2(!panel.holds(QApplication::focusWidget()), qPrintable(back->accessibleName()));
        }
    }

    // The plot menu is named and its name told; "Отмечать особые точки" is
    // a check box within it, heard off and on, found among the menu's
    // children, and toggled by a screen reader's Toggle.
    void theMenuAndItsCheckItem()
    {
        window::Panel& panel = parabola();
        QVERIFY(!panel.state.marking);
        forgetAnnouncements();
        QMenu* menu = openContextMenu(panel.plot(), QPoint(20, 20));
        QVERIFY(menu);
        QCOMPARE(menu->accessibleName(), QStringLiteral("Парабола: меню графика"));
        QTRY_COMPARE(told(), QStringLiteral("Парабола: меню графика"));
        QAction* marks = itemOf(*menu, QStringLiteral("Отмечать особые точки"));
        QVERIFY(marks);
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(marks);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::CheckBox);
        QVERIFY(item->state().checkable);
        QVERIFY(!item->state().checked);
        QAccessibleInterface* menuInterface = QAccessible::queryAccessibleInterface(menu);
        QCOMPARE(item->parent(), menuInterface);
        QCOMPARE(menuInterface->indexOfChild(item), int(menu->actions().indexOf(marks)));
        QCOMPARE(menuInterface->child(menuInterface->indexOfChild(item)), item);
        QVERIFY(item->actionInterface());
        item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(panel.state.marking);

        menu->close();
        menu = openContextMenu(panel.plot(), QPoint(20, 20));
        QVERIFY(menu);
        marks = itemOf(*menu, QStringLiteral("Отмечать особые точки"));
        QVERIFY(QAccessible::queryAccessibleInterface(marks)->state().checked);
        QVERIFY(chooseItem(*menu, marks->text()));
        QVERIFY(!panel.state.marking);
    }
};

// The window needs the program's application object, as in the program.
int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestWindowSpeech test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_speech.moc"
