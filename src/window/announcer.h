// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace window {

// Tells a screen reader a short text about what has just happened in the
// window that holds context ("Парабола: y = 3x² + x + 1", "Сохранено в …"),
// after whatever it says of the focused control. The text is told while
// that window is the active one: at once if it is, else as soon as it is
// again (a dialog over it has closed), so that the closing dialog does not
// cut it off; a later text for the same window replaces one still waiting.
// Nothing is shown: each window has one announcer, an invisible
// notification whose name is the text (Orca reads it out, after the word
// for a notification). Nothing happens without a screen reader, for an
// empty text or for no context.
void announce(QWidget* context, const QString& text);

// The announcer's object name in a window, and what it told last (empty
// before the first text): for tests and for whoever inspects the window.
inline constexpr const char* kAnnouncerName = "announcer";
QString lastAnnouncement(const QWidget* window);

}  // namespace window
