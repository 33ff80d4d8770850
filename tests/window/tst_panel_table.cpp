// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The panel table against the window it describes: each row's controls lie
// on its own panel and are tied together as the layout ties them, its
// routines redraw its plot and no other, and its names fit its family.

#include "panels.h"
#include "pictures/formula_picture.h"
#include "unit1_panels.h"
#include "window/plot_menu.h"
#include "window_fixture.h"

#include <QtTest>

#include <set>
#include <string>

namespace {

const char kLetters[] = {'a', 'b', 'c', 'd'};

}  // namespace

class TestPanelTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(showForm1()); }

    void everyFamilyHasOneRow()
    {
        std::set<plot::Family> families;
        std::set<std::string> slugs;
        for (const PanelRow& row : panelTable()) {
            families.insert(row.family);
            slugs.insert(row.slug);
            QCOMPARE(&panelRow(row.family), &row);
        }
        QCOMPARE(families.size(), plot::kFunctionPanels.size());
        QCOMPARE(slugs.size(), plot::kFunctionPanels.size());
    }

    void rowAgreesWithLayout_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < panelTable().size(); ++i)
            QTest::newRow(panelTable()[i].slug) << int(i);
    }

    // The controls are the panel's own, the spinners change the boxes in
    // the table's order, and the boxes are the coefficients a, b, c, d and
    // the scale a screen reader names them as.
    void rowAgreesWithLayout()
    {
        QFETCH(int, index);
        const PanelRow& row = panelTable()[std::size_t(index)];
        const TForm1& f = *Form1;
        controls::TPanel* panel = f.*row.panel;
        QString family = QString::fromUtf8(row.name);
        QCOMPARE(panel->accessibleName(), family);
        const QWidget* own[] = {f.*row.image, f.*row.formula, f.*row.scaleBox, f.*row.trackBar};
        for (const QWidget* control : own)
            QCOMPARE(control->parentWidget(), panel);

        const auto boxes = row.coefficientBoxesOf(f);
        const auto spinners = row.spinnersOf(f);
        QCOMPARE(int(boxes.size()), plot::functionPanel(row.family).coefficientCount);
        QCOMPARE(spinners.size(), boxes.size() + 1);
        family += QStringLiteral(": ");
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            QCOMPARE(boxes[i]->parentWidget(), panel);
            QCOMPARE(spinners[i]->associate(), boxes[i]);
            QCOMPARE(boxes[i]->accessibleName(), family + QStringLiteral("коэффициент ") + QLatin1Char(kLetters[i]));
        }
        QCOMPARE(spinners.back()->associate(), f.*row.scaleBox);
        QCOMPARE((f.*row.scaleBox)->accessibleName(), family + QStringLiteral("масштаб h"));

        // The track bar writes the table's scale box.
        controls::TTrackBar* bar = f.*row.trackBar;
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE((f.*row.scaleBox)->text(), QString::number(bar->position()));
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE((f.*row.scaleBox)->text(), QStringLiteral("20"));

        // The formula picture is the one named by the slug.
        controls::TImage* formula = f.*row.formula;
        const QImage expected = pictures::loadFormulaPicture(QStringLiteral(":/formulas/%1.jpg").arg(row.slug));
        const QImage shown = formula->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect common = expected.rect() & formula->rect();
        QCOMPARE(shown.copy(common), expected.convertToFormat(QImage::Format_RGB32).copy(common));
    }

    // The row's routines redraw its own plot from its own boxes, and leave
    // every other plot as it was.
    void routinesDrawTheRowsPlot_data() { rowAgreesWithLayout_data(); }
    void routinesDrawTheRowsPlot()
    {
        QFETCH(int, index);
        const auto panels = panelsOf(*Form1);
        for (const PanelControls& panel : panels)
            scribble(panel);
        const PanelRow& row = panelTable()[std::size_t(index)];
        row.axes();
        row.curve();
        for (std::size_t i = 0; i < panels.size(); ++i) {
            QCOMPARE(scribbled(panels[i]), int(i) != index);
            if (int(i) != index) {
                panels[i].axes();
                panels[i].curve();
            }
            QVERIFY(panels[i].image->bitmap() == freshRedraw(panels[i]));
        }
    }

    // The plot menu takes a plot from the row's image and boxes, and a saved
    // file is named after the row's slug and the boxes' values.
    void menuAndFileNamesFollowTheRow_data() { rowAgreesWithLayout_data(); }
    void menuAndFileNamesFollowTheRow()
    {
        QFETCH(int, index);
        const PanelRow& row = panelTable()[std::size_t(index)];
        const PlotPanel taken = plotPanels(*Form1)[std::size_t(index)];
        QCOMPARE(taken.family, row.family);
        QCOMPARE(taken.image, Form1->*row.image);
        QCOMPARE(taken.scaleBox, Form1->*row.scaleBox);
        QVERIFY(taken.coefficientBoxes == row.coefficientBoxesOf(*Form1));

        QString expected = QString::fromLatin1(row.slug);
        const auto boxes = row.coefficientBoxesOf(*Form1);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            expected += QStringLiteral("_") + QLatin1Char(kLetters[i]) + boxes[i]->text();
        expected += QStringLiteral("_h20.png");
        QCOMPARE(defaultFileName(readPlotValues(taken), QStringLiteral("png")), expected);
        for (const QChar c : QString::fromLatin1(row.slug))
            QVERIFY2(c >= u'a' && c <= u'z', row.slug);
    }
};

int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestPanelTable test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_panel_table.moc"
