// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <deque>
#include <optional>

namespace controls {

// What a name box shows: its text, where the cursor stands and what is
// selected (from anchor to cursor).
struct EditState {
    QString text;
    int cursor = 0;
    int anchor = 0;

    bool operator==(const EditState&) const = default;
};

// The undo and redo steps of a name box, kept within a budget of characters
// so that the box's memory stays bounded however much a pupil types or
// pastes. Each step is the whole state before an edit; a run of typed
// characters is one step, as in most editors. The oldest steps go first;
// the newest one is always kept.
class EditHistory {
public:
    // At most this many characters across all kept steps: one full box.
    static constexpr qsizetype kCharacterBudget = 32767;
    static constexpr std::size_t kMaxSteps = 100;

    // An edit took the box from before to after.
    void record(const EditState& before, const EditState& after);
    void clear();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // The state to go back (or forward) to from current, if any.
    std::optional<EditState> undo(const EditState& current);
    std::optional<EditState> redo(const EditState& current);

    // The characters the kept steps hold (shared texts counted each time).
    qsizetype keptCharacters() const { return kept_; }

private:
    static bool isTypingAt(const EditState& before, const EditState& after, int at);
    std::optional<EditState> step(std::deque<EditState>& from, std::deque<EditState>& to,
                                  const EditState& current);
    void push(std::deque<EditState>& steps, EditState state);
    void trim(const std::deque<EditState>& newest);

    std::deque<EditState> undo_;  // oldest first
    std::deque<EditState> redo_;  // the next redo last
    qsizetype kept_ = 0;
    int typingEndsAt_ = -1;  // where the last typed run's cursor stands; -1: none
};

}  // namespace controls
