// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/step_speech.h"

#include "controls/guarded_call.h"
#include "controls/timage.h"
#include "controls/tupdown.h"
#include "window/announcer.h"
#include "window/plot_texts.h"

#include <QApplication>

#include <algorithm>
#include <utility>

namespace window {

QString stepText(const QString& panelName, const PlotValues& values)
{
    return panelName + QStringLiteral(": ") + formulaText(values);
}

void attachStepSpeech(const Panels& panels)
{
    for (Panel* panel : panels) {
        // The spinners of the coefficients come first; the scale's is last.
        const PanelControls& controls = panel->controls();
        const std::size_t coefficients = std::min(controls.coefficientBoxes.size(), controls.spinners.size());
        for (std::size_t i = 0; i < coefficients; ++i)
            QObject::connect(controls.spinners[i], &controls::TUpDown::stepped, panel,
                             [panel] { panel->state.stepped = true; });
        if (!panel->state.stepPause)
            panel->state.stepPause = std::make_unique<controls::QtRepeatTimer>();
        panel->listen(Listener::StepSpeech, [panel](const Redraw& redraw) {
            if (!std::exchange(panel->state.stepped, false))
                return;
            // Each step's redraw starts the pause again, with its own formula.
            panel->state.stepPause->start(kStepPauseMs, [panel, text = stepText(panel->name(), redraw.values)] {
                // Told where the pupil is: the main window, or the large
                // view whose + made the step; a window waiting to be active
                // again would tell it only on the way back.
                QWidget* active = QApplication::activeWindow();
                controls::guardedCall([&] { announce(active ? active : panel->plot(), text); });
            });
        });
    }
}

}  // namespace window
