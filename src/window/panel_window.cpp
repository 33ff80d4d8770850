// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/panel_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>

namespace window {

namespace {

class CloseWithMainWindow final : public QObject {
public:
    explicit CloseWithMainWindow(QWidget& mainWindow) : QObject(&mainWindow) { mainWindow.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched == parent())
            for (PanelWindow* window : parent()->findChildren<PanelWindow*>(Qt::FindDirectChildrenOnly))
                window->close();
        return false;
    }
};

}  // namespace

PanelWindow::PanelWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

void PanelWindow::closeEvent(QCloseEvent* event)
{
    // The main window takes the keyboard back, with the control that had
    // it: without a window manager (or with one whose focus follows the
    // pointer) the keyboard would otherwise be left nowhere.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (isActiveWindow() && owner && owner->isVisible())
        owner->activateWindow();
    QWidget::closeEvent(event);
}

void closePanelWindowsWithMainWindow(QWidget& mainWindow)
{
    new CloseWithMainWindow(mainWindow);
}

}  // namespace window
