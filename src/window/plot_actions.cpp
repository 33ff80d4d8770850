// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/plot_actions.h"

#include "window/key_point_marks.h"
#include "window/key_point_window.h"
#include "window/picture_saving.h"
#include "window/play_dialog.h"
#include "window/plot_trace.h"
#include "window/value_table_window.h"
#include "window/worksheet_export.h"

#include <stdexcept>

namespace window {

namespace {

// The actions that take their own panel only.
template <void (*act)(Panel&)>
void onItsOwn(Panel& panel, const Panels&)
{
    // Each function given as the template argument yields a plain function with the signature of
    // PlotAction::run, so the table can store it as a pointer. printPlot takes all the panels
    // itself and goes in directly.
    act(panel);
}

// The check mark and the toggle read the same state, so choosing a checked item turns it off.
void toggleMarks(Panel& panel) { setMarking(panel, !panel.state.marking); }
bool marking(const Panel& panel) { return panel.state.marking; }
void toggleTrace(Panel& panel) { setTracing(panel, !panel.state.tracing); }
bool tracing(const Panel& panel) { return panel.state.tracing; }

// The menu and the shortcuts are both built from this table, so a new row reaches both; its
// position here is its place in the menu.
const PlotAction kActions[] = {
    {"Копировать рисунок", Qt::CTRL | Qt::SHIFT | Qt::Key_C, onItsOwn<copyPlot>},
    {"Сохранить рисунок…", Qt::CTRL | Qt::Key_S, onItsOwn<savePlot>},
    {"Печать…", Qt::CTRL | Qt::Key_P, printPlot},
    {"Особые точки…", Qt::CTRL | Qt::Key_I, onItsOwn<openKeyPointWindow>, nullptr, true},
    {"Отмечать особые точки", Qt::Key_unknown, onItsOwn<toggleMarks>, marking},
    {"Таблица значений…", Qt::Key_unknown, onItsOwn<openValueTableWindow>, nullptr, true},
    {"Оставлять след", Qt::Key_unknown, onItsOwn<toggleTrace>, tracing},
    {"Стереть след", Qt::Key_unknown, onItsOwn<clearTrace>},
    {"Проиграть коэффициент…", Qt::Key_unknown, onItsOwn<askAndPlayValue>},
};

}  // namespace

std::span<const PlotAction> plotActions()
{
    return kActions;
}

const PlotAction& plotAction(const QString& text)
{
    // The whole text must match, with its ellipsis: "Печать" alone finds nothing and throws.
    for (const PlotAction& action : kActions)
        if (textOf(action) == text)
            return action;
    throw std::invalid_argument("no plot action " + text.toStdString());
}

QString textOf(const PlotAction& action)
{
    return QString::fromUtf8(action.text);
}

QKeySequence keysOf(const PlotAction& action)
{
    // Qt::Key_unknown has to become an empty sequence here, because attachPlotKeys skips an item
    // only when its sequence is empty.
    return action.keys.key() == Qt::Key_unknown ? QKeySequence() : QKeySequence(action.keys);
}

}  // namespace window
