// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "use_stream.h"

#include <utility>
#include <vector>

// Where a stream of use takes the spinners and track bars, reckoned from the
// stream alone, with no window. Each control's value is known as a range it
// must lie in: an action whose effect the stream fixes (an arrow click, a
// hold, a key on a focused track bar, a wheel notch over one) moves the range;
// one that moves a control by an amount only the window knows (a page click
// or drag: some steps its way) or only maybe (an editing key reaches a track
// bar only if it has the focus) widens it. A control has stood at an end
// once its whole range was that end, so what the model says was reached,
// the window reached too.
class StreamReach {
public:
    struct Control {
        int min;
        int max;
        int value;
    };
    // A panel's scale spinner and track bar share its scale box: a track
    // bar's moves write the box, and the spinner steps on from what it shows.
    struct Shape {
        std::vector<Control> spinners;
        std::vector<Control> trackBars;
        std::vector<int> scaleSpinnerOfTrackBar;
    };

    explicit StreamReach(const Shape& shape);

    void apply(const UseAction& action);

    // Indices of the controls never known to stand at their minimum, or at
    // their maximum.
    std::vector<int> spinnersShortOfAnEnd() const;
    std::vector<int> trackBarsShortOfAnEnd() const;
    // Whether a control is known to have stood at its minimum, and at its maximum.
    std::pair<bool, bool> spinnerEnds(int spinner) const;
    std::pair<bool, bool> trackBarEnds(int trackBar) const;

private:
    struct Range {
        int min, max;  // the control's own
        int low, high; // where its value may be
        bool reachedMin = false;
        bool reachedMax = false;
        void set(int newLow, int newHigh);
    };

    void stepSpinner(int spinner, int steps);
    void moveTrackBar(int trackBar, int low, int high, bool surely);
    void mayMoveTrackBar(int trackBar, int direction);
    void mayKeyTrackBar(int trackBar, Qt::Key key);

    std::vector<Range> spinners_;
    std::vector<Range> trackBars_;
    std::vector<int> scaleSpinnerOf_;
};
