// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

namespace window {

// While a panel leaves a trace (off at start), every redraw of its plot
// keeps the curves drawn before under the current one, tinted paler with
// age (plot::drawTrace), on the plot's own bitmap: whatever is taken of the
// bitmap has them too. What is kept is the curves' coefficients
// (PanelState::trace), so a plot drawn afresh at another size or
// resolution draws them again (renderPlot).
void attachPlotTraces(const Panels& panels);

// Turns the panel's trace on or off. On, the curve shown now is the first
// to be kept once the plot changes; off, the trace is forgotten and the
// plot redrawn without it.
void setTracing(Panel& panel, bool on);

// Forgets the earlier curves and redraws the plot without them; the trace
// stays on.
void clearTrace(Panel& panel);

}  // namespace window
