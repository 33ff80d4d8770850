// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/plot_keys.h"

#include "controls/guarded_call.h"
#include "window/key_point_window.h"
#include "window/plot_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QShortcut>

using controls::TImage;

namespace {

// Opens the panel's plot menu when a keyboard request for a menu reaches
// the panel, which happens only when the focused control had no menu of
// its own to open (the track bar): a box opens its own and takes the event.
class MenuKeyToPlot final : public QObject {
public:
    MenuKeyToPlot(QWidget* panel, TImage* image) : QObject(panel), image_(image) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ContextMenu
            && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
            return image_->popupContextMenu();
        return QObject::eventFilter(watched, event);
    }

private:
    TImage* image_;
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

template <typename Work>
void addShortcut(TForm1& form, const QKeySequence& keys, Work work)
{
    auto* shortcut = new QShortcut(keys, &form);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &form, [&form, work] {
        controls::guardedCall([&] {
            if (const auto panel = panelOf(form, QApplication::focusWidget()))
                work(*panel, &form);
            else
                QApplication::beep();  // the credit line belongs to no plot
        });
    });
}

}  // namespace

QKeySequence copyPlotKeys() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C); }
QKeySequence savePlotKeys() { return QKeySequence(Qt::CTRL | Qt::Key_S); }
QKeySequence printPlotKeys() { return QKeySequence(Qt::CTRL | Qt::Key_P); }

std::optional<PlotPanel> panelOf(TForm1& form, const QWidget* control)
{
    for (const PlotPanel& panel : plotPanels(form)) {
        const QWidget* panelWidget = panel.image->parentWidget();
        if (control && (control == panelWidget || panelWidget->isAncestorOf(control)))
            return panel;
    }
    return std::nullopt;
}

void attachPlotKeys(TForm1& form)
{
    addShortcut(form, copyPlotKeys(), copyPlot);
    addShortcut(form, savePlotKeys(), savePlot);
    addShortcut(form, printPlotKeys(), printPlot);
    addShortcut(form, keyPointKeys(),
                [](const PlotPanel& panel, TForm1* window) { openKeyPointWindow(*window, panel.family); });
    for (const PlotPanel& panel : plotPanels(form)) {
        QWidget* panelWidget = panel.image->parentWidget();
        panelWidget->installEventFilter(new MenuKeyToPlot(panelWidget, panel.image));
    }
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &form);
    QObject::connect(menuKey, &QShortcut::activated, &form, [] { controls::guardedCall(requestMenuOfFocus); });
}
