// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/crisp_plots.h"

#include "controls/timage.h"
#include "surface/plot_at_ratio.h"

#include <exception>
#include <string>

namespace window {

QImage renderPlot(const PlotValues& values, qreal ratio, bool marked, const std::vector<plot::Coefficients>& trace)
{
    plot::PlotTexts texts{values.family, values.size, std::to_string(values.scale), {}};
    for (const int value : values.coefficients)
        texts.coefficients.push_back(std::to_string(value));
    if (marked)
        texts.marks = plot::keyPoints(values.family, values.coefficients);
    texts.trace = trace;
    return plot::drawPlotAtRatio(texts, ratio);
}

void attachCrispPlots(const Panels& panels)
{
    for (Panel* panel : panels) {
        // The boxes hold the values the bitmap was last drawn from: every
        // change of a box is followed by its panel's redraw.
        panel->plot()->setHiResSource([panel](qreal ratio) {
            try {
                return renderPlot(panel->values(), ratio, panel->state.marking, panel->state.trace.earlier());
            } catch (const std::exception&) {
                return QImage();  // shown as the bitmap instead
            }
        });
    }
}

}  // namespace window
