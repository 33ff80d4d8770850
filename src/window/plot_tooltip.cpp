// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/plot_tooltip.h"

#include "controls/timage.h"
#include "plot/curve_value.h"
#include "plot/frame.h"
#include "plot/key_point_marks.h"
#include "plot/number_text.h"
#include "window/plot_saved.h"
#include "window/plot_texts.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

namespace window {

namespace {

// Squared distances: pixels are whole, and so is the test against the reach.
constexpr std::int64_t squared(std::int64_t d) { return d * d; }

void addName(QStringList& names, const std::string& name)
{
    const QString text = QString::fromStdString(name);
    if (!names.contains(text))
        names << text;
}

}  // namespace

QString pointText(const PlotValues& values, QPoint pixel)
{
    if (values.scale == 0)
        return QStringLiteral("h = 0: единичного отрезка нет, координаты не определены");

    const plot::PlotState frame = plot::frameFor(values.size.width(), values.size.height(), values.scale);
    const double x = double(pixel.x() - frame.X0) / values.scale;
    const double y = double(frame.Y0 - pixel.y()) / values.scale;
    const QString point = QStringLiteral("x = %1; y = %2").arg(decimalText(x), decimalText(y));

    if (const char* why = plot::outsideDomain(values.family, x))
        return point + QStringLiteral(" — ") + QString::fromUtf8(why);
    const auto onCurve = plot::curveValueAt(values.family, values.coefficients, x);
    if (!onCurve)
        return point + QStringLiteral(" — здесь функция не определена");
    return point + QStringLiteral(" — на кривой y(%1) %2")
                       .arg(decimalText(x), QString::fromStdString(plot::relationText(*onCurve, 2)));
}

QString keyPointNamesNear(const PlotValues& values, QPoint pixel)
{
    if (values.scale == 0)
        return {};
    const plot::PlotState frame = plot::frameFor(values.size.width(), values.size.height(), values.scale);
    const plot::KeyPoints points = plot::keyPoints(values.family, values.coefficients);
    constexpr std::int64_t kReach = squared(kKeyPointReach);

    // The nearest pixel that holds a key point, and every point drawn there.
    std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
    QPoint nearestAt;
    QStringList names;
    for (const plot::KeyPoint& point : points.points) {
        const QPoint at(plot::columnOf(frame, point.x), plot::rowOf(frame, point.y));
        if (!plot::insidePlot(frame, at.x(), at.y()))
            continue;
        const std::int64_t distance = squared(at.x() - pixel.x()) + squared(at.y() - pixel.y());
        // Of two pixels at the same distance, the first listed keeps it.
        if (distance > kReach || distance > nearest || (distance == nearest && at != nearestAt))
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
    std::vector<std::pair<std::int64_t, const std::string*>> near;
    const auto lineNear = [&](bool vertical, long double value, const std::string& name) {
        const std::int32_t at = vertical ? plot::columnOf(frame, value) : plot::rowOf(frame, value);
        const bool inside = vertical ? plot::insidePlot(frame, at, 0) : plot::insidePlot(frame, 0, at);
        const std::int64_t distance = std::abs(std::int64_t{at} - (vertical ? pixel.x() : pixel.y()));
        if (inside && distance <= kKeyPointReach)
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

QString plotToolTip(const PlotValues& values, QPoint pixel)
{
    const QString names = keyPointNamesNear(values, pixel);
    const QString point = pointText(values, pixel);
    return names.isEmpty() ? point : names + QLatin1Char('\n') + point;
}

void attachPlotToolTips(const Panels& panels)
{
    for (Panel* panel : panels)
        panel->plot()->setToolTipSource([panel](QPoint at) {
            try {
                const QString point = plotToolTip(panel->values(), at);
                if (panel->state.savedTo.isEmpty())
                    return point;
                return point + QLatin1Char('\n') + savedText(panel->state.savedTo);
            } catch (const std::exception&) {
                return QString();  // a box that holds no number has no point to read
            }
        });
}

}  // namespace window
