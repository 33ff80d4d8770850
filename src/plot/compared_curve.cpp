// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/compared_curve.h"

#include "plot/curve.h"

#include <string>
#include <string_view>

namespace plot {

namespace {

// The traces read the boxes' texts; an integer's decimal text reads back as
// the same integer, so the curve is the one the other panel draws.
struct CoefficientTexts {
    explicit CoefficientTexts(const ComparedCurve& curve)
    {
        const std::size_t count = std::size_t(functionPanel(curve.family).coefficientCount);
        for (std::size_t i = 0; i < count; ++i)
            texts.push_back(std::to_string(i < curve.coefficients.size() ? curve.coefficients[i] : 0));
        views.assign(texts.begin(), texts.end());
    }
    CoefficientTexts(const CoefficientTexts&) = delete;  // the views point into texts
    CoefficientTexts& operator=(const CoefficientTexts&) = delete;
    std::vector<std::string> texts;
    std::vector<std::string_view> views;
};

}  // namespace

void traceComparedCurve(const PlotState& frame, Surface& surface, const ComparedCurve& curve)
{
    const CoefficientTexts coefficients(curve);
    PlotState state = frame;
    traceCurve(state, surface, functionPanel(curve.family), coefficients.views, curve.color);
}

void traceComparedCurveFinely(const PlotState& frame, FineSurface& surface, const ComparedCurve& curve,
                              double resolution)
{
    const CoefficientTexts coefficients(curve);
    PlotState state = frame;
    traceCurveFinely(state, surface, functionPanel(curve.family), coefficients.views, resolution, curve.color);
}

}  // namespace plot
