// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/plot_menu.h"

#include "controls/guarded_call.h"
#include "controls/timage.h"
#include "window/plot_actions.h"

#include <QAction>
#include <QMenu>

namespace window {

void fillPlotMenu(QMenu& menu, Panel& panel, const Panels& all)
{
    // Nothing shows it; a screen reader says it as the menu opens.
    menu.setAccessibleName(panel.name() + QStringLiteral(": меню графика"));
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
