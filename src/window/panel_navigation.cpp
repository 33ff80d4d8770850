// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/panel_navigation.h"

#include "controls/guarded_call.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace window {

namespace {

// Finds the panel to move to afresh at each key press by walking Qt's focus chain, so no order is
// stored and a control that has since been hidden or disabled drops out. A shortcut leads to
// moveToNeighbour, which has neighbourPanel choose the panel from the focused widget and
// firstTabStop choose the control inside it. Both rest on the same walk, forEachTabStop, whose
// visitor returns false to end it early.
bool isTabStop(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(widget->window());
}

// Calls visit with each tab stop of the window, in the order Tab walks,
// from the window's first.
template <typename Visit>
void forEachTabStop(const QWidget& mainWindow, Visit&& visit)
{
    const QWidget* start = &mainWindow;
    // The focus chain is a ring, so meeting the window again ends the walk.
    for (QWidget* widget = start->nextInFocusChain(); widget && widget != start; widget = widget->nextInFocusChain())
        if (widget->window() == &mainWindow && isTabStop(widget) && !visit(widget))
            return;
}

// The panels as Tab first reaches them.
std::vector<Panel*> panelsInTabOrder(const QWidget& mainWindow, const Panels& panels)
{
    std::vector<Panel*> order;
    forEachTabStop(mainWindow, [&](QWidget* widget) {
        Panel* panel = panels.holding(widget);
        if (panel && std::find(order.begin(), order.end(), panel) == order.end())
            order.push_back(panel);
        // Stops as soon as every panel is found. A panel with no tab stop is never found, and the
        // walk then goes once round the whole ring.
        return order.size() < panels.size();
    });
    return order;
}

void moveToNeighbour(QWidget& mainWindow, const Panels& panels, bool forward)
{
    Panel* panel = neighbourPanel(mainWindow, panels, QApplication::focusWidget(), forward);
    if (QWidget* target = panel ? firstTabStop(mainWindow, *panel) : nullptr)
        target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace

QWidget* firstTabStop(const QWidget& mainWindow, const Panel& panel)
{
    QWidget* first = nullptr;
    forEachTabStop(mainWindow, [&](QWidget* widget) {
        if (panel.holds(widget))
            first = widget;
        return first == nullptr;
    });
    return first;
}

Panel* neighbourPanel(const QWidget& mainWindow, const Panels& panels, const QWidget* focus, bool forward)
{
    const std::vector<Panel*> order = panelsInTabOrder(mainWindow, panels);
    if (order.empty())
        return nullptr;
    // The order holds no null, so focus outside the panels ends up at end(), as does a panel that
    // has no tab stop now.
    const auto at = std::find(order.begin(), order.end(), panels.holding(focus));
    if (at == order.end())
        return forward ? order.front() : order.back();
    const std::ptrdiff_t count = std::ssize(order);
    // Going back adds count - 1 instead of taking 1 away, which keeps the left side of % from
    // going negative. With six panels, back from 0 is (0 + 5) % 6 = 5 and forward from 5 is 6 % 6
    // = 0.
    const std::ptrdiff_t index = (at - order.begin() + (forward ? 1 : count - 1)) % count;
    return order[std::size_t(index)];
}

void attachPanelNavigation(QWidget& mainWindow, const Panels& panels)
{
    for (const bool forward : {true, false}) {
        const QKeyCombination keys = forward ? QKeyCombination(Qt::Key_F6) : Qt::SHIFT | Qt::Key_F6;
        auto* key = new QShortcut(QKeySequence(keys), &mainWindow);
        key->setContext(Qt::WindowShortcut);
        QObject::connect(key, &QShortcut::activated, &mainWindow, [&mainWindow, panels, forward] {
            controls::guardedCall([&] { moveToNeighbour(mainWindow, panels, forward); });
        });
    }
}

}  // namespace window
