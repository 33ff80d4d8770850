// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stream_reach.h"

#include "use_driver.h"

#include <algorithm>

namespace {

std::vector<int> shortOfAnEnd(const auto& ranges)
{
    std::vector<int> result;
    for (std::size_t i = 0; i < ranges.size(); ++i)
        if (!ranges[i].reachedMin || !ranges[i].reachedMax)
            result.push_back(int(i));
    return result;
}

}  // namespace

void StreamReach::Range::set(int newLow, int newHigh)
{
    low = std::clamp(newLow, min, max);
    high = std::clamp(newHigh, min, max);
    reachedMin = reachedMin || high == min;
    reachedMax = reachedMax || low == max;
}

StreamReach::StreamReach(const Shape& shape)
    : scaleSpinnerOf_(shape.scaleSpinnerOfTrackBar)
{
    for (const Control& c : shape.spinners) {
        spinners_.push_back({c.min, c.max, c.value, c.value});
        spinners_.back().set(c.value, c.value);
    }
    for (const Control& c : shape.trackBars) {
        trackBars_.push_back({c.min, c.max, c.value, c.value});
        trackBars_.back().set(c.value, c.value);
    }
}

void StreamReach::stepSpinner(int spinner, int steps)
{
    Range& r = spinners_[spinner];
    r.set(r.low + steps, r.high + steps);
}

// The track bar's new range; the scale box, and so its spinner, follows a
// move that surely happened, and may follow one that maybe did.
void StreamReach::moveTrackBar(int trackBar, int low, int high, bool surely)
{
    Range& bar = trackBars_[trackBar];
    bar.set(low, high);
    Range& spinner = spinners_[scaleSpinnerOf_[trackBar]];
    if (surely)
        spinner.set(bar.low, bar.high);
    else
        spinner.set(std::min(spinner.low, bar.low), std::max(spinner.high, bar.high));
}

// Some steps towards the direction, none or as far as the end.
void StreamReach::mayMoveTrackBar(int trackBar, int direction)
{
    const Range& bar = trackBars_[trackBar];
    if (direction > 0)
        moveTrackBar(trackBar, bar.low, bar.max, false);
    else
        moveTrackBar(trackBar, bar.min, bar.high, false);
}

// A key that reaches the track bar only if it has the focus.
void StreamReach::mayKeyTrackBar(int trackBar, Qt::Key key)
{
    const Range& bar = trackBars_[trackBar];
    const auto low = keyedPosition(key, bar.low, bar.min, bar.max);
    const auto high = keyedPosition(key, bar.high, bar.min, bar.max);
    if (low && high)
        moveTrackBar(trackBar, std::min(bar.low, *low), std::max(bar.high, *high), false);
}

void StreamReach::apply(const UseAction& a)
{
    using Kind = UseAction::Kind;
    switch (a.kind) {
    case Kind::ArrowClick: stepSpinner(a.target, a.direction); break;
    case Kind::ArrowDoubleClick: stepSpinner(a.target, 2 * a.direction); break;
    case Kind::ArrowHold: stepSpinner(a.target, a.direction * holdSteps(a.holdPhasesMs, a.releaseOver)); break;
    case Kind::TrackKey: {
        // The track bar is clicked on its thumb first, which gives it the focus.
        const Range& bar = trackBars_[a.target];
        const auto low = keyedPosition(a.key, bar.low, bar.min, bar.max);
        const auto high = keyedPosition(a.key, bar.high, bar.min, bar.max);
        if (low && high)
            moveTrackBar(a.target, *low, *high, true);
        break;
    }
    case Kind::TrackPage:
    case Kind::TrackDrag: mayMoveTrackBar(a.target, a.direction); break;
    case Kind::Wheel:
        if (a.wheelOver == UseAction::OverTrackBar) {
            const Range& bar = trackBars_[a.target];
            moveTrackBar(a.target, bar.low + a.direction * a.notches, bar.high + a.direction * a.notches, true);
        }
        break;
    case Kind::EditKey:
        for (std::size_t bar = 0; bar < trackBars_.size(); ++bar)
            mayKeyTrackBar(int(bar), a.key);
        break;
    // A slip off the arrow steps nothing; the boxes the others reach are
    // read-only value boxes or text boxes, and text moves no track bar.
    case Kind::ArrowSlipOff:
    case Kind::TabKey:
    case Kind::FocusClick:
    case Kind::TypeText:
    case Kind::Paste:
    case Kind::InputMethodText:
    case Kind::ContextMenu: break;
    }
}

std::vector<int> StreamReach::spinnersShortOfAnEnd() const
{
    return shortOfAnEnd(spinners_);
}

std::vector<int> StreamReach::trackBarsShortOfAnEnd() const
{
    return shortOfAnEnd(trackBars_);
}

std::pair<bool, bool> StreamReach::spinnerEnds(int spinner) const
{
    return {spinners_[spinner].reachedMin, spinners_[spinner].reachedMax};
}

std::pair<bool, bool> StreamReach::trackBarEnds(int trackBar) const
{
    return {trackBars_[trackBar].reachedMin, trackBars_[trackBar].reachedMax};
}
