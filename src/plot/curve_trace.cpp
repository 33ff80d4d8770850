// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/curve_trace.h"

#include "plot/axes.h"
#include "plot/curve.h"
#include "plot/frame.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace plot {

namespace {

// What the trace's drawing routines draw on instead of the surface itself:
// the axes drawn again over the earlier curves must not wipe them, and an
// earlier curve is traced by the same routine as the current one, whose
// red becomes the curve's tint. Fine lines go on to `fine`, the same
// surface when it takes them.
class TraceSurface final : public FineSurface {
public:
    TraceSurface(Surface& target, FineSurface* fine, std::optional<Color> tint)
        : target_(target), fine_(fine), tint_(tint)
    {
    }

    void setBrushColor(Color color) override { target_.setBrushColor(color); }
    void clear() override {}
    void setPenColor(Color color) override { target_.setPenColor(tint_.value_or(color)); }
    void setPenWidth(int width) override { target_.setPenWidth(width); }
    void moveTo(std::int32_t x, std::int32_t y) override { target_.moveTo(x, y); }
    void lineTo(std::int32_t x, std::int32_t y) override { target_.lineTo(x, y); }
    void moveToFine(double x, double y) override
    {
        if (fine_)
            fine_->moveToFine(x, y);
    }
    void lineToFine(double x, double y) override
    {
        if (fine_)
            fine_->lineToFine(x, y);
    }

private:
    Surface& target_;
    FineSurface* fine_;
    std::optional<Color> tint_;
};

// Traces one curve in the plot's frame, on the bitmap or finely.
void traceOne(TraceSurface& surface, PlotState& state, const TracedPlot& plot, std::span<const int> coefficients,
              double resolution, bool fine)
{
    std::vector<std::string> texts;
    for (const int value : coefficients)
        texts.push_back(std::to_string(value));
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    if (fine)
        traceCurveFinely(state, surface, functionPanel(plot.family), views, resolution);
    else
        traceCurve(state, surface, functionPanel(plot.family), views);
}

void drawLayers(Surface& surface, FineSurface* fine, const TracedPlot& plot, double resolution)
{
    const std::size_t count = plot.earlier.size();
    if (count == 0)
        return;
    for (std::size_t i = 0; i < count; ++i) {
        TraceSurface tinted(surface, fine, traceTint(count - 1 - i, count));
        PlotState state = frameFor(plot.width, plot.height, plot.scale);
        traceOne(tinted, state, plot, plot.earlier[i], resolution, fine != nullptr);
    }
    // The axes again over the earlier curves, then the current curve: on
    // the bitmap the same black and red pixels as before, where no earlier
    // curve ran.
    TraceSurface plain(surface, fine, std::nullopt);
    PlotState state;
    drawAxes(state, plain, plot.width, plot.height, std::to_string(plot.scale));
    traceOne(plain, state, plot, plot.current, resolution, fine != nullptr);
}

}  // namespace

void CurveTrace::drawn(const Coefficients& now)
{
    if (current_ && *current_ != now) {
        std::erase(earlier_, *current_);
        earlier_.push_back(*current_);
    }
    std::erase(earlier_, now);
    if (earlier_.size() > kMostCurves)
        earlier_.erase(earlier_.begin(), earlier_.end() - std::ptrdiff_t(kMostCurves));
    current_ = now;
}

Color traceTint(std::size_t age, std::size_t count)
{
    constexpr std::size_t kNewest = 128, kStretch = 230 - kNewest, kFewestSteps = 4;
    const std::size_t steps = std::max(count > 0 ? count - 1 : 0, kFewestSteps);
    const Color light = Color(kNewest + std::min(age, steps) * kStretch / steps);
    return kRed | light << 8 | light << 16;
}

void drawTrace(Surface& surface, const TracedPlot& plot)
{
    drawLayers(surface, nullptr, plot, 1.0);
}

void drawTraceFinely(FineSurface& surface, const TracedPlot& plot, double resolution)
{
    drawLayers(surface, &surface, plot, resolution);
}

}  // namespace plot
