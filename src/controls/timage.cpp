// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/timage.h"

#include "surface/qimage_surface.h"

#include <QPainter>

namespace controls {

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

TImage::~TImage() = default;

void TImage::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

plot::Surface& TImage::canvas()
{
    if (!surface_) {
        surface_ = std::make_unique<plot::QImageSurface>(size());
        surface_->setChangeHandler([this] { update(); });
        update();
    }
    return *surface_;
}

QImage TImage::bitmap() const
{
    return surface_ ? surface_->image() : QImage();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (surface_)
        painter.drawImage(QPoint(0, 0), surface_->image());
    else if (!picture_.isNull())
        painter.drawImage(QPoint(0, 0), picture_);
}

}  // namespace controls
