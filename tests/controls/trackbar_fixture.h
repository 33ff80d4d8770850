// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/colors.h"
#include "controls/tpanel.h"
#include "controls/ttrackbar.h"
#include "track_bar_geometry.h"

#include <QRect>

// A track bar as the scale panels have it, on a coloured panel, shown.
struct TrackBarFixture {
    controls::TPanel panel;
    controls::TTrackBar* bar = new controls::TTrackBar(&panel);

    explicit TrackBarFixture(int start)
    {
        panel.setColor(controls::colorFromBgr(0x34FE53));
        panel.resize(416, 336);
        bar->setGeometry(267, 256, 131, 25);
        bar->setMin(5);
        bar->setMax(50);
        bar->setPosition(start);
        panel.show();
    }

    QRect handle() const { return TrackBarGeometry(*bar).handle; }
};
