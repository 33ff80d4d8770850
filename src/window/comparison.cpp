// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/comparison.h"

#include "controls/contrast.h"
#include "controls/timage.h"
#include "controls/tpanel.h"
#include "plot/common_points.h"
#include "plot/frame.h"
#include "plot/intersections.h"

#include <QScopeGuard>

#include <cmath>
#include <stdexcept>

namespace window {

namespace {

// What a line of a drawing needs against its ground to be seen (the
// contrast WCAG 2 asks of graphics that carry meaning).
constexpr double kLeastContrast = 3.0;

QColor scaled(const QColor& color, double factor)
{
    const auto part = [factor](int value) { return int(std::floor(value * factor)); };
    return QColor(part(color.red()), part(color.green()), part(color.blue()));
}

plot::Intersections commonPoints(const PlotValues& values, const plot::ComparedCurve& other)
{
    return plot::intersections({values.family, values.coefficients}, {other.family, other.coefficients},
                               plot::plotRange(values.size.width(), values.size.height(), values.scale));
}

// Set while the plots compared with a panel are redrawn after it: their
// redraws are not passed on, since what they show of a panel depends on
// that panel's values alone. So two panels compared with each other redraw
// once each, not for ever.
bool following = false;

void redrawFollowers(const Panel& panel, const Panels& panels)
{
    if (following)
        return;
    following = true;
    const auto done = qScopeGuard([] { following = false; });
    for (Panel* other : panels) {
        if (other == &panel || other->state.comparison.with.data() != &panel)
            continue;
        try {
            (void)other->values();
        } catch (const std::invalid_argument&) {
            continue;  // its own redraw says what is wrong with its box, not this panel's
        }
        other->redraw();
    }
}

}  // namespace

void setComparison(Panel& panel, Panel* with)
{
    panel.state.comparison.with = with == &panel ? nullptr : with;
    panel.redraw();
}

void compareAnew(Panel& panel, const PlotValues& values)
{
    Comparison& comparison = panel.state.comparison;
    comparison.curve.reset();
    comparison.common.reset();
    const Panel* with = comparison.with.data();
    if (!with)
        return;
    std::optional<PlotValues> other;
    try {
        other = with->values();
    } catch (const std::invalid_argument&) {
        return;  // no curve to draw until its boxes hold numbers again
    }
    comparison.curve = plot::ComparedCurve{other->family, other->coefficients,
                                           comparedColor(with->controls().panel->color())};
    comparison.common = commonPoints(values, *comparison.curve);
}

plot::KeyPoints shownKeyPoints(const Panel& panel, const PlotValues& values)
{
    plot::KeyPoints points = plot::keyPoints(values.family, values.coefficients);
    if (panel.state.comparison.common)
        plot::addCommonPoints(points, *panel.state.comparison.common);
    return points;
}

PlotLayers plotLayersOf(const Panel& panel)
{
    PlotLayers layers{std::nullopt, panel.state.comparison.curve, panel.state.trace.earlier()};
    if (panel.state.marking)
        layers.marks = shownKeyPoints(panel, panel.values());
    return layers;
}

PlotLayers plotLayersFor(const PlotValues& values, bool marked, const std::optional<plot::ComparedCurve>& compared,
                         const std::vector<plot::Coefficients>& trace)
{
    PlotLayers layers{std::nullopt, compared, trace};
    if (marked) {
        layers.marks = plot::keyPoints(values.family, values.coefficients);
        if (compared)
            plot::addCommonPoints(*layers.marks, commonPoints(values, *compared));
    }
    return layers;
}

plot::Color comparedColor(const QColor& panelColor)
{
    const QColor white(Qt::white);
    QColor shade = panelColor.toRgb();
    if (controls::contrastRatio(shade, white) < kLeastContrast) {
        // The contrast grows as the factor falls (black has 21:1): halve the
        // interval of factors between one that reads and one that does not.
        double reads = 0, fails = 1;
        for (int step = 0; step < 24; ++step) {
            const double middle = (reads + fails) / 2;
            (controls::contrastRatio(scaled(shade, middle), white) >= kLeastContrast ? reads : fails) = middle;
        }
        shade = scaled(shade, reads);
    }
    return plot::Color(shade.red()) | plot::Color(shade.green()) << 8 | plot::Color(shade.blue()) << 16;
}

void attachComparisons(const Panels& panels)
{
    for (Panel* panel : panels)
        panel->listen(Listener::Compare, [panel, panels](const Redraw& redraw) {
            if (const std::optional<plot::ComparedCurve>& curve = panel->state.comparison.curve) {
                const PlotValues& v = redraw.values;
                const plot::PlotState frame = plot::frameFor(v.size.width(), v.size.height(), v.scale);
                plot::Surface& canvas = panel->plot()->canvas();
                plot::traceComparedCurve(frame, canvas, *curve);
                // The routines drew the plot's own curve before it: the same
                // red curve goes over it again, pixel for pixel, so it lies on
                // top as in a plot drawn afresh (drawPlotAtRatio).
                plot::traceComparedCurve(frame, canvas, {v.family, v.coefficients, plot::kRed});
            }
            redrawFollowers(*panel, panels);
        });
}

}  // namespace window
