// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/surface.h"
#include "surface/rgb.h"

#include <QImage>
#include <QPainter>
#include <QSize>

#include <functional>
#include <optional>

namespace plot {

// A drawing surface on an opaque RGB bitmap of fixed size. A fresh surface is
// white, with a black pen of width 1 and a white brush.
//
// The bitmap is 32-bit RGB, the format a screen's backing store holds, so
// painting it on a window is a plain copy (a 16-bit bitmap took half the
// memory but was converted on every paint, which cost several times the
// drawing); every colour reads back exactly as drawn.
//
// Width-1 lines are rasterised here so that the end-pixel rule holds in every
// direction; width-2 lines go through QPainter (aliased, square caps) after
// being clipped in floating point, so far-away end points cost nothing. A
// width-2 stroke no longer than a pixel each way is painted from the pixels
// QPainter paints for it (see short_stroke.h), and one that repeats the
// stroke just painted is skipped: both leave the bitmap as QPainter would.
class QImageSurface final : public Surface {
public:
    explicit QImageSurface(QSize size);
    ~QImageSurface() override;

    QImageSurface(const QImageSurface&) = delete;
    QImageSurface& operator=(const QImageSurface&) = delete;

    // Copies of it are deep: Qt copies an image that a painter is active on,
    // so the open painter never loses its buffer to a detach.
    const QImage& image() const { return image_; }
    QSize size() const { return image_.size(); }

    // Called after every clear and every line, so a widget can schedule a repaint.
    void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

    void setBrushColor(Color color) override;
    void clear() override;
    void setPenColor(Color color) override;
    void setPenWidth(int width) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;

private:
    void beginPainting();
    void setPainterPen();
    void drawThinLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    void drawStroke(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    void changed();

    struct Stroke {
        std::int32_t x0, y0, x1, y1;
        bool operator==(const Stroke&) const = default;
    };

    QImage image_;
    QPainter painter_;  // kept open: beginning a painter per line costs more than the line
    QRgb penRgb_;
    QRgb brushRgb_;
    int penWidth_ = 1;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    // The stroke painted last, while nothing else has been painted since
    // with this pen; empty otherwise.
    std::optional<Stroke> lastStroke_;
    std::function<void()> onChange_;
};

}  // namespace plot
