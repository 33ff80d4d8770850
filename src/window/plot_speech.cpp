// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/plot_speech.h"

#include "controls/timage.h"
#include "window/plot_texts.h"

namespace window {

QString plotName(const QString& panelName, const PlotValues& values)
{
    return panelName + QStringLiteral(": ") + formulaText(values) + QStringLiteral(", масштаб ")
           + QString::number(values.scale);
}

void attachPlotSpeech(const Panels& panels)
{
    for (Panel* panel : panels) {
        controls::TImage* formula = panel->controls().formula;
        // The layout names a picture after its family's formula with letters;
        // that stays as its description.
        const QString formulaTemplate = formula->accessibleName().section(QStringLiteral(": "), 1);
        panel->listen(Listener::Speech, [panel, formula, formulaTemplate](const Redraw& redraw) {
            panel->plot()->setSpokenText(plotName(panel->name(), redraw.values),
                                         QString::fromStdString(redraw.keyPoints.summary));
            formula->setSpokenText(panel->name() + QStringLiteral(": формула ") + formulaText(redraw.values),
                                   formulaTemplate);
        });
    }
}

}  // namespace window
