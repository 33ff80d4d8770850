// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/crisp_plots.h"

#include "controls/tedit.h"
#include "controls/timage.h"
#include "surface/plot_at_ratio.h"
#include "window/key_point_window.h"
#include "window/plot_tooltip.h"
#include "window/picture_saving.h"
#include "window/plot_menu.h"

#include <exception>

QImage renderPlot(const PlotPanel& panel, qreal ratio, bool marked)
{
    plot::PlotTexts texts{panel.family, panel.image->size(), panel.scaleBox->text().toStdString(), {}};
    for (const controls::TEdit* box : panel.coefficientBoxes)
        texts.coefficients.push_back(box->text().toStdString());
    if (marked)
        texts.marks = keyPointsOf(readPlotValues(panel));
    return plot::drawPlotAtRatio(texts, ratio);
}

void attachCrispPlots(TForm1& form)
{
    for (const PlotPanel& panel : plotPanels(form)) {
        // The boxes hold the values the bitmap was last drawn from: every
        // change of a box is followed by its panel's redraw.
        panel.image->setHiResSource([panel, &form](qreal ratio) {
            try {
                return renderPlot(panel, ratio, markingKeyPoints(form, panel.family));
            } catch (const std::exception&) {
                return QImage();  // shown as the bitmap instead
            }
        });
    }
}
