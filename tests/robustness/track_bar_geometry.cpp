// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "track_bar_geometry.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace {

// QSlider::initStyleOption is protected; a member pointer taken through a
// subclass reaches it without copying what it does.
struct SliderAccess : QSlider {
    using QSlider::initStyleOption;
};

QStyleOptionSlider optionFor(const controls::TTrackBar& bar)
{
    QStyleOptionSlider option;
    const auto init = &SliderAccess::initStyleOption;
    (bar.*init)(&option);
    return option;
}

}  // namespace

TrackBarGeometry::TrackBarGeometry(const controls::TTrackBar& bar)
{
    const QStyleOptionSlider option = optionFor(bar);
    groove = bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &bar);
    handle = bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &bar);
}

int TrackBarGeometry::positionForHandleLeft(const controls::TTrackBar& bar, int left) const
{
    const int span = groove.right() - handle.width() + 1 - groove.x();
    return QStyle::sliderValueFromPosition(bar.min(), bar.max(), left - groove.x(), span, false);
}
