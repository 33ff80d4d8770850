// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/ttrackbar.h"

#include <QRect>

// Where a track bar's channel and thumb lie, in its own coordinates, and
// which position a thumb whose left edge is at a given column stands for,
// the way QSlider maps the pointer while the thumb is dragged.
struct TrackBarGeometry {
    QRect groove;
    QRect handle;

    explicit TrackBarGeometry(const controls::TTrackBar& bar);
    int positionForHandleLeft(const controls::TTrackBar& bar, int left) const;
};
