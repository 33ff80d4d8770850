// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/plot_speech.h"

#include "controls/timage.h"
#include "window/plot_saved.h"
#include "window/plot_texts.h"

#include <exception>

namespace window {

QString plotName(const QString& panelName, const PlotValues& values)
{
    return panelName + QStringLiteral(": ") + formulaText(values) + QStringLiteral(", масштаб ")
           + QString::number(values.scale);
}

QString plotDescription(const plot::KeyPoints& points, const PanelState& state)
{
    QString description = QString::fromStdString(points.summary);
    // The space goes in only after a summary, so a plot without one gets the saved note with no
    // blank in front.
    if (!state.savedTo.isEmpty())
        description += (description.isEmpty() ? QString() : QStringLiteral(" ")) + savedText(state.savedTo);
    return description;
}

namespace {

void speakPlot(Panel& panel, const Redraw& redraw)
{
    panel.plot()->setSpokenText(plotName(panel.name(), redraw.values), plotDescription(redraw.keyPoints, panel.state));
}

}  // namespace

void renewPlotSpeech(Panel& panel)
{
    try {
        // Values and key points are both worked out before speakPlot sets anything, so an
        // exception from either leaves the old name and description whole.
        const PlotValues values = panel.values();
        const plot::KeyPoints keyPoints = plot::keyPoints(panel.family(), values.coefficients);
        speakPlot(panel, {values, keyPoints});
    } catch (const std::exception&) {
        // A box without a number: the plot says what it said.
    }
}

void attachPlotSpeech(const Panels& panels)
{
    for (Panel* panel : panels) {
        // The template is cut out once, when the listener is attached, and each listener keeps its
        // own copy. Everything after the first ": " counts, so "A: B: C" gives "B: C", and a name
        // without that separator gives an empty description.
        controls::TImage* formula = panel->controls().formula;
        // The layout names a picture after its family's formula with letters;
        // that stays as its description.
        const QString formulaTemplate = formula->accessibleName().section(QStringLiteral(": "), 1);
        panel->listen(Listener::Speech, [panel, formula, formulaTemplate](const Redraw& redraw) {
            speakPlot(*panel, redraw);
            formula->setSpokenText(panel->name() + QStringLiteral(": формула ") + formulaText(redraw.values),
                                   formulaTemplate);
        });
    }
}

}  // namespace window
