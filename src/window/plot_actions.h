// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/panel.h"

#include <QKeyCombination>
#include <QKeySequence>
#include <QString>

#include <span>

namespace window {

// One item of a plot's menu, the same in every panel: its text, its keys and
// what it does to the panel. The menu lists them in order; the keys work
// anywhere in the window, on the panel that holds the focus.
struct PlotAction {
    const char* text;  // UTF-8: "Сохранить рисунок…"
    // None (Qt::Key_unknown) for an item without keys. No key here is one a
    // box uses: Ctrl+C in a box still copies its text.
    QKeyCombination keys;
    // What it does to the panel; all are the window's panels, for an
    // action that takes more than its own (a worksheet of all six).
    void (*run)(Panel& panel, const Panels& all);
    // A check item's state; null for a plain item.
    bool (*checked)(const Panel& panel) = nullptr;
    bool startsGroup = false;  // a separator goes before it in the menu
};

std::span<const PlotAction> plotActions();

// The item of that text; throws std::invalid_argument for none.
const PlotAction& plotAction(const QString& text);

QString textOf(const PlotAction& action);
QKeySequence keysOf(const PlotAction& action);  // empty for none

}  // namespace window
