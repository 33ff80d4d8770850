// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/value_table.h"
#include "window/panel.h"
#include "window/panel_window.h"

#include <QString>

class QLabel;
class QPushButton;
class QTableWidget;

namespace window {

// A window beside the main one with a panel's table of values, as a pupil
// fills one in to draw the graph by hand: x across the plot from its left
// edge to its right edge, y exact in school notation (plot::valueTable).
// Its rows can be selected; Ctrl+C copies the selected rows, or the whole
// table when none is selected, and its button the whole table, as
// tab-separated text a spreadsheet pastes as two columns.
class ValueTableWindow final : public PanelWindow {
    Q_OBJECT
public:
    explicit ValueTableWindow(QWidget* mainWindow);

    // Shows the table of these values, titled with the panel's name and
    // formula. Nothing changes when it reads as it did.
    void showValues(const QString& panelName, const PlotValues& values);

    const plot::ValueTable& table() const { return table_; }
    // The text Ctrl+C puts on the clipboard now.
    QString copiedText() const;
    void copySelection() const;
    void copyAll() const;

private:
    plot::ValueTable table_;
    QString title_;
    QLabel* heading_;
    QTableWidget* grid_;
    QPushButton* copyAll_;
};

// Opens the panel's value table beside the main window, or raises it when
// it is open. Each panel has at most one.
void openValueTableWindow(Panel& panel);

// Keeps every open value table up to date with its panel's redraws.
void attachValueTableWindows(const Panels& panels);

}  // namespace window
