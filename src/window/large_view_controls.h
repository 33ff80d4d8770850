// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/tupdown.h"
#include "window/panel.h"

#include <QChar>
#include <QWidget>

#include <vector>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace controls {
class TValueBox;
}

namespace window {

// The large view's row of controls, in the panel's colour: the panel's
// name, then each coefficient and the scale as "a = 2" with − and +
// buttons. Each box stands for the panel's own spinner: a screen reader
// meets it as it meets the main window's box (the same name, value, range
// and steps), and a step here is a step of that spinner, so the main
// window's box, plot and listeners follow it. The box with the focus is the
// chosen one, ringed with its buttons.
class LargeViewControls final : public QWidget {
    Q_OBJECT
public:
    LargeViewControls(Panel& panel, QWidget* parent);

    // Shows these values, the panel's; tells a screen reader of each one
    // that changed, as the main window's box does.
    void showValues(const PlotValues& values);

    // The box of a letter of the panel's formula, or 'h' for the scale;
    // null when the panel has none.
    controls::TValueBox* boxOf(QChar letter) const;
    // The box chosen (with the focus), else the first.
    controls::TValueBox* chosen() const;
    // One step of the box's spinner, as a click on its arrow makes it;
    // nothing at the end of the range.
    void step(const controls::TValueBox* box, controls::TUpDown::Button button);

    // Sets the row's text and buttons for a board of this scale (see
    // boardScale), smaller if need be to fit in `width`.
    void fit(double boardScale, int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QChar letter;
        controls::TUpDown* spinner;  // the panel's
        QLabel* label;
        controls::TValueBox* box;
        QToolButton* down;
        QToolButton* up;
        QHBoxLayout* group;
        int shown;  // the value the box shows; INT_MIN before the first
    };

    void setSizes(int textPixels);

    Panel& panel_;
    QColor colour_;
    QLabel* name_;
    std::vector<Item> items_;
};

}  // namespace window
