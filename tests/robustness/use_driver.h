// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "use_stream.h"
#include "window_controls.h"
#include "window_input.h"

#include <optional>
#include <vector>

class ManualTime;

// What the window must show after an action, as the driver reckons it from
// the controls' documented behaviour.
struct ExpectedWindow {
    std::vector<int> values;          // per value box
    std::vector<int> trackPositions;  // per track bar
    std::vector<int> redraws;         // per panel, during the last action
    QWidget* focus = nullptr;         // nullptr: not predicted
    int changeableTextBox = -1;       // the one text box the last action may change
    QString mustContain;              // and a text it must then hold
};

// Carries out stream actions on the window with real input, keeping the
// expectation up to date. Spinners run on manual clocks, so a hold of
// several seconds takes no time and gives the same steps on any machine.
class UseDriver {
public:
    UseDriver(QWidget& window, const WindowControls& controls, std::vector<ManualTime*> clocks);

    void perform(const UseAction& action);
    const ExpectedWindow& expected() const { return expected_; }

private:
    void arrowClick(const UseAction& a);
    void arrowDoubleClick(const UseAction& a);
    void arrowSlipOff(const UseAction& a);
    void arrowHold(const UseAction& a);
    void trackKey(const UseAction& a);
    void trackPage(const UseAction& a);
    void trackDrag(const UseAction& a);
    void tabKey(const UseAction& a);
    void focusClick(int box);
    void typeText(const UseAction& a);
    void editKey(const UseAction& a);
    void paste(const UseAction& a);
    void inputMethodText(const UseAction& a);
    void wheel(const UseAction& a);
    void contextMenu(const UseAction& a);

    void stepSpinner(int spinner, int direction, int steps);
    void focusTrackBar(int trackBar);
    void keyOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text);
    void setTrackPosition(int trackBar, int position, int redraws);
    void expectTextInFocus(const QString& text);

    const WindowControls& controls_;
    WindowInput input_;
    std::vector<ManualTime*> clocks_;
    ExpectedWindow expected_;
};

// Steps a hold of an arrow gives: repeats 300 ms after the press, then at
// intervals 25 ms shorter each time down to 100 ms, counted while the pointer
// is over the arrow; one more when released over it. Phases alternate over
// and off the arrow, starting over it.
int holdSteps(const std::vector<int>& phasesMs, bool releaseOver);

// A track bar's answer to a key at a position; none for a key that moves no
// track bar.
std::optional<int> keyedPosition(Qt::Key key, int position, int min, int max);
