// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a worksheet figure costs against the redraw it stands beside: per
// family at scales 5 and 20, one redraw on the bitmap (the yardstick), the
// curve traced for the figure (adaptive sampling, with the number of
// vertices it keeps), and the whole figure drawn as an SVG document (with
// its size), as saving and printing make it.
#include "export/worksheet.h"
#include "plot/axes.h"
#include "plot/curve.h"
#include "surface/qimage_surface.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using plot::Family;

plotexport::Worksheet startSheet(Family family, int scale)
{
    const QSize size = family == Family::Logarithmic ? QSize(232, 225) : QSize(232, 232);
    switch (family) {
    case Family::Cubic: return {family, size, scale, {1, 1, 1, 1}, QStringLiteral("y = x³ + x² + x + 1")};
    case Family::Parabola: return {family, size, scale, {1, 1, 1}, QStringLiteral("y = x² + x + 1")};
    case Family::Hyperbola: return {family, size, scale, {1, 1}, QStringLiteral("y = 1/x + 1")};
    default: return {family, size, scale, {2, 1}, QStringLiteral("y = 2x + 1")};
    }
}

void redraw(benchmark::State& state, const plotexport::Worksheet& sheet)
{
    plot::QImageSurface bitmap(sheet.size);
    std::vector<std::string> texts;
    for (const int k : sheet.coefficients)
        texts.push_back(std::to_string(k));
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    for (auto _ : state) {
        plot::PlotState plot;
        plot::drawAxes(plot, bitmap, sheet.size.width(), sheet.size.height(), std::to_string(sheet.scale));
        plot::traceCurve(plot, bitmap, plot::functionPanel(sheet.family), views);
        benchmark::DoNotOptimize(bitmap.image().constBits());
    }
}

void curve(benchmark::State& state, const plotexport::Worksheet& sheet)
{
    std::size_t vertices = 0;
    for (auto _ : state) {
        vertices = 0;
        for (const QPolygonF& piece : plotexport::curvePieces(sheet))
            vertices += std::size_t(piece.size());
    }
    state.counters["vertices"] = double(vertices);
}

void svg(benchmark::State& state, const plotexport::Worksheet& sheet)
{
    qsizetype bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        const plotexport::FigureOptions options;  // half a millimetre a pixel, the curve
        generator.setSize(plotexport::figureSize(sheet, options).toSize());
        QPainter painter(&generator);
        plotexport::drawWorksheet(painter, sheet, options);
        painter.end();
        bytes = buffer.data().size();
    }
    state.counters["bytes"] = double(bytes);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const auto& panel : plot::kFunctionPanels) {
        for (int scale : {5, 20}) {
            const std::string name = std::string(panel.name) + "/scale " + std::to_string(scale);
            const plotexport::Worksheet sheet = startSheet(panel.family, scale);
            benchmark::RegisterBenchmark(("redraw/" + name).c_str(), [=](benchmark::State& s) { redraw(s, sheet); });
            benchmark::RegisterBenchmark(("worksheet curve/" + name).c_str(), [=](benchmark::State& s) { curve(s, sheet); });
            benchmark::RegisterBenchmark(("worksheet SVG/" + name).c_str(), [=](benchmark::State& s) { svg(s, sheet); });
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
