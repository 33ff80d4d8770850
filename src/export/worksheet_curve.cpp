// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/worksheet_curve.h"

#include "plot/frame.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace plotexport {

namespace {

constexpr int kMaxDepth = 32;
constexpr double kFirstSpacing = 2;  // pixels between the first samples
// Values beyond this many units are as good as infinitely far from the frame.
constexpr long double kFar = 1e7L;

class Sampler {
public:
    Sampler(const plot::FunctionPanel& panel, const plot::PlotState& frame, const std::vector<int>& coefficients)
        : panel_(panel), state_(frame)
    {
        plot::setCoefficients(state_, coefficients);
    }

    // The curve's point at x, in pixels; none where the formula has no finite value.
    std::optional<QPointF> at(double x)
    {
        state_.X = x;
        const long double y = panel_.formula(state_);
        if (!std::isfinite(y))
            return std::nullopt;
        const double clamped = static_cast<double>(std::clamp(y, -kFar, kFar));
        return QPointF(state_.X0 + x * state_.DD, state_.Y0 - clamped * state_.DD);
    }

    double unitsAt(double column) const { return (column - state_.X0) / state_.DD; }

private:
    const plot::FunctionPanel& panel_;
    plot::PlotState state_;
};

struct Sample {
    double x;
    QPointF point;
};

class Tracer {
public:
    Tracer(Sampler& sampler, const QRectF& clip) : sampler_(sampler), clip_(clip) {}

    // Adds the curve over [a.x, b.x] to the current piece, b last.
    void refine(const Sample& a, const Sample& b, int depth)
    {
        const double middle = (a.x + b.x) / 2;
        const auto point = sampler_.at(middle);
        if (!point) {  // a gap inside: the curve breaks there
            breakPiece();
            start(b);
            return;
        }
        const Sample m{middle, *point};
        if (depth < kMaxDepth && middle > a.x && middle < b.x && bends(a, m, b)) {
            refine(a, m, depth + 1);
            refine(m, b, depth + 1);
        } else {
            raw_.back() << b.point;
        }
    }

    void start(const Sample& s)
    {
        if (raw_.empty() || !raw_.back().isEmpty())
            raw_.emplace_back();
        raw_.back() << s.point;
    }

    void breakPiece()
    {
        if (!raw_.empty() && !raw_.back().isEmpty())
            raw_.emplace_back();
    }

    std::vector<QPolygonF> clipped() const;

private:
    // Whether the middle sample lies too far from the straight piece between
    // the ends. Pieces wholly above or below the frame need no detail.
    bool bends(const Sample& a, const Sample& m, const Sample& b) const
    {
        const auto side = [this](const QPointF& p) { return p.y() < clip_.top() ? -1 : p.y() > clip_.bottom() ? 1 : 0; };
        const int sa = side(a.point);
        if (sa != 0 && sa == side(m.point) && sa == side(b.point))
            return false;
        const QLineF chord(a.point, b.point);
        const double length = chord.length();
        if (length == 0)
            return false;
        const QPointF d = b.point - a.point;
        const double cross = d.x() * (m.point.y() - a.point.y()) - d.y() * (m.point.x() - a.point.x());
        return std::abs(cross) / length > kCurveTolerance;
    }

    Sampler& sampler_;
    QRectF clip_;
    std::vector<QPolygonF> raw_;
};

// The part of the segment inside the rectangle, as fractions of its length
// (Liang and Barsky); none when it misses.
std::optional<std::pair<double, double>> clipSegment(QPointF a, QPointF b, const QRectF& r)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return std::nullopt;
    return std::make_pair(t0, t1);
}

std::vector<QPolygonF> Tracer::clipped() const
{
    std::vector<QPolygonF> pieces;
    QPolygonF current;
    const auto flush = [&] {
        if (current.size() >= 2)
            pieces.push_back(current);
        current.clear();
    };
    for (const QPolygonF& piece : raw_) {
        for (qsizetype i = 1; i < piece.size(); ++i) {
            const QPointF a = piece[i - 1], b = piece[i];
            const auto inside = clipSegment(a, b, clip_);
            if (!inside) {
                flush();
                continue;
            }
            const QPointF from = a + (b - a) * inside->first, to = a + (b - a) * inside->second;
            if (inside->first > 0 || current.isEmpty()) {
                flush();
                current << from;
            }
            current << to;
            if (inside->second < 1)
                flush();
        }
        flush();
    }
    return pieces;
}

}  // namespace

std::vector<QPolygonF> tracedCurve(const plot::FunctionPanel& panel, const plot::PlotState& frame,
                                   const std::vector<int>& coefficients, const QRectF& clip)
{
    Sampler sampler(panel, frame, coefficients);
    Tracer tracer(sampler, clip);
    const double left = sampler.unitsAt(clip.left()), right = sampler.unitsAt(clip.right());
    const int steps = std::max(1, int(std::ceil(clip.width() / kFirstSpacing)));

    std::optional<Sample> last;
    const auto visit = [&](double x) {
        const auto point = sampler.at(x);
        if (!point) {
            tracer.breakPiece();
            last.reset();
            return;
        }
        const Sample s{x, *point};
        if (last)
            tracer.refine(*last, s, 0);
        else
            tracer.start(s);
        last = s;
    };
    // Where the function starts or stops having values between two samples,
    // the boundary is found by halving, so the curve runs up to it.
    const auto edgeBetween = [&](double defined, double undefined) {
        for (int i = 0; i < 200 && defined != undefined; ++i) {
            const double middle = defined + (undefined - defined) / 2;
            if (middle == defined || middle == undefined)
                break;
            (sampler.at(middle) ? defined : undefined) = middle;
        }
        return defined;
    };

    double previous = left;
    bool previousDefined = sampler.at(left).has_value();
    for (int i = 0; i <= steps; ++i) {
        const double x = i == steps ? right : left + (right - left) * i / steps;
        const bool defined = sampler.at(x).has_value();
        if (panel.poleAtZero && previous < 0 && x > 0) {
            // Up to the pole from the left, and on from it on the right.
            visit(std::nextafter(0.0, -1.0));
            tracer.breakPiece();
            last.reset();
            visit(std::nextafter(0.0, 1.0));
        } else if (i > 0 && defined != previousDefined) {
            if (defined) {
                tracer.breakPiece();
                last.reset();
                visit(edgeBetween(x, previous));
            } else {
                visit(edgeBetween(previous, x));
            }
        }
        visit(x);
        previous = x;
        previousDefined = defined;
    }
    return tracer.clipped();
}

}  // namespace plotexport
