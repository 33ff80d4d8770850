// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/key_points.h"
#include "window/large_view_picture.h"
#include "window/panel.h"

#include <QWidget>

class QKeyEvent;

namespace controls {
class TImage;
}

namespace window {

class LargeViewControls;

// One panel's plot large, for the board: a window of its own, resizable,
// with the panel's graph in the worksheet figure's style over the whole
// window and a row of the panel's controls over it (LargeViewControls).
// It shows what the panel shows, following each of its redraws, and works
// the panel's own spinners. Keys: a, b, c, d, h choose a box (also the keys
// that carry them in a Russian layout), + and − step the chosen one,
// PageUp and PageDown show the previous and the next panel, F11 turns full
// screen on and off, Escape leaves full screen, then closes the window.
class LargeView final : public QWidget {
    Q_OBJECT
public:
    LargeView(const Panels& panels, QWidget* mainWindow);

    Panel& panel() const { return *panel_; }
    // Shows that panel, as its boxes and state stand now.
    void showPanel(Panel& panel);
    // Follows a redraw of the panel shown: redraws only when what it shows
    // changed (LargeContent).
    void follow(const Redraw& redraw);

    LargeViewControls& controlsRow() const { return *row_; }
    controls::TImage& plot() const;
    // How the plot lies in the view now.
    LargeLayout plotLayout() const;
    // How many times the plot's picture has been drawn.
    int picturesDrawn() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(const QKeyEvent& key);
    void showContent(const LargeContent& content, const plot::KeyPoints& keyPoints);

    Panels panels_;
    Panel* panel_ = nullptr;
    LargeViewControls* row_ = nullptr;
    class Plot;
    Plot* plot_;
};

// Opens the large view of the panel on the screen that holds the main
// window, maximised, or shows the panel in it when it is open already.
// Nothing of it exists before.
void openLargeView(Panel& panel, const Panels& all);

// The large view while it is open.
LargeView* largeView();

// Lets the view follow every panel's redraws while it is open, and a double
// click on a plot open it.
void attachLargeView(const Panels& panels);

}  // namespace window
