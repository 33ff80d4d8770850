// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot menu from the keyboard: Ctrl+Shift+C, Ctrl+S, Ctrl+P and Ctrl+I act on
// the plot of the panel holding the focus, the menu shows those keys, the
// Menu key and Shift+F10 open the plot's menu from a track bar, and every
// box keeps its own keys and menu.

#include "menu_driver.h"
#include "panels.h"
#include "window/key_point_window.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QtTest>

namespace {

QWidget* control(const QString& name)
{
    auto* widget = Form1->findChild<QWidget*>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

// Into the window again first: a dialog that closed may have left it inactive.
void focus(QWidget* widget)
{
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    widget->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), widget);
}

QMenu* shownMenu()
{
    QMenu* menu = nullptr;
    (void)QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    }, 2000);
    return menu;
}

void closeMenu(QMenu* menu)
{
    menu->close();
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

}  // namespace

class TestPlotKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(showActiveForm1());
    }

    void cleanup()
    {
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            QCoreApplication::processEvents();
        }
        while (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            QCoreApplication::processEvents();
        }
    }

    // The copy lands on the clipboard from whichever control of the panel
    // has the focus: a value box, a name box, the track bar.
    void copyActsOnTheFocusedPanel_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("image");
        QTest::newRow("cubic's scale box") << "m" << "Image1";
        QTest::newRow("straight line's b") << "Edit8" << "Image5";
        QTest::newRow("parabola's track bar") << "TrackBar3" << "Image2";
        QTest::newRow("hyperbola's name box") << "Edit24" << "Image7";
        QTest::newRow("exponential's a") << "Edit12" << "Image9";
        QTest::newRow("logarithm's track bar") << "TrackBar7" << "Image13";
    }

    void copyActsOnTheFocusedPanel()
    {
        QFETCH(QString, focused);
        QFETCH(QString, image);
        QApplication::clipboard()->clear();
        focus(control(focused));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied, static_cast<controls::TImage*>(control(image))->bitmap());
    }

    // Ctrl+S and Ctrl+P open the save and print dialogs for the focused
    // panel's plot; in a name box too, which has no use for either.
    void saveAndPrintActOnTheFocusedPanel()
    {
        focus(Form1->Edit10);  // hyperbola's a
        QTest::keyClick(Form1->Edit10, Qt::Key_S, Qt::ControlModifier);
        auto* save = waitForModal<QFileDialog>();
        QVERIFY(save);
        QCOMPARE(save->selectedFiles().value(0).section(u'/', -1), QStringLiteral("hyperbola_a1_b1_h20.png"));
        save->reject();
        QTRY_VERIFY(!QApplication::activeModalWidget());

        focus(Form1->Edit23);  // straight line's name box
        QTest::keyClick(Form1->Edit23, Qt::Key_P, Qt::ControlModifier);
        auto* print = waitForModal<QPrintDialog>();
        QVERIFY(print);
        QCOMPARE(print->printer()->docName(), QStringLiteral("line_a2_b1_h20"));
        QCOMPARE(Form1->Edit23->text(), QStringLiteral("Функция прямой"));
        print->reject();
    }

    // The credit line belongs to no panel: the keys do nothing there.
    void nothingOutsideThePanels()
    {
        focus(Form1->Edit26);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(Form1->Edit26, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(Form1->Edit26, Qt::Key_S, Qt::ControlModifier);
        QTest::qWait(200);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // Ctrl+C in a box copies the box's selected text, never the plot.
    void ctrlCInABoxCopiesItsText_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("value box") << "m3" << "20";
        QTest::newRow("name box") << "Edit22" << "Показательная функция";
        QTest::newRow("credit line") << "Edit26" << "«Кривограм» © 2026 — графики школьных функций";
    }

    void ctrlCInABoxCopiesItsText()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QApplication::clipboard()->clear();
        focus(control(box));  // arriving by keyboard selects the whole text
        QTest::keyClick(control(box), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), text);
        QVERIFY(!QApplication::clipboard()->mimeData()->hasImage());
    }

    // The menu shows each item's keys beside it.
    void menuShowsTheKeys()
    {
        QMenu* menu = openContextMenu(Form1->Image2, {100, 100});
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.value(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QCOMPARE(actions.value(1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(actions.value(2)->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        // After a separator: "Особые точки…".
        QCOMPARE(actions.value(4)->text(), QStringLiteral("Особые точки…"));
        QCOMPARE(actions.value(4)->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
        closeMenu(menu);
    }

    // Ctrl+I opens the key-point window of the panel holding the focus, and
    // of that panel only; the focus stays in the main window's box.
    void keyPointKeyOpensTheFocusedPanelsWindow()
    {
        using plot::Family;
        QVERIFY(!panelOf(Family::Hyperbola).state.keyPointWindow.data());
        focus(Form1->Edit11);  // hyperbola's b
        QTest::keyClick(Form1->Edit11, Qt::Key_I, Qt::ControlModifier);
        window::KeyPointWindow* window = panelOf(Family::Hyperbola).state.keyPointWindow.data();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QVERIFY(window->text().contains(QStringLiteral("асимптот"), Qt::CaseInsensitive));
        for (Family other : {Family::Cubic, Family::StraightLine, Family::Parabola, Family::Exponential,
                             Family::Logarithmic})
            QVERIFY(!panelOf(other).state.keyPointWindow.data());
        window->close();
    }

    // The Menu key and Shift+F10 on a track bar, which has no menu of its
    // own, open its panel's plot menu; in a box they open the box's menu.
    void menuKeyOnATrackBarOpensThePlotMenu_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("shiftF10");
        QTest::addColumn<bool>("plotMenu");
        QTest::newRow("track bar, Menu key") << "TrackBar4" << false << true;
        QTest::newRow("track bar, Shift+F10") << "TrackBar1" << true << true;
        QTest::newRow("value box, Menu key") << "Edit7" << false << false;
        QTest::newRow("value box, Shift+F10") << "m4" << true << false;
        QTest::newRow("name box, Shift+F10") << "Edit25" << true << false;
    }

    void menuKeyOnATrackBarOpensThePlotMenu()
    {
        QFETCH(QString, focused);
        QFETCH(bool, shiftF10);
        QFETCH(bool, plotMenu);
        QWidget* widget = control(focused);
        focus(widget);
        if (shiftF10) {
            QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
        } else {  // what Qt's X11 platform makes of the Menu key
            const QPoint at = widget->rect().center();
            QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
            QApplication::sendEvent(widget, &request);
        }
        QMenu* menu = shownMenu();
        QVERIFY(menu);
        const bool isPlotMenu = itemTexts(*menu).value(0) == QStringLiteral("Копировать рисунок");
        QCOMPARE(isPlotMenu, plotMenu);
        if (plotMenu) {
            // It belongs to the focused panel's plot and opens over it.
            const window::Panel* panel = Form1->panels().holding(widget);
            QVERIFY(panel);
            QCOMPARE(menu->parentWidget(), panel->plot());
        }
        closeMenu(menu);
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }
};

int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestPlotKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_plot_keys.moc"
