// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/plot_speech.h"

#include "window/plot_tooltip.h"
#include "unit1_panels.h"
#include "window/plot_menu.h"

#include <exception>

using controls::TImage;

namespace {

QString panelName(const PlotPanel& panel)
{
    return panel.image->parentWidget()->accessibleName();
}

void speak(const PlotPanel& panel, TImage* formula, const QString& formulaTemplate)
{
    PlotValues values;
    try {
        values = readPlotValues(panel);
    } catch (const std::exception&) {
        return;  // a box that holds no number: the names stay as they were
    }
    panel.image->setSpokenText(plotName(panelName(panel), values), plotSummary(values));
    formula->setSpokenText(panelName(panel) + QStringLiteral(": формула ") + formulaText(values),
                           formulaTemplate);
}

}  // namespace

QString plotName(const QString& panelName, const PlotValues& values)
{
    return panelName + QStringLiteral(": ") + formulaText(values) + QStringLiteral(", масштаб ")
           + QString::number(values.scale);
}

void attachPlotSpeech(TForm1& form)
{
    for (const PlotPanel& panel : plotPanels(form)) {
        TImage* formula = form.*panelRow(panel.family).formula;
        // The layout names a picture after its family's formula with letters;
        // that stays as its description.
        const QString formulaTemplate = formula->accessibleName().section(QStringLiteral(": "), 1);
        const auto update = [panel, formula, formulaTemplate] { speak(panel, formula, formulaTemplate); };
        update();
        // After the marks: the texts follow each redraw of this panel's plot.
        QObject::connect(&form, &TForm1::plotDrawn, &form, [panel, update](TImage* image) {
            if (image == panel.image)
                update();
        });
    }
}
