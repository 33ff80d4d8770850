// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

#include <utility>

namespace window {

// A small window beside the main one that shows something of one panel (its
// key points, its value table) and follows its redraws. It closes with
// Escape and Ctrl+W and with the main window it belongs to, gives the
// keyboard back to that window, and is deleted once closed.
class PanelWindow : public QWidget {
    Q_OBJECT
public:
    explicit PanelWindow(QWidget* mainWindow);

protected:
    void closeEvent(QCloseEvent* event) override;
};

// Opens the panel's window of its kind, made by `make` when it has none
// open, and brings it to the front: a panel has at most one of each kind.
template <typename Window, typename Make>
Window& openPanelWindow(QPointer<Window>& window, Make&& make)
{
    if (!window)
        window = std::forward<Make>(make)();
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

// Closes every panel window of the main window when it closes.
void closePanelWindowsWithMainWindow(QWidget& mainWindow);

}  // namespace window
