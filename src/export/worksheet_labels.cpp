// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/worksheet_labels.h"

#include "export/worksheet_axes.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace plotexport {

namespace {

// On paper, in millimetres: the white around a label's text; the room kept
// between that white and a tick, an axis, the curve or a dot; how far
// numbers keep from either end of an axis, clear of the arrowhead and the
// letter.
constexpr double kHalo = 0.3;
constexpr double kGap = 0.15;
constexpr double kClearance = 0.2;
constexpr double kNumberRoom = 4;

QString numberText(int value)
{
    return value < 0 ? QStringLiteral("\u2212") + QString::number(-value) : QString::number(value);
}

double pointToRect(QPointF p, const QRectF& rect)
{
    return std::hypot(std::max({rect.left() - p.x(), 0.0, p.x() - rect.right()}),
                      std::max({rect.top() - p.y(), 0.0, p.y() - rect.bottom()}));
}

double pointToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length = QPointF::dotProduct(d, d);
    const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + d * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Whether any straight piece of the polyline enters the rectangle or comes
// nearer it than `distance`.
bool comesNear(const QPolygonF& polyline, const QRectF& rect, double distance)
{
    // A level piece has a bounding box of no height, which QRectF never
    // finds intersecting anything: compared by its edges.
    const QRectF bounds = polyline.boundingRect();
    if (bounds.right() < rect.left() - distance || bounds.left() > rect.right() + distance
        || bounds.bottom() < rect.top() - distance || bounds.top() > rect.bottom() + distance)
        return false;
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    for (qsizetype i = 0; i < polyline.size(); ++i) {
        const QPointF a = polyline[i], b = i + 1 < polyline.size() ? polyline[i + 1] : a;
        if (pointToRect(a, rect) < distance || pointToRect(b, rect) < distance)
            return true;
        for (int c = 0; c < 4; ++c)
            if (pointToSegment(corners[c], a, b) < distance
                || QLineF(a, b).intersects(QLineF(corners[c], corners[(c + 1) % 4]), nullptr)
                       == QLineF::BoundedIntersection)
                return true;
    }
    return false;
}

struct Label {
    QString text;
    QRectF ground;  // the white, the text centred in it
    bool italic;
    double em;
};

class Placer {
public:
    Placer(QSizeF size, const Paper& paper, const Obstacles& obstacles)
        : frame_(QPointF(0, 0), size), paper_(paper), obstacles_(obstacles)
    {
    }

    // The first of the places where nothing runs; else the first that
    // overlaps no other label; else the first.
    QRectF place(const std::vector<QRectF>& places)
    {
        const QRectF* chosen = nullptr;
        for (const bool strict : {true, false})
            for (const QRectF& p : places)
                if (!chosen && free(p, strict))
                    chosen = &p;
        const QRectF ground = chosen ? *chosen : places.front();
        taken_.push_back(ground);
        return ground;
    }

private:
    bool free(const QRectF& ground, bool strict) const
    {
        if (!frame_.contains(ground))
            return false;
        for (const QRectF& other : taken_)
            if (other.intersects(ground))
                return false;
        if (!strict)
            return true;
        const double reach = paper_.px(kCurveWidth / 2 + kClearance);
        for (const QPolygonF& piece : obstacles_.curve)
            if (comesNear(piece, ground, reach))
                return false;
        const double room = obstacles_.dotRadius + paper_.px(kClearance);
        for (const QPointF& dot : obstacles_.dots) {
            const double dx = std::max({ground.left() - dot.x(), 0.0, dot.x() - ground.right()});
            const double dy = std::max({ground.top() - dot.y(), 0.0, dot.y() - ground.bottom()});
            if (std::hypot(dx, dy) < room)
                return false;
        }
        return true;
    }

    QRectF frame_;
    const Paper& paper_;
    const Obstacles& obstacles_;
    std::vector<QRectF> taken_;
};

QRectF at(double left, double top, QSizeF size) { return QRectF(QPointF(left, top), size); }

}  // namespace

int numberStep(int scale, double spacing)
{
    if (scale <= 0)
        return 1;
    for (int step = 1;; step *= 10)
        for (const int multiple : {1, 2, 5})
            if (double(multiple) * step * scale >= spacing)
                return multiple * step;
}

void drawLabels(QPainter& painter, const plot::PlotState& frame, QSizeF size, const Paper& paper,
                const Obstacles& obstacles)
{
    const AxesEnds ends = axesEnds(frame, size);
    const double x0 = frame.X0, y0 = frame.Y0;
    const double halo = paper.textPx(kHalo), gap = paper.px(kGap), tick = paper.px(kTickHalf);
    const double beside = tick + gap;  // from an axis to the white of a number at a tick
    Placer placer(size, paper, obstacles);
    std::vector<Label> labels;
    const auto ground = [&](const QString& text, double em, bool italic) {
        return textSize(text, em, italic) + QSizeF(2 * halo, 2 * halo);
    };

    // The letters at the arrowheads: x under its axis, y right of its.
    const double letterEm = paper.textPx(kLetterEm);
    const QSizeF x = ground(QStringLiteral("x"), letterEm, true), y = ground(QStringLiteral("y"), letterEm, true);
    labels.push_back({QStringLiteral("x"),
                      placer.place({at(ends.xTip.x() - x.width(), y0 + beside, x),
                                    at(ends.xTip.x() - x.width(), y0 - beside - x.height(), x)}),
                      true, letterEm});
    labels.push_back({QStringLiteral("y"),
                      placer.place({at(x0 + paper.px(kArrowHalfWidth) + gap, ends.yTip.y() - halo, y),
                                    at(x0 - paper.px(kArrowHalfWidth) - gap - y.width(), ends.yTip.y() - halo, y)}),
                      true, letterEm});

    if (frame.DD > 0) {
        const double em = paper.textPx(kNumberEm);
        const QSizeF zero = ground(QStringLiteral("0"), em, false);
        const double corner = paper.px(kAxisWidth / 2) + gap;
        labels.push_back({QStringLiteral("0"),
                          placer.place({at(x0 - corner - zero.width(), y0 + corner, zero),
                                        at(x0 + corner, y0 - corner - zero.height(), zero),
                                        at(x0 - corner - zero.width(), y0 - corner - zero.height(), zero),
                                        at(x0 + corner, y0 + corner, zero)}),
                          false, em});

        const int step = numberStep(frame.DD, paper.textPx(kNumberSpacing));
        const double room = paper.textPx(kNumberRoom);
        const int units = int(std::max(size.width(), size.height()) / frame.DD) + 1;
        for (int k = -units; k <= units; ++k) {
            if (k == 0 || k % step != 0)
                continue;
            const QString text = numberText(k);
            const QSizeF s = ground(text, em, false);
            const double column = x0 + double(k) * frame.DD, row = y0 - double(k) * frame.DD;
            if (tickOnXAxis(ends, column, paper) && column >= ends.xFrom.x() + room && column <= ends.xTip.x() - room) {
                const double below = y0 + beside, above = y0 - beside - s.height();
                const double centred = column - s.width() / 2, right = column + gap, left = column - gap - s.width();
                labels.push_back({text,
                                  placer.place({at(centred, below, s), at(centred, above, s), at(right, below, s),
                                                at(left, below, s), at(right, above, s), at(left, above, s)}),
                                  false, em});
            }
            if (tickOnYAxis(ends, row, paper) && row >= ends.yTip.y() + room && row <= ends.yFrom.y() - room) {
                const double left = x0 - beside - s.width(), right = x0 + beside;
                const double centred = row - s.height() / 2, below = row + 2 * gap, above = row - 2 * gap - s.height();
                labels.push_back({text,
                                  placer.place({at(left, centred, s), at(right, centred, s), at(left, below, s),
                                                at(left, above, s), at(right, below, s), at(right, above, s)}),
                                  false, em});
            }
        }
    }

    // All the white first, so that no label's white covers another's text.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const Label& label : labels)
        painter.drawRect(label.ground);
    // Not clipped to its box: an italic letter leans out past its advance,
    // and clipped there the y lost the end of its right stroke.
    painter.setPen(Qt::black);
    for (const Label& label : labels)
        drawText(painter, label.ground.adjusted(halo, halo, -halo, -halo), Qt::AlignCenter | Qt::TextDontClip,
                 label.text, label.em, label.italic);
}

}  // namespace plotexport
