// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

#include <QString>

class QWidget;

namespace window {

// Where a plot went: "Сохранено в /home/…/parabola_a1_b0_c0_h20.png", the
// path whole.
QString savedText(const QString& path);

// After the panel's plot went to a file (saved, printed to a file, or on a
// worksheet page saved as SVG): until the panel's next redraw its tooltip
// and its description for screen readers say so (savedText), and a screen
// reader is told at once, in the window of context (see announce).
void tellSaved(Panel& panel, const QString& path, QWidget* context);

// Lets each panel's next redraw clear what tellSaved set: the plot is then
// no longer the one in the file.
void attachSavedNotes(const Panels& panels);

}  // namespace window
