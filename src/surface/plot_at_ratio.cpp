// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/plot_at_ratio.h"

#include "plot/axes.h"
#include "plot/curve.h"
#include "plot/fine_curve.h"
#include "plot/key_point_marks.h"
#include "surface/fine_image_surface.h"
#include "surface/qimage_surface.h"

#include <string_view>

namespace plot {

QImage drawPlotAtRatio(const PlotTexts& texts, double ratio)
{
    const std::vector<std::string_view> coefficients(texts.coefficients.begin(), texts.coefficients.end());
    const FunctionPanel& panel = functionPanel(texts.family);
    PlotState state;
    if (ratio == 1.0) {
        QImageSurface bitmap(texts.size);
        drawAxes(state, bitmap, texts.size.width(), texts.size.height(), texts.scale);
        if (texts.compared)
            traceComparedCurve(state, bitmap, *texts.compared);
        traceCurve(state, bitmap, panel, coefficients);
        if (texts.marks)
            drawKeyPointMarks(state, bitmap, *texts.marks);
        return bitmap.image().convertToFormat(QImage::Format_RGB32);
    }
    FineImageSurface fine(texts.size, ratio);
    drawAxes(state, fine, texts.size.width(), texts.size.height(), texts.scale);
    if (texts.compared)
        traceComparedCurveFinely(state, fine, *texts.compared, ratio);
    traceCurveFinely(state, fine, panel, coefficients, ratio);
    if (texts.marks)
        drawKeyPointMarks(state, fine, *texts.marks);
    return fine.image();
}

}  // namespace plot
