// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/plot_at_ratio.h"

#include "plot/axes.h"
#include "plot/curve.h"
#include "plot/fine_curve.h"
#include "plot/key_point_marks.h"
#include "plot/number_text.h"
#include "surface/fine_image_surface.h"
#include "surface/qimage_surface.h"

#include <string_view>

namespace plot {

// Turns one set of plot texts into an image by running the same sequence on one of two surfaces,
// chosen by the ratio: axes first, then the curve and any trace, then marks. One local PlotState
// passes from the axes to the later steps that take it, so their order matters.
QImage drawPlotAtRatio(const PlotTexts& texts, double ratio)
{
    // These views point into the strings of texts, which must outlive them.
    const std::vector<std::string_view> coefficients(texts.coefficients.begin(), texts.coefficients.end());
    const FunctionPanel& panel = functionPanel(texts.family);
    PlotState state;
    // A trace draws the current curve again from its coefficients' values.
    std::vector<int> current;
    // Without a trace nothing is parsed here: current stays empty and the scale below is 0.
    if (!texts.trace.empty())
        for (const std::string& text : texts.coefficients)
            current.push_back(parseInteger(text));
    const TracedPlot traced{texts.family, texts.size.width(), texts.size.height(),
                            texts.trace.empty() ? 0 : parseInteger(texts.scale), current, texts.trace};
    // The comparison is exact, so even 1.001 takes the antialiased path.
    if (ratio == 1.0) {
        QImageSurface bitmap(texts.size);
        drawAxes(state, bitmap, texts.size.width(), texts.size.height(), texts.scale);
        traceCurve(state, bitmap, panel, coefficients);
        drawTrace(bitmap, traced);
        if (texts.marks)
            drawKeyPointMarks(state, bitmap, *texts.marks);
        // The bitmap's painter is still open, so this copy is deep and outlives the local surface.
        return bitmap.image().convertToFormat(QImage::Format_RGB32);
    }
    FineImageSurface fine(texts.size, ratio);
    drawAxes(state, fine, texts.size.width(), texts.size.height(), texts.scale);
    if (texts.trace.empty())
        traceCurveFinely(state, fine, panel, coefficients, ratio);
    else
        drawTraceFinely(fine, traced, ratio);  // the curve drawn once, over the trace
    if (texts.marks)
        drawKeyPointMarks(state, fine, *texts.marks);
    return fine.image();
}

}  // namespace plot
