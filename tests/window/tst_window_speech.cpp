// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told and can reach on the real window, beyond the
// names of its controls: a step's new formula once the steps pause, F6 and
// Shift+F6 between the panels, the plot menu's name and its check item,
// and where a saved plot went.

#include "manual_time.h"
#include "menu_driver.h"
#include "panels.h"
#include "save_driver.h"
#include "window/announcer.h"
#include "window/step_speech.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

namespace {

const QString kNothing = QStringLiteral("(nothing told since)");

window::Panel& parabola() { return panelOf(plot::Family::Parabola); }

// Marks the announcer, so that a test sees whether anything was told after.
void forgetAnnouncements()
{
    window::announce(Form1, kNothing);
    QCoreApplication::processEvents();
}

QString told()
{
    QCoreApplication::processEvents();  // the announcer tells after queued events
    return window::lastAnnouncement(Form1);
}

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

    // After a save, the plot's tooltip and description say where it went,
    // the path whole, and a screen reader is told; the next redraw takes it
    // away.
    void aSaveIsToldUntilTheNextRedraw()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("парабола урок.png"));
        const QString said = QStringLiteral("Сохранено в ") + path;
        window::Panel& panel = parabola();
        const QString described = panel.plot()->spokenDescription();
        QVERIFY(!described.isEmpty());
        forgetAnnouncements();
        QVERIFY(saveThroughDialog(panel.plot(), path, filterOf("png")));
        QTRY_VERIFY(QFileInfo::exists(path));
        // A window manager gives the window the keyboard back as the dialog
        // closes; the offscreen platform does not.
        Form1->activateWindow();
        QTRY_COMPARE(told(), said);
        QCOMPARE(panel.plot()->spokenDescription(), described + QLatin1Char(' ') + said);
        QHelpEvent help(QEvent::ToolTip, QPoint(20, 20), panel.plot()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(panel.plot(), &help);
        QVERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().endsWith(QLatin1Char('\n') + said), qPrintable(QToolTip::text()));
        QToolTip::hideText();

        clickArrow(panel.controls().spinners.back(), controls::TUpDown::btNext);
        QVERIFY(!panel.plot()->spokenDescription().contains(QStringLiteral("Сохранено")));
        QApplication::sendEvent(panel.plot(), &help);
        QVERIFY(!QToolTip::text().contains(QStringLiteral("Сохранено")));
        clickArrow(panel.controls().spinners.back(), controls::TUpDown::btPrev);
    }

    // A print to a file is told as a save is, with the file's whole path.
    void aPrintToAFileIsTold()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("парабола.pdf"));
        window::Panel& panel = parabola();
        forgetAnnouncements();
        QMenu* menu = openContextMenu(panel.plot(), QPoint(20, 20));
        QVERIFY(menu && chooseItem(*menu, QStringLiteral("Печать…")));
        auto* dialog = waitForModal<QPrintDialog>();
        QVERIFY(dialog);
        QVERIFY(choosePrintToFile(*dialog, path));
        dialog->accept();
        QTRY_VERIFY(QFileInfo::exists(path));
        Form1->activateWindow();
        QTRY_COMPARE(told(), QStringLiteral("Сохранено в ") + path);
        QVERIFY(panel.plot()->spokenDescription().endsWith(QStringLiteral(" Сохранено в ") + path));
    }
};

QTEST_MAIN(TestWindowSpeech)
#include "tst_window_speech.moc"
