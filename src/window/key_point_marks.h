// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

namespace window {

// While a panel marks its key points (off at start), every redraw of its
// plot ends with the marks drawn over the curve on the plot's own bitmap,
// so whatever is taken of the bitmap has them too.
void attachKeyPointMarks(const Panels& panels);

// Turns the panel's marks on or off and redraws its plot at once.
void setMarking(Panel& panel, bool on);

}  // namespace window
