// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/plot_menu.h"

#include "controls/guarded_call.h"
#include "controls/timage.h"
#include "window/announcer.h"
#include "window/plot_actions.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace window {

void fillPlotMenu(QMenu& menu, Panel& panel, const Panels& all)
{
    // Nothing shows the menu's name. Orca cannot place a popup menu among
    // the window's objects (Qt leaves popups out of the application's
    // children), so it never says the name of the menu it has entered: the
    // name is told as well, once the menu is open and its first item said.
    const QString name = panel.name() + QStringLiteral(": меню графика");
    menu.setAccessibleName(name);
    QTimer::singleShot(0, &menu, [plot = panel.plot(), name] {
        controls::guardedCall([&] { announce(plot, name); });
    });
    for (const PlotAction& action : plotActions()) {
        if (action.startsGroup)
            menu.addSeparator();
        QAction* item = menu.addAction(textOf(action));
        item->setShortcut(keysOf(action));
        if (action.checked) {
            item->setCheckable(true);
            item->setChecked(action.checked(panel));
        }
        QObject::connect(item, &QAction::triggered, panel.plot(),
                         [&panel, all, run = action.run] { controls::guardedCall([&] { run(panel, all); }); });
    }
}

void attachPlotMenus(const Panels& panels)
{
    for (Panel* panel : panels)
        panel->plot()->setContextMenuFiller(
            [panel, panels](QMenu& menu, QPoint) { fillPlotMenu(menu, *panel, panels); });
}

}  // namespace window
