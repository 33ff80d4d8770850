// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

namespace plot {
class Surface;
class QImageSurface;
}  // namespace plot

namespace controls {

// Shows a picture unscaled from its top-left corner, cut off at its edges;
// where the picture does not reach, the parent shows through. The picture is
// either a stored one or a bitmap drawn on through canvas().
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    void setPicture(const QImage& picture);

    // The drawing surface, made on first use as a bitmap of the control's
    // current size; drawing on it repaints the control.
    plot::Surface& canvas();
    bool hasBitmap() const { return surface_ != nullptr; }
    // Null until canvas() has been called.
    QImage bitmap() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    std::unique_ptr<plot::QImageSurface> surface_;
};

}  // namespace controls
