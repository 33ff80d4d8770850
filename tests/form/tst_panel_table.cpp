// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The panel table against the window it describes: each row's controls lie
// on its own panel and are tied together as the layout ties them, its
// routines redraw its plot and no other, its names fit its family, and the
// panel model the form makes of it holds the same controls and names.

#include "panels.h"
#include "pictures/formula_picture.h"
#include "unit1_panels.h"
#include "window/plot_texts.h"
#include "window_fixture.h"

#include <QtTest>

#include <set>
#include <string>
#include <vector>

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
        std::vector<controls::TUpDown*> spinners;
        for (int i = 0; i <= row.coefficientCount(); ++i)
            spinners.push_back(f.*row.spinners[std::size_t(i)]);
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
        for (const window::Panel& panel : panels)
            scribble(panel);
        const PanelRow& row = panelTable()[std::size_t(index)];
        row.axes();
        row.curve();
        for (std::size_t i = 0; i < panels.size(); ++i) {
            QCOMPARE(scribbled(panels[i]), int(i) != index);
            if (int(i) != index)
                panels[i].redraw();
            QVERIFY(panels[i].plot()->bitmap() == freshRedraw(panels[i]));
        }
    }

    // The panel model is made of the row's controls, in the row's order, and
    // a saved file is named after the row's slug and the boxes' values.
    void modelAndFileNamesFollowTheRow_data() { rowAgreesWithLayout_data(); }
    void modelAndFileNamesFollowTheRow()
    {
        QFETCH(int, index);
        const PanelRow& row = panelTable()[std::size_t(index)];
        const window::Panel& model = panelsOf(*Form1)[index];
        QCOMPARE(model.family(), row.family);
        QCOMPARE(model.slug(), row.slug);
        QCOMPARE(model.name(), QString::fromUtf8(row.name));
        const window::PanelControls& c = model.controls();
        QCOMPARE(c.panel, Form1->*row.panel);
        QCOMPARE(c.plot, Form1->*row.image);
        QCOMPARE(c.formula, Form1->*row.formula);
        QCOMPARE(c.scaleBox, Form1->*row.scaleBox);
        QCOMPARE(c.trackBar, Form1->*row.trackBar);
        QVERIFY(c.coefficientBoxes == row.coefficientBoxesOf(*Form1));
        QCOMPARE(c.spinners.size(), c.coefficientBoxes.size() + 1);
        for (std::size_t i = 0; i < c.spinners.size(); ++i)
            QCOMPARE(c.spinners[i], Form1->*row.spinners[i]);
        QCOMPARE(&Form1->panels().of(row.family), &model);

        QString expected = QString::fromLatin1(row.slug);
        const auto boxes = row.coefficientBoxesOf(*Form1);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            expected += QStringLiteral("_") + QLatin1Char(kLetters[i]) + boxes[i]->text();
        expected += QStringLiteral("_h20.png");
        QCOMPARE(window::defaultFileName(model.slug(), model.values(), QStringLiteral("png")), expected);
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
