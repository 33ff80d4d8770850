// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/features.h"

#include "window/comparison.h"
#include "window/crisp_plots.h"
#include "window/key_point_marks.h"
#include "window/key_point_window.h"
#include "window/large_view.h"
#include "window/panel_navigation.h"
#include "window/panel_window.h"
#include "window/plot_keys.h"
#include "window/plot_menu.h"
#include "window/plot_saved.h"
#include "window/plot_speech.h"
#include "window/plot_tooltip.h"
#include "window/plot_trace.h"
#include "window/step_speech.h"
#include "window/value_table_window.h"

namespace window {

// Hands the panels to one attach function after another and returns; the work comes later, in what
// they register. The key-point marks, the key-point windows and the large view, for instance, put
// a callback on each panel that runs with its redraws, while crisp drawing gives each plot a
// source to call with the ratio it needs.
void attachFeatures(QWidget& mainWindow, const Panels& panels)
{
    attachPlotMenus(panels);
    attachPlotKeys(mainWindow, panels);
    attachPlotToolTips(panels);
    attachPlotTraces(panels);
    attachComparisons(panels);
    attachKeyPointMarks(panels);
    attachKeyPointWindows(panels);
    attachValueTableWindows(panels);
    closePanelWindowsWithMainWindow(mainWindow);
    attachSavedNotes(panels);
    attachPlotSpeech(panels);
    attachStepSpeech(panels);
    attachPanelNavigation(mainWindow, panels);
    attachCrispPlots(panels);
    attachLargeView(panels);
}

}  // namespace window
