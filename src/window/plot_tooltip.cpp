// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/plot_tooltip.h"

#include "controls/timage.h"
#include "plot/curve_value.h"
#include "plot/frame.h"
#include "plot/key_point_marks.h"
#include "plot/number_text.h"
#include "window/comparison.h"
#include "window/plot_saved.h"
#include "window/plot_texts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

namespace window {

namespace {

void addName(QStringList& names, const std::string& name)
{
    const QString text = QString::fromStdString(name);
    if (!names.contains(text))
        names << text;
}

// Where the plot draws a point in units, in its frame's pixels.
QPointF placed(const plot::PlotState& frame, long double x, long double y, Placing placing)
{
    if (placing == Placing::WholePixels)
        return QPointF(plot::columnOf(frame, x), plot::rowOf(frame, y));
    return QPointF(frame.X0 + double(x) * frame.DD, frame.Y0 - double(y) * frame.DD);
}

bool inside(const plot::PlotState& frame, QPointF at)
{
    // A whole pixel is inside when it lies on the bitmap; an exact place when
    // it lies on the picture, whose pixels reach to the frame's far edges.
    return at.x() >= 0 && at.x() < frame.W && at.y() >= 0 && at.y() < frame.H;
}

double squared(double d) { return d * d; }

}  // namespace

QString pointText(const PlotValues& values, QPointF pixel)
{
    if (values.scale == 0)
        return QStringLiteral("h = 0: единичного отрезка нет, координаты не определены");

    const plot::PlotState frame = plot::frameFor(values.size.width(), values.size.height(), values.scale);
    const double x = (pixel.x() - frame.X0) / values.scale;
    const double y = (frame.Y0 - pixel.y()) / values.scale;
    const QString point = QStringLiteral("x = %1; y = %2").arg(decimalText(x), decimalText(y));

    if (const char* why = plot::outsideDomain(values.family, x))
        return point + QStringLiteral(" — ") + QString::fromUtf8(why);
    const auto onCurve = plot::curveValueAt(values.family, values.coefficients, x);
    if (!onCurve)
        return point + QStringLiteral(" — здесь функция не определена");
    return point + QStringLiteral(" — на кривой y(%1) %2")
                       .arg(decimalText(x), QString::fromStdString(plot::relationText(*onCurve, 2)));
}

QString keyPointNamesNear(const PlotValues& values, QPointF pixel, double reach, Placing placing)
{
    return keyPointNamesNear(values, pixel, plot::keyPoints(values.family, values.coefficients), reach, placing);
}

QString keyPointNamesNear(const PlotValues& values, QPointF pixel, const plot::KeyPoints& points, double reach,
                          Placing placing)
{
    if (values.scale == 0)
        return {};
    const plot::PlotState frame = plot::frameFor(values.size.width(), values.size.height(), values.scale);
    // On whole pixels every distance is whole, its square exact in a double.
    const double reachSquared = squared(reach);

    // The nearest place that holds a key point, and every point drawn there.
    double nearest = std::numeric_limits<double>::infinity();
    QPointF nearestAt;
    QStringList names;
    for (const plot::KeyPoint& point : points.points) {
        const QPointF at = placed(frame, point.x, point.y, placing);
        if (!inside(frame, at))
            continue;
        const double distance = squared(at.x() - pixel.x()) + squared(at.y() - pixel.y());
        // Of two places at the same distance, the first listed keeps it.
        if (distance > reachSquared || distance > nearest || (distance == nearest && at != nearestAt))
            continue;
        if (distance < nearest)
            names.clear();
        nearest = distance;
        nearestAt = at;
        addName(names, point.name);
    }
    if (!names.isEmpty())
        return names.join(QLatin1Char('\n'));

    // Else the lines within reach, asymptotes and the axis of symmetry, the
    // nearer first.
    std::vector<std::pair<double, const std::string*>> near;
    const auto lineNear = [&](bool vertical, long double value, const std::string& name) {
        const QPointF at = placed(frame, value, value, placing);
        const bool in = vertical ? inside(frame, QPointF(at.x(), 0)) : inside(frame, QPointF(0, at.y()));
        const double distance = vertical ? std::abs(at.x() - pixel.x()) : std::abs(at.y() - pixel.y());
        if (in && distance <= reach)
            near.emplace_back(distance, &name);
    };
    for (const plot::Asymptote& line : points.asymptotes)
        lineNear(line.vertical, line.at, line.name);
    for (const plot::GuideLine& line : points.guides)
        lineNear(line.vertical, line.at, line.name);
    std::stable_sort(near.begin(), near.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& [distance, name] : near)
        addName(names, *name);
    return names.join(QLatin1Char('\n'));
}

QString plotToolTip(const PlotValues& values, QPointF pixel, double reach, Placing placing)
{
    return plotToolTip(values, pixel, plot::keyPoints(values.family, values.coefficients), reach, placing);
}

QString plotToolTip(const PlotValues& values, QPointF pixel, const plot::KeyPoints& points, double reach,
                    Placing placing)
{
    const QString names = keyPointNamesNear(values, pixel, points, reach, placing);
    const QString point = pointText(values, pixel);
    return names.isEmpty() ? point : names + QLatin1Char('\n') + point;
}

void attachPlotToolTips(const Panels& panels)
{
    for (Panel* panel : panels)
        panel->plot()->setToolTipSource([panel](QPoint at) {
            try {
                const PlotValues values = panel->values();
                const QString point = plotToolTip(values, at, shownKeyPoints(*panel, values));
                if (panel->state.savedTo.isEmpty())
                    return point;
                return point + QLatin1Char('\n') + savedText(panel->state.savedTo);
            } catch (const std::exception&) {
                return QString();  // a box that holds no number has no point to read
            }
        });
}

}  // namespace window
