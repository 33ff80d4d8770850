// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

#include <QString>

namespace window {

// What a screen reader is told after the pupil steps a coefficient: the
// panel and its new formula, "Парабола: y = 3x² + x + 1".
QString stepText(const QString& panelName, const PlotValues& values);

// Steps come this close together while an arrow or a key is held: the
// formula waits until they pause this long, so that a held key is heard
// as its values and then one formula, not a formula per repeat.
inline constexpr int kStepPauseMs = 500;

// After the pupil steps a coefficient's spinner (an arrow clicked or held,
// + or − in its box, a screen reader's Increase, Decrease or value) and the
// plot is redrawn, tells a screen reader the new formula (stepText, see
// announce), once the steps have paused for kStepPauseMs: after the new
// value, which the reader speaks of the focused box itself. A step of the
// scale changes no formula and is told by its value alone; a redraw
// without a step (the window's start, the track bar) tells nothing.
void attachStepSpeech(const Panels& panels);

}  // namespace window
