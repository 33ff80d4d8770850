// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/plot_keys.h"

#include "controls/guarded_call.h"
#include "controls/timage.h"
#include "controls/tpanel.h"
#include "window/plot_actions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QShortcut>

namespace window {

namespace {

// Opens the panel's plot menu when a keyboard request for a menu reaches
// the panel, which happens only when the focused control had no menu of
// its own to open (the track bar): a box opens its own and takes the event.
class MenuKeyToPlot final : public QObject {
public:
    MenuKeyToPlot(QWidget* panel, controls::TImage* plot) : QObject(panel), plot_(plot) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ContextMenu
            && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
            return plot_->popupContextMenu();
        return QObject::eventFilter(watched, event);
    }

private:
    controls::TImage* plot_;
};

// Shift+F10 asks the focused control for its menu as the Menu key does:
// Qt's X11 platform turns only the Menu key into that request.
void requestMenuOfFocus()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QApplication::sendEvent(focus, &request);
}

}  // namespace

void attachPlotKeys(QWidget& mainWindow, const Panels& panels)
{
    for (const PlotAction& action : plotActions()) {
        if (keysOf(action).isEmpty())
            continue;
        auto* shortcut = new QShortcut(keysOf(action), &mainWindow);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &mainWindow, [panels, run = action.run] {
            controls::guardedCall([&] {
                if (Panel* panel = panels.holding(QApplication::focusWidget()))
                    run(*panel, panels);
                else
                    QApplication::beep();  // the credit line belongs to no plot
            });
        });
    }
    for (Panel* panel : panels) {
        QWidget* panelWidget = panel->controls().panel;
        panelWidget->installEventFilter(new MenuKeyToPlot(panelWidget, panel->plot()));
    }
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &mainWindow);
    QObject::connect(menuKey, &QShortcut::activated, &mainWindow, [] { controls::guardedCall(requestMenuOfFocus); });
}

}  // namespace window
