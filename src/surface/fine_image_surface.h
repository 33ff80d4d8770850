// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/fine_curve.h"
#include "surface/stroke_coverage.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSize>

namespace plot {

// A plot drawn at `ratio` device pixels per plot pixel, for a screen that
// scales the window or a picture larger than the bitmap. It takes the same
// pixel coordinates as the plot's bitmap and maps them to device pixels.
//
// Width-1 lines (the axes and ticks) stay crisp: each covers the device
// pixels of the plot pixels the bitmap's line covers, across it a band of
// lineWidth(ratio) whole device pixels centred within half a device pixel of
// the plot pixel's centre, the same band for every line. Width-2 lines and
// fine lines (the curve) are antialiased strokes 2·ratio device pixels
// wide with round ends, gathered and painted as one line (StrokeCoverage),
// so a curve keeps one width and one shade along its length.
class FineImageSurface final : public FineSurface {
public:
    FineImageSurface(QSize plotSize, double ratio);

    // The picture drawn so far, at device resolution, its device pixel ratio
    // set to the surface's ratio.
    QImage image();

    // Device pixels across an axis or tick at this ratio: the nearest whole
    // number, at least one.
    static int lineWidth(double ratio);

    void setBrushColor(Color color) override;
    void clear() override;
    void setPenColor(Color color) override;
    void setPenWidth(int width) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void moveToFine(double x, double y) override;
    void lineToFine(double x, double y) override;

private:
    QPointF toDevice(double x, double y) const;
    void drawCrispLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    void strokePending();
    void fill();

    double ratio_;
    QImage image_;
    QRgb penRgb_;
    QRgb brushRgb_;
    int penWidth_ = 1;
    QPointF pen_;            // the current position, plot pixels
    QPointF penDevice_;      // the same in device pixels
    QRectF strokeBounds_;    // where wide lines are cut, device pixels
    StrokeCoverage pending_;  // wide lines not yet finished
    bool blank_ = false;      // all of the picture is blankRgb_, as clear() would leave it
    QRgb blankRgb_ = 0;
};

}  // namespace plot
