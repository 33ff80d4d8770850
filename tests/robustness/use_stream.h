// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "use_random.h"

#include <QString>
#include <Qt>

#include <cstdint>
#include <vector>

// One thing a pupil does to the window. Targets are indices into the lists a
// driver holds (spinners, track bars, boxes); the stream knows only how many
// there are.
struct UseAction {
    enum class Kind {
        ArrowClick,        // press and release over one arrow of a spinner
        ArrowDoubleClick,  // two quick clicks; the second arrives as a double click
        ArrowSlipOff,      // press an arrow, move off, release elsewhere
        ArrowHold,         // hold an arrow down, perhaps wandering off and back
        TrackKey,          // a key on a track bar, focused first by a click on its thumb
        TrackPage,         // a click on the channel beside the thumb
        TrackDrag,         // drag the thumb
        TabKey,            // Tab, or Shift+Tab
        FocusClick,        // a click into a box
        TypeText,          // characters typed into whatever has the focus
        EditKey,           // an editing or control key on whatever has the focus
        Paste,             // click into a box, paste a text from the clipboard
        InputMethodText,   // a text committed by an input method
        Wheel,             // the mouse wheel over a track bar, a spinner or a box
        ContextMenu,       // right-click into a box and pick an item of its menu
    };
    enum SlipTarget { OtherArrow, BesideSpinner, OtherSpinner };
    enum WheelOver { OverTrackBar, OverSpinner, OverBox };

    Kind kind = Kind::ArrowClick;
    int target = 0;
    int direction = 1;  // +1 towards the maximum (Tab: forwards), -1 the other way
    SlipTarget slipTo = OtherArrow;
    // ArrowHold: how long the pointer stays over the arrow, off it, over it
    // again, and so on, in ms; then released over the arrow or not.
    std::vector<int> holdPhasesMs;
    bool releaseOver = true;
    int dragPixels = 0;  // TrackDrag: horizontal distance, signed
    int dragMoves = 1;   // TrackDrag: mouse moves on the way
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;              // typed, pasted or committed; a key's text
    bool pasteByShiftInsert = false;
    WheelOver wheelOver = OverTrackBar;
    int notches = 1;   // Wheel, turned towards direction
    int menuItem = 0;  // ContextMenu: which of the menu's items, counted round
};

// The seed the random-use test runs with unless told otherwise, and the
// length from which its stream is proved (tst_stream_reach) to take every
// spinner and track bar to both of its ends.
inline constexpr std::uint64_t kDefaultUseSeed = 20240611;
inline constexpr int kEventsReachingEveryEnd = 30000;

// How many controls of each sort the window has.
struct StreamShape {
    int spinners;
    int trackBars;
    int boxes;
};

// An endless, seeded stream of actions. Most come in bursts on one spinner
// or track bar in one direction, so the stream runs every control into its
// ends and keeps pressing there; between them come focus moves, typing,
// pasting and stray clicks on other controls.
class RandomUseStream {
public:
    RandomUseStream(std::uint64_t seed, StreamShape shape);

    UseAction next();

private:
    struct Burst {
        bool onSpinner = true;
        int target = 0;
        int direction = 1;
        int left = 0;
    };

    void startBurst();
    UseAction spinnerAction(int spinner, int direction);
    UseAction trackBarAction(int trackBar, int direction, bool anyKey);
    UseAction otherAction();
    UseAction editKey();

    UseRandom random_;
    StreamShape shape_;
    Burst burst_;
};

// A one-line account of an action, for the trace and for failure messages.
QString describe(const UseAction& action);
