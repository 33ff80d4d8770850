// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/edit_history.h"

#include <QStringView>

namespace controls {

// One character (or one surrogate pair) put in at the cursor, nothing
// selected and nothing removed: a keystroke.
bool EditHistory::isTypingAt(const EditState& before, const EditState& after, int at)
{
    const qsizetype added = after.text.size() - before.text.size();
    if (before.anchor != before.cursor || at < 0 || at > before.text.size() || added < 1 || added > 2)
        return false;
    if (after.cursor != at + added || after.anchor != after.cursor)
        return false;
    const QStringView was(before.text);
    const QStringView now(after.text);
    return now.first(at) == was.first(at) && now.sliced(at + added) == was.sliced(at);
}

void EditHistory::record(const EditState& before, const EditState& after)
{
    redo_.clear();
    const bool continuesTyping = typingEndsAt_ >= 0 && before.cursor == typingEndsAt_ && canUndo()
                                 && isTypingAt(before, after, before.cursor);
    typingEndsAt_ = isTypingAt(before, after, before.cursor) ? after.cursor : -1;
    if (!continuesTyping)
        push(undo_, before);
    trim(undo_);
}

void EditHistory::clear()
{
    undo_.clear();
    redo_.clear();
    kept_ = 0;
    typingEndsAt_ = -1;
}

std::optional<EditState> EditHistory::undo(const EditState& current)
{
    return step(undo_, redo_, current);
}

std::optional<EditState> EditHistory::redo(const EditState& current)
{
    return step(redo_, undo_, current);
}

// Undo and redo are one move in opposite directions: the newest step of
// from is the state to go to, and current becomes the newest step of to.
std::optional<EditState> EditHistory::step(std::deque<EditState>& from, std::deque<EditState>& to,
                                           const EditState& current)
{
    if (from.empty())
        return std::nullopt;
    EditState target = std::move(from.back());
    from.pop_back();
    kept_ -= target.text.size();
    push(to, current);
    typingEndsAt_ = -1;
    trim(to);
    return target;
}

void EditHistory::push(std::deque<EditState>& steps, EditState state)
{
    kept_ += state.text.size();
    steps.push_back(std::move(state));
}

// Drops the oldest undo steps first, then the furthest redo steps, until
// the budget holds, but never the step just made (the last of newest).
void EditHistory::trim(const std::deque<EditState>& newest)
{
    const auto overBudget = [this] {
        return kept_ > kCharacterBudget || undo_.size() + redo_.size() > kMaxSteps;
    };
    const auto dropOldest = [this](std::deque<EditState>& steps) {
        kept_ -= steps.front().text.size();
        steps.pop_front();
    };
    while (overBudget()) {
        if (undo_.size() > (&newest == &undo_ ? 1u : 0u))
            dropOldest(undo_);
        else if (redo_.size() > (&newest == &redo_ ? 1u : 0u))
            dropOldest(redo_);
        else
            break;
    }
}

}  // namespace controls
