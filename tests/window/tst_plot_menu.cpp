// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot images' context menu and tooltip on the real window: what they
// offer, that they leave the window as it was, the copy on the clipboard and
// the point read off under the pointer.

#include "menu_driver.h"
#include "panels.h"
#include "window/plot_menu.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <QtTest>

namespace {

const QStringList kItems = {QStringLiteral("Копировать рисунок"), QStringLiteral("Сохранить рисунок…"),
                            QStringLiteral("Печать…"), QStringLiteral("Особые точки…"),
                            QStringLiteral("Отмечать особые точки"), QStringLiteral("Таблица значений…"),
                            QStringLiteral("Оставлять след"), QStringLiteral("Стереть след"),
                            QStringLiteral("Проиграть коэффициент…")};

std::vector<QImage> allBitmaps()
{
    std::vector<QImage> bitmaps;
    for (const window::Panel& panel : panelsOf(*Form1))
        bitmaps.push_back(panel.plot()->bitmap());
    return bitmaps;
}

// Asks the image for its tooltip at a point, as the pointer coming to rest
// there does, and returns what shows.
QString toolTipAt(controls::TImage* image, QPoint at)
{
    QHelpEvent help(QEvent::ToolTip, at, image->mapToGlobal(at));
    QApplication::sendEvent(image, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void stepSpinner(controls::TUpDown* spinner, controls::TUpDown::Button button, int times)
{
    for (int i = 0; i < times; ++i)
        clickArrow(spinner, button);
}

}  // namespace

class TestPlotMenu : public QObject {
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
        QToolTip::hideText();
    }

    void everyPlotHasTheMenu_data()
    {
        QTest::addColumn<int>("panel");
        for (int p = 0; p < 6; ++p)
            QTest::newRow(panelsOf(*Form1)[p].slug()) << p;
    }

    // The menu offers its nine items; opening and closing it leaves the
    // plots, the focus and the images' place outside the tab sequence as
    // they were.
    void everyPlotHasTheMenu()
    {
        QFETCH(int, panel);
        controls::TImage* image = panelsOf(*Form1)[panel].plot();
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        const auto before = allBitmaps();

        QMenu* menu = openContextMenu(image, QPoint(50, 60));
        QVERIFY(menu);
        QCOMPARE(itemTexts(*menu), kItems);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());

        QCOMPARE(image->focusPolicy(), Qt::NoFocus);
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        QVERIFY(allBitmaps() == before);
    }

    // Other pictures of the window have no menu.
    void formulaPicturesHaveNone()
    {
        QVERIFY(!openContextMenu(Form1->Image4, QPoint(10, 10)));
    }

    void copyPutsTheExactBitmapOnTheClipboard_data() { everyPlotHasTheMenu_data(); }

    void copyPutsTheExactBitmapOnTheClipboard()
    {
        QFETCH(int, panel);
        const window::Panel& model = panelsOf(*Form1)[panel];
        QGuiApplication::clipboard()->clear();
        QMenu* menu = openContextMenu(model.plot(), QPoint(100, 100));
        QVERIFY(menu);
        QVERIFY(chooseItem(*menu, kItems[0]));
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasImage());
        const QImage image = qvariant_cast<QImage>(copied->imageData());
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), model.plot()->bitmap());
        QCOMPARE(image.size(), model.plot()->size());
    }

    // Each panel's tooltip reads its own frame and coefficients, whichever
    // panel drew last: here the straight line at scale 7.
    void toolTipReadsThePanelsOwnFrame()
    {
        stepSpinner(Form1->UpDown11, controls::TUpDown::btPrev, 13);
        QCOMPARE(Form1->m2->text(), QStringLiteral("7"));
        // Parabola y = x² + x + 1 at scale 20: x = 25/20, y = 62/20.
        QCOMPARE(toolTipAt(Form1->Image2, QPoint(141, 54)),
                 QStringLiteral("x = 1,25; y = 3,10 — на кривой y(1,25) = 3,81"));
        // The straight line y = 2x + 1 at scale 7: x = 14/7, y = -14/7.
        QCOMPARE(toolTipAt(Form1->Image5, QPoint(130, 130)),
                 QStringLiteral("x = 2,00; y = −2,00 — на кривой y(2,00) = 5,00"));
        stepSpinner(Form1->UpDown11, controls::TUpDown::btNext, 13);
        QCOMPARE(Form1->m2->text(), QStringLiteral("20"));
    }

    // While the tooltip shows, it follows the pointer at once: it does not
    // wait for the pointer to rest again, when it would show a point the
    // pointer has left.
    void toolTipFollowsThePointer()
    {
        // y = 1/x + 1, its asymptotes along column 116 and row 96.
        controls::TImage* image = Form1->Image7;
        QCOMPARE(toolTipAt(image, QPoint(126, 101)), QStringLiteral("x = 0,50; y = 0,75 — на кривой y(0,50) = 3,00"));
        QTest::mouseMove(Form1->windowHandle(), image->mapTo(Form1, QPoint(116, 96)));
        QCOMPARE(QToolTip::text(), QStringLiteral("асимптота x = 0\nасимптота y = 1\n"
                                                  "x = 0,00; y = 1,00 — при x = 0 функция не определена"));
        QTest::mouseMove(Form1->windowHandle(), image->mapTo(Form1, QPoint(96, 136)));
        QCOMPARE(QToolTip::text(), QStringLiteral("x = −1,00; y = −1,00 — на кривой y(−1,00) = 0,00"));
        // Off the image, it is gone.
        QTest::mouseMove(Form1->windowHandle(), Form1->Panel4->mapTo(Form1, QPoint(5, 5)));
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // At scale 0 there is no unit to read a point in.
    void toolTipAtScaleZero()
    {
        stepSpinner(Form1->UpDown11, controls::TUpDown::btPrev, 20);
        QCOMPARE(Form1->m2->text(), QStringLiteral("0"));
        QCOMPARE(toolTipAt(Form1->Image5, QPoint(30, 40)),
                 QStringLiteral("h = 0: единичного отрезка нет, координаты не определены"));
        stepSpinner(Form1->UpDown11, controls::TUpDown::btNext, 20);
        QCOMPARE(Form1->m2->text(), QStringLiteral("20"));
        QCOMPARE(Form1->Image5->bitmap(), freshRedraw(panelsOf(*Form1)[1]));
    }
};

// The window needs the program's application object, as in the program.
int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestPlotMenu test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_plot_menu.moc"
