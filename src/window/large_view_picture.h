// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/compared_curve.h"
#include "plot/curve_trace.h"
#include "plot/key_points.h"
#include "window/panel.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

namespace window {

// What the large view draws of a panel at one redraw: the values its boxes
// show and the layers of its state that show on its plot. A layer that a
// feature adds to the panel's plot (a second function, say) is a field here,
// filled in largeContentOf from PanelState, compared in operator==, and a
// few lines of drawFrame, the one place the view draws; equal contents draw
// the same picture, so the view redraws only when this changes.
struct LargeContent {
    PlotValues values;     // the size is the panel's plot's: the view shows as much of the plane across
    bool marking = false;  // PanelState::marking: the key points marked
    std::vector<plot::Coefficients> trace;  // the earlier curves while tracing, oldest first
    std::optional<plot::ComparedCurve> compared;  // another panel's curve, while compared with one

    bool operator==(const LargeContent& other) const;
};

LargeContent largeContentOf(const PlotValues& values, const PanelState& state);

// The view's sizes, in its pixels, for a board a class reads: at a board
// scale of 1 (a view of 1024 × 768) the numbers' em is 38 pixels (digits
// about 27 high), the formula's 48, the curve 6 pixels wide; they grow and
// shrink with the view (boardScale).
struct BoardSizes {
    double numberEm;
    double formulaEm;
    double curveWidth;
};
BoardSizes boardSizes(double boardScale);

// How large the board's text is in an area of this size: 1 at 1024 × 700
// (the plot of a view filling a 1024 × 768 screen), as the narrower way
// allows, kept between 0.4 and 4.
double boardScale(QSize area);

// How the view lays a panel's plot out in an area of its own: the panel's
// frame, as wide in the panel's pixels as its plot and as high as fits over
// the caption, magnified `zoom` times. A unit is zoom × scale of the view's
// pixels and the x range the panel's: the pupil at the desk and the board
// see one picture.
struct LargeLayout {
    PlotValues frame;  // the values with the frame's size, in the panel's pixels
    double zoom = 1;   // the view's pixels to a pixel of the panel
    double captionTop = 0;  // where the caption's strip starts, in the view's pixels
    BoardSizes sizes{};
    double millimetresPerPixel = 0.5;  // the worksheet figure's paper giving those sizes
};
LargeLayout largeLayout(const PlotValues& values, QSize area);

// The view's picture of the panel in an area (the view's pixels), drawn at
// `ratio` device pixels to one, in the worksheet figure's style: the curve
// traced for the area's resolution, the axes with arrowheads, x and y and
// their numbers, and under them the formula in school notation and the
// scale ("h = 20"). The key points are marked when the content says so: dots,
// open circles for holes, dashed asymptotes, the axis of symmetry
// dash-dotted. At scale 0 the axes have no ticks and no numbers.
QImage drawLargePlot(const LargeContent& content, const plot::KeyPoints& keyPoints, QSize area, qreal ratio);

// A pointer this many of the view's pixels or nearer to a key point or a
// line is at it.
inline constexpr int kLargeKeyPointReach = 8;

// The tooltip at a pixel of the view's plot, as the panel's plot gives it
// (plotToolTip) among the key points the view shows; none over the caption.
QString largeToolTip(const LargeLayout& layout, const plot::KeyPoints& keyPoints, QPoint at);

}  // namespace window
