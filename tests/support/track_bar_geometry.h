// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/ttrackbar.h"

#include <QRect>
#include <QStyle>
#include <QStyleOptionSlider>

// Where a track bar's channel and thumb lie, in its own coordinates, as its
// style places them, and which position a thumb whose left edge is at a
// given column stands for, the way QSlider maps the pointer while the thumb
// is dragged.
struct TrackBarGeometry {
    QRect groove;
    QRect handle;

    explicit TrackBarGeometry(const controls::TTrackBar& bar)
    {
        const QStyleOptionSlider option = optionFor(bar);
        groove = bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &bar);
        handle = bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &bar);
    }

    int positionForHandleLeft(const controls::TTrackBar& bar, int left) const
    {
        const int span = groove.right() - handle.width() + 1 - groove.x();
        return QStyle::sliderValueFromPosition(bar.min(), bar.max(), left - groove.x(), span, false);
    }

private:
    // QSlider::initStyleOption is protected; a member pointer taken through a
    // subclass reaches it without copying what it does.
    struct SliderAccess : QSlider {
        using QSlider::initStyleOption;
    };

    static QStyleOptionSlider optionFor(const controls::TTrackBar& bar)
    {
        QStyleOptionSlider option;
        const auto init = &SliderAccess::initStyleOption;
        (bar.*init)(&option);
        return option;
    }
};
