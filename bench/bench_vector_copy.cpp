// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What keeping a plot's drawing costs a redraw, and what its vector copy
// costs: per family at scales 5 and 20, one redraw on the bare bitmap, the
// same redraw through the drawing log (as the window draws), and the SVG
// document made from the log (as the menu's save and print make it).
#include "plot/axes.h"
#include "plot/curve.h"
#include "surface/drawing_log.h"
#include "surface/qimage_surface.h"
#include "surface/svg_surface.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using plot::Family;

// The bitmap, the axes and the SVG document all take their size from here, so the three
// measurements of a family cover the same area. The logarithmic plot is 7 pixels shorter than the
// others.
QSize imageSize(Family family)
{
    return family == Family::Logarithmic ? QSize(232, 225) : QSize(232, 232);
}

// The views point at string literals, which live as long as the program, so the returned vector
// can be passed on freely. The number of texts depends on the family: four for the cubic, two for
// the three listed together, three for the rest.
std::vector<std::string_view> startCoefficients(Family family)
{
    switch (family) {
    case Family::Cubic: return {"1", "1", "1", "1"};
    case Family::StraightLine:
    case Family::Exponential:
    case Family::Logarithmic: return {"2", "1"};
    default: return {"1", "1", "1"};
    }
}

// Each call starts from a fresh state, so no redraw inherits from the one before. The axes must
// come first: the curve is given no scale of its own, only the state that drawAxes has worked on.
void draw(plot::Surface& surface, Family family, int scale)
{
    plot::PlotState state;
    const QSize size = imageSize(family);
    plot::drawAxes(state, surface, size.width(), size.height(), std::to_string(scale));
    plot::traceCurve(state, surface, plot::functionPanel(family), startCoefficients(family));
}

void bare(benchmark::State& state, Family family, int scale)
{
    plot::QImageSurface bitmap(imageSize(family));
    for (auto _ : state) {
        draw(bitmap, family, scale);
        // Keeps the compiler from discarding the drawing as unused; constBits reads the pixels
        // without detaching a copy.
        benchmark::DoNotOptimize(bitmap.image().constBits());
    }
}

void logged(benchmark::State& state, Family family, int scale)
{
    plot::QImageSurface bitmap(imageSize(family));
    plot::DrawingLog log(bitmap);
    for (auto _ : state) {
        draw(log, family, scale);
        benchmark::DoNotOptimize(bitmap.image().constBits());
    }
    // Set once after the loop and without a rate or average flag, so the log's size is reported as
    // it stands, not divided by the iterations.
    state.counters["kept operations"] = double(log.size());
}

void svg(benchmark::State& state, Family family, int scale)
{
    plot::QImageSurface bitmap(imageSize(family));
    plot::DrawingLog log(bitmap);
    // Recorded before the timed loop, so the time covers only building, replaying into and
    // finishing a new document per iteration.
    draw(log, family, scale);
    std::size_t bytes = 0;
    for (auto _ : state) {
        plot::SvgSurface document(imageSize(family), QStringLiteral("title"), QStringLiteral("description"));
        log.replay(document);
        bytes = std::size_t(document.finish().size());
    }
    state.counters["bytes"] = double(bytes);
}

}  // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, which picks its platform plugin when constructed. A
    // platform already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const auto& panel : plot::kFunctionPanels) {
        for (int scale : {5, 20}) {
            const std::string name = std::string(panel.name) + "/scale " + std::to_string(scale);
            // The lambdas run only in RunSpecifiedBenchmarks, after these loops have ended, so
            // they capture family and scale by value.
            const Family family = panel.family;
            benchmark::RegisterBenchmark(("bare bitmap/" + name).c_str(),
                                         [=](benchmark::State& s) { bare(s, family, scale); });
            benchmark::RegisterBenchmark(("through the log/" + name).c_str(),
                                         [=](benchmark::State& s) { logged(s, family, scale); });
            benchmark::RegisterBenchmark(("SVG copy/" + name).c_str(),
                                         [=](benchmark::State& s) { svg(s, family, scale); });
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
