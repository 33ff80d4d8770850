// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/mouse_hold.h"

#include <QSlider>

namespace controls {

// A horizontal slider with a tick below the channel at every whole value.
//
// changed() comes for every movement the user makes (keys, the wheel,
// clicks on the channel, dragging), also when the position stayed where it
// was; never for positions set from code.
class TTrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TTrackBar(QWidget* parent = nullptr);

    void setMin(int min) { setMinimum(min); }
    void setMax(int max) { setMaximum(max); }
    void setPosition(int position) { setValue(position); }
    int min() const { return minimum(); }
    int max() const { return maximum(); }
    // Already the new position while changed() is being delivered.
    int position() const { return sliderPosition(); }

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    static constexpr int kNotch = 120;  // eighths of a degree

    void report();
    void pressTaken();
    void letGo();
    bool holding() const { return isSliderDown() || repeatAction() != SliderNoAction; }

    MouseHold hold_{this, [this] { pressTaken(); }};
    int presses_ = 0;
    bool reporting_ = false;
    bool letGoWhenReported_ = false;
    int wheelTurned_ = 0;  // towards the next whole notch
};

}  // namespace controls
