// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "crisp_plot.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace crisp {

// The curve's centre line in device pixels, sampled a quarter of a device
// pixel apart in x from firstX to lastX, with the segments across a pole
// left out. Each piece is one unbroken polyline.
inline std::vector<std::vector<QPointF>> graphPieces(const Frame& f, const std::function<double(double)>& y,
                                                     double firstX, double lastX)
{
    std::vector<std::vector<QPointF>> pieces(1);
    const double step = 1.0 / (4 * f.scale * f.ratio);
    const auto device = [&](double x) {
        const double v = std::clamp(y(x), -1e9, 1e9);
        return QPointF((f.x0() + f.scale * x) * f.ratio, (f.y0() - f.scale * v) * f.ratio);
    };
    std::vector<double> xs;
    for (double x = firstX; x < lastX; x += step)
        xs.push_back(x);
    xs.push_back(lastX);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (i > 0 && xs[i - 1] < 0 && xs[i] >= 0) {  // close in on the pole from both sides
            pieces.back().push_back(device(-1e-9));
            pieces.emplace_back();
            pieces.back().push_back(device(1e-9));
        }
        if (xs[i] != 0)
            pieces.back().push_back(device(xs[i]));
    }
    return pieces;
}

inline double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0);
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

inline double distanceToGraph(QPointF p, const std::vector<std::vector<QPointF>>& pieces, double reach)
{
    double best = 1e300;
    for (const auto& piece : pieces)
        for (std::size_t i = 1; i < piece.size(); ++i) {
            const QPointF a = piece[i - 1], b = piece[i];
            if (std::min(a.x(), b.x()) > p.x() + reach || std::max(a.x(), b.x()) < p.x() - reach)
                continue;
            best = std::min(best, distanceToSegment(p, a, b));
        }
    return best;
}

// The curve, read from its red pixels: every pixel more than half red lies
// within the stroke's half-width (ratio device pixels) and one pixel more of
// the function's graph; the graph is drawn wherever it crosses the picture;
// and where it runs gently (slope below 1/2), away from the axes, the
// picture's ends and other branches, each device column holds as much red
// as a stroke of 2·ratio across it.
struct CurveReading {
    QStringList problems;
    int redPixels = 0;
    double worstDistance = 0;
    double worstWidthError = 0;
    int widthColumns = 0;
};

inline CurveReading readCurve(const QImage& image, const Frame& f, const std::function<double(double)>& y,
                              double firstX, double lastX)
{
    CurveReading out;
    const double r = f.ratio;
    const auto pieces = graphPieces(f, y, firstX, lastX);
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column) {
            if (redness(image.pixel(column, row)) <= 0.5)
                continue;
            ++out.redPixels;
            const double d = distanceToGraph(QPointF(column + 0.5, row + 0.5), pieces, r + 2);
            out.worstDistance = std::max(out.worstDistance, d);
            if (d > r + 1 && out.problems.size() < 5)
                out.problems << QStringLiteral("red pixel (%1, %2) is %3 from the graph").arg(column).arg(row).arg(d);
        }

    const auto toX = [&](double column) { return (column / r - f.x0()) / f.scale; };
    const auto toDevice = [&](double x) {
        return QPointF((f.x0() + f.scale * x) * r, (f.y0() - f.scale * y(x)) * r);
    };
    const double margin = 4 * r + 3;
    for (int column = 0; column < image.width(); ++column) {
        const double x = toX(column + 0.5);
        // The trace's last vertex may fall up to a step short of lastX.
        if (x < firstX || x > lastX - 0.1 || (x > -1e-6 && x < 1e-6))
            continue;
        const QPointF p = toDevice(x);
        if (p.y() < 2 * r || p.y() > image.height() - 2 * r || !std::isfinite(p.y()))
            continue;
        bool seen = false;
        for (int row = int(p.y() - r); row <= int(p.y() + r) && !seen; ++row)
            for (int c = column - 1; c <= column + 1 && !seen; ++c)
                seen = c >= 0 && c < image.width() && row >= 0 && row < image.height()
                       && redness(image.pixel(c, row)) > 0.5;
        if (!seen && out.problems.size() < 10)
            out.problems << QStringLiteral("no curve near (%1, %2)").arg(p.x()).arg(p.y());

        // The stroke's width where it runs gently and alone.
        const double h = 1e-4;
        const double slope = (y(x + h) - y(x - h)) / (2 * h);
        const double endGap = 3.0 / f.scale;
        if (std::abs(slope) >= 0.5 || p.y() < margin || p.y() > image.height() - margin
            || std::abs(p.y() - (f.y0() + 0.5) * r) < margin || std::abs(p.x() - (f.x0() + 0.5) * r) < margin
            || x < firstX + endGap || x > lastX - endGap)
            continue;
        const int from = int(std::floor(p.y() - 3 * r - 2)), to = int(std::ceil(p.y() + 3 * r + 2));
        bool alone = true;
        for (int row = from - 2; row <= to + 2; row += to + 4 - from)
            alone = alone && redness(image.pixel(column, row)) == 0;
        if (!alone)
            continue;
        double red = 0;
        for (int row = from; row <= to; ++row)
            red += redness(image.pixel(column, row));
        const double error = red - 2 * r * std::sqrt(1 + slope * slope);
        ++out.widthColumns;
        if (std::abs(error) > std::abs(out.worstWidthError))
            out.worstWidthError = error;
    }
    return out;
}

}  // namespace crisp
