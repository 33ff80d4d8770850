// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/key_points.h"
#include "window/panel.h"
#include "window/panel_window.h"

#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace window {

// A small window beside the main one that lists a panel's key points; its
// text can be selected and copied, not changed.
class KeyPointWindow final : public PanelWindow {
    Q_OBJECT
public:
    explicit KeyPointWindow(QWidget* mainWindow);

    // Shows these key points, sized to hold every line. Only the lines that
    // changed are laid out again, and nothing when they read as they did.
    void showKeyPoints(const plot::KeyPoints& points);
    QString text() const;

private:
    void sizeFor(const QStringList& lines);
    void replaceChangedLines(const QStringList& lines);
    void fitHeight();
    int margins() const;
    int scrollBarWidth() const;

    QPlainTextEdit* text_;
    QStringList lines_;  // as shown
};

// The text of the key-point window: the title, a blank line, then one
// statement a line.
QString keyPointListText(const plot::KeyPoints& points);

// Opens the panel's key-point window beside the main window, or raises it
// when it is open. Each panel has at most one.
void openKeyPointWindow(Panel& panel);

// Keeps every open key-point window up to date with its panel's redraws.
void attachKeyPointWindows(const Panels& panels);

}  // namespace window
