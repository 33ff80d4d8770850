// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/large_view_picture.h"

#include "export/worksheet.h"
#include "export/worksheet_answers.h"
#include "export/worksheet_axes.h"
#include "export/worksheet_curve.h"
#include "export/worksheet_labels.h"
#include "export/worksheet_paper.h"
#include "plot/frame.h"
#include "window/plot_texts.h"
#include "window/plot_tooltip.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace window {

namespace {

// At a board scale of 1.
constexpr double kNumberEm = 38, kFormulaEm = 48, kCurveWidth = 6;
constexpr double kBoardWidth = 1024, kBoardHeight = 700;
// The caption's strip, in the formula's em.
constexpr double kCaptionHeight = 1.4;
// The axis of symmetry on paper, in millimetres: a dash, a gap, a dot, a gap.
constexpr double kGuideDash = 3, kGuideGap = 1, kGuideDot = 0.4;

// The paper on which the worksheet figure's numbers come out `em` of the
// view's pixels high at `zoom` of them to a pixel of the frame. Paper keeps
// text from shrinking below a share of its size, so the size is found from
// the paper's own answer; a finer paper gives smaller numbers.
double millimetresForNumbers(double em, double zoom)
{
    const auto emAt = [zoom](double mm) { return zoom * plotexport::Paper(mm).textPx(plotexport::kNumberEm); };
    double fine = 1e-4, coarse = 1e4;
    for (int i = 0; i < 64; ++i) {
        const double middle = std::sqrt(fine * coarse);
        (emAt(middle) > em ? fine : coarse) = middle;
    }
    return std::sqrt(fine * coarse);
}

QPointF pixelOf(const plot::PlotState& frame, long double x, long double y)
{
    return QPointF(frame.X0 + double(x) * frame.DD, frame.Y0 - double(y) * frame.DD);
}

// The marks under the curve: the asymptotes dashed, the axis of symmetry
// dash-dotted.
void drawMarkLines(QPainter& painter, const plot::PlotState& frame, QSizeF size, const plotexport::Paper& paper,
                   const plot::KeyPoints& points)
{
    plotexport::drawAsymptotes(painter, frame, size, paper, points);
    const double width = paper.px(plotexport::kAsymptoteWidth);
    QPen pen(plotexport::markColor(), width, Qt::CustomDashLine, Qt::FlatCap);
    const double w = plotexport::kAsymptoteWidth;
    pen.setDashPattern({kGuideDash / w, kGuideGap / w, kGuideDot / w, kGuideGap / w});
    painter.setPen(pen);
    for (const plot::GuideLine& line : points.guides) {
        const QPointF at = pixelOf(frame, line.at, line.at);
        if (line.vertical)
            painter.drawLine(QPointF(at.x(), 0), QPointF(at.x(), size.height()));
        else
            painter.drawLine(QPointF(0, at.y()), QPointF(size.width(), at.y()));
    }
}

// The marks over the axes: a dot on each key point, an open circle where
// the graph has a hole; their centres, which the numbers keep clear of.
std::vector<QPointF> drawMarkDots(QPainter& painter, const plot::PlotState& frame, QSizeF size,
                                  const plotexport::Paper& paper, const plot::KeyPoints& points)
{
    plot::KeyPoints dots;
    std::vector<QPointF> holes;
    for (const plot::KeyPoint& point : points.points)
        if (point.kind == plot::KeyPointKind::Hole)
            holes.push_back(pixelOf(frame, point.x, point.y));
        else
            dots.points.push_back(point);
    std::vector<QPointF> centres = plotexport::drawKeyDots(painter, frame, size, paper, dots);
    const double radius = paper.px(plotexport::kDotRadius);
    painter.setPen(QPen(plotexport::markColor(), paper.px(plotexport::kAxisWidth)));
    painter.setBrush(Qt::white);
    for (const QPointF& hole : holes)
        if (QRectF(QPointF(0, 0), size).contains(hole)) {
            painter.drawEllipse(hole, radius, radius);
            centres.push_back(hole);
        }
    return centres;
}

// The earlier curves of the panel's trace under the curve, oldest first,
// each in the tint the panel gives it, as wide as the curve.
void drawTrace(QPainter& painter, const LargeContent& content, const plot::PlotState& frame, QSizeF size,
               double width)
{
    const std::size_t count = content.trace.size();
    const plot::FunctionPanel& panel = plot::functionPanel(content.values.family);
    for (std::size_t i = 0; i < count; ++i) {
        const plot::Color tint = plot::traceTint(count - 1 - i, count);
        const QColor colour(int(tint & 0xFF), int(tint >> 8 & 0xFF), int(tint >> 16 & 0xFF));
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QPolygonF& piece : plotexport::tracedCurve(panel, frame, content.trace[i], QRectF(QPointF(), size)))
            painter.drawPolyline(piece);
    }
}

// Another panel's curve, over the trace and under the curve, in its colour;
// its pieces, which the numbers keep clear of as they do of the curve.
std::vector<QPolygonF> drawCompared(QPainter& painter, const plot::ComparedCurve& compared,
                                    const plot::PlotState& frame, QSizeF size, double width)
{
    const QColor colour(int(compared.color & 0xFF), int(compared.color >> 8 & 0xFF), int(compared.color >> 16 & 0xFF));
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    std::vector<QPolygonF> pieces = plotexport::tracedCurve(plot::functionPanel(compared.family), frame,
                                                            compared.coefficients, QRectF(QPointF(), size));
    for (const QPolygonF& piece : pieces)
        painter.drawPolyline(piece);
    return pieces;
}

// The frame's part of the picture, in the panel's pixels.
void drawFrame(QPainter& painter, const LargeContent& content, const plot::KeyPoints& points,
               const LargeLayout& layout)
{
    const PlotValues& v = layout.frame;
    const plot::PlotState frame = plot::frameFor(v.size.width(), v.size.height(), v.scale);
    const QSizeF size(v.size);
    const plotexport::Paper paper(layout.millimetresPerPixel);
    painter.setClipRect(QRectF(QPointF(0, 0), size));
    const bool marked = content.marking && frame.DD > 0;
    if (marked)
        drawMarkLines(painter, frame, size, paper, points);

    const double curveWidth = layout.sizes.curveWidth / layout.zoom;
    painter.setBrush(Qt::NoBrush);
    if (frame.DD > 0)
        drawTrace(painter, content, frame, size, curveWidth);
    std::vector<QPolygonF> compared;
    if (frame.DD > 0 && content.compared)
        compared = drawCompared(painter, *content.compared, frame, size, curveWidth);
    plotexport::Obstacles obstacles;
    obstacles.curve = plotexport::curvePieces({v.family, v.size, v.scale, v.coefficients, {}, false});
    painter.setPen(QPen(Qt::red, curveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& piece : obstacles.curve)
        painter.drawPolyline(piece);
    obstacles.curve.insert(obstacles.curve.end(), compared.begin(), compared.end());
    // Over the curve, so an axis stays whole where the curve runs along it.
    plotexport::drawAxes(painter, frame, size, paper);
    if (marked) {
        obstacles.dots = drawMarkDots(painter, frame, size, paper, points);
        obstacles.dotRadius = paper.px(plotexport::kDotRadius);
    }
    plotexport::drawLabels(painter, frame, size, paper, obstacles);
}

// The formula centred under the frame and the scale at the right, in the
// view's pixels; the formula set smaller when it would reach the scale.
void drawCaption(QPainter& painter, const PlotValues& values, const LargeLayout& layout, QSize area)
{
    const QString formula = formulaText(values);
    const QString scale = QStringLiteral("h = %1").arg(values.scale);
    const BoardSizes& sizes = layout.sizes;
    const QRectF strip(0, layout.captionTop, area.width(), area.height() - layout.captionTop);
    const double margin = sizes.numberEm / 2;
    const double scaleWidth = plotexport::textSize(scale, sizes.numberEm).width() + margin;
    const double room = std::max(1.0, strip.width() - 2 * (scaleWidth + margin));
    const double natural = plotexport::textSize(formula, sizes.formulaEm).width();
    const double em = natural > room ? sizes.formulaEm * room / natural : sizes.formulaEm;
    painter.setPen(Qt::black);
    plotexport::drawText(painter, strip, Qt::AlignCenter, formula, em);
    plotexport::drawText(painter, strip.adjusted(0, 0, -margin, 0), Qt::AlignRight | Qt::AlignVCenter, scale,
                         sizes.numberEm);
}

}  // namespace

bool LargeContent::operator==(const LargeContent& other) const
{
    return values.family == other.values.family && values.size == other.values.size
           && values.scale == other.values.scale && values.coefficients == other.values.coefficients
           && marking == other.marking && trace == other.trace && compared.has_value() == other.compared.has_value()
           && (!compared
               || (compared->family == other.compared->family && compared->coefficients == other.compared->coefficients
                   && compared->color == other.compared->color));
}

LargeContent largeContentOf(const PlotValues& values, const PanelState& state)
{
    LargeContent content{values, state.marking, {}, std::nullopt};
    if (state.tracing)
        content.trace = state.trace.earlier();
    content.compared = state.comparison.curve;
    return content;
}

BoardSizes boardSizes(double scale)
{
    return {kNumberEm * scale, kFormulaEm * scale, kCurveWidth * scale};
}

double boardScale(QSize area)
{
    return std::clamp(std::min(area.width() / kBoardWidth, area.height() / kBoardHeight), 0.4, 4.0);
}

LargeLayout largeLayout(const PlotValues& values, QSize area)
{
    LargeLayout layout;
    layout.sizes = boardSizes(boardScale(area));
    layout.zoom = double(std::max(1, area.width())) / std::max(1, values.size.width());
    const double frameHeight = area.height() - kCaptionHeight * layout.sizes.formulaEm;
    layout.frame = values;
    layout.frame.size.setHeight(std::max(1, int(frameHeight / layout.zoom)));
    layout.captionTop = layout.frame.size.height() * layout.zoom;
    layout.millimetresPerPixel = millimetresForNumbers(layout.sizes.numberEm, layout.zoom);
    return layout;
}

QImage drawLargePlot(const LargeContent& content, const plot::KeyPoints& keyPoints, QSize area, qreal ratio)
{
    QImage image(area * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    if (area.isEmpty())
        return image;
    const LargeLayout layout = largeLayout(content.values, area);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.scale(layout.zoom, layout.zoom);
    drawFrame(painter, content, keyPoints, layout);
    painter.restore();
    drawCaption(painter, content.values, layout, area);
    return image;
}

QString largeToolTip(const LargeLayout& layout, const plot::KeyPoints& keyPoints, QPoint at)
{
    if (at.y() >= layout.captionTop)
        return {};
    return plotToolTip(layout.frame, QPointF(at) / layout.zoom, keyPoints, kLargeKeyPointReach / layout.zoom,
                       Placing::Exact);
}

}  // namespace window
