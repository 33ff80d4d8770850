// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

#include <QDialog>

#include <utility>
#include <vector>

class QRadioButton;

namespace window {

// The choice of the panel whose curve a plot shows under its own: "нет",
// then the other five panels in the window's order, each by its name and
// formula beside a swatch of the colour its curve is drawn in. The current
// choice is checked and holds the focus; the arrow keys move the choice,
// Enter takes it and Escape leaves the plot as it was.
class ComparisonDialog final : public QDialog {
    Q_OBJECT
public:
    ComparisonDialog(Panel& panel, const Panels& all, QWidget* parent);

    // The panel checked now; none for "нет".
    Panel* chosen() const;

private:
    std::vector<std::pair<QRadioButton*, Panel*>> options_;
};

// The plot menu's "Сравнить с…": opens the choice window-modal over the main
// window, without waiting; OK draws the chosen panel's curve on this plot
// (setComparison), or none for "нет".
void chooseComparison(Panel& panel, const Panels& all);

}  // namespace window
