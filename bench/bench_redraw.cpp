// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One panel redraw (frame, then curve) on the real bitmap, per family at
// scales 5 and 20, and the slowest of them. What a redraw is worth against
// the rest of a click (events, layout, paint, the screen) is what
// bench/click_cost.sh measures, in instructions against a bare Qt label.
#include "plot/axes.h"
#include "plot/curve.h"
#include "start_plots.h"
#include "surface/qimage_surface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using plot::Family;

void redraw(benchmark::State& state, Family family, int scale)
{
    const StartPlot& start = startPlot(family);
    const QSize size = start.place.size();
    plot::QImageSurface surface(size);
    plot::PlotState plotState;
    const std::string scaleText = std::to_string(scale);
    const std::vector<std::string_view> coefficients(start.coefficients.begin(), start.coefficients.end());
    const auto& panel = plot::functionPanel(family);
    for (auto _ : state) {
        plot::drawAxes(plotState, surface, size.width(), size.height(), scaleText);
        plot::traceCurve(plotState, surface, panel, coefficients);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

// Keeps each run's time per iteration so main can name the slowest.
class TimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const auto& panel : plot::kFunctionPanels)
        for (int scale : {5, kStartScale})
            benchmark::RegisterBenchmark(
                ("redraw/" + std::string(panel.name) + "/scale " + std::to_string(scale)).c_str(),
                [family = panel.family, scale](benchmark::State& s) { redraw(s, family, scale); });

    TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::string worstName;
    double worst = 0;
    for (const auto& [name, time] : reporter.times)
        if (time > worst) {
            worst = time;
            worstName = name;
        }
    if (!worstName.empty())
        std::cout << "\nslowest redraw: " << worstName << ", " << worst << " ns\n";
    return 0;
}
