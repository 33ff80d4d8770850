// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/function_panel.h"
#include "unit1.h"

#include <QKeySequence>
#include <QString>
#include <QWidget>

class QMenu;
class QPlainTextEdit;

// A small window beside the main one that lists a panel's key points; its
// text can be selected and copied, not changed.
class KeyPointWindow final : public QWidget {
    Q_OBJECT
public:
    explicit KeyPointWindow(QWidget* parent);

    // Shows the key points of these values, sized to hold every line.
    void showText(const QString& title, const QString& text);
    QString text() const;

private:
    QPlainTextEdit* text_;
};

// Each plot's key-point tools: a window that lists its key points and
// follows the panel as its values change, and the marks over its plot.
// Both are off until the pupil asks for them in the plot's menu.
void attachKeyPointTools(TForm1& form);

// Adds the two items to a plot's menu: "Особые точки…" opens that panel's
// window, or raises it when it is open; "Отмечать особые точки" turns the
// marks on or off and redraws the plot at once.
void addKeyPointItems(QMenu& menu, TForm1& form, plot::Family family);

// Opens the panel's key-point window, or raises it when it is open.
void openKeyPointWindow(TForm1& form, plot::Family family);

// The key of "Особые точки…", the same in every panel: Ctrl+I, which no box
// uses.
QKeySequence keyPointKeys();

// The panel's key-point window while it is open; null otherwise.
KeyPointWindow* keyPointWindow(TForm1& form, plot::Family family);

// Whether the panel's plot is being marked.
bool markingKeyPoints(TForm1& form, plot::Family family);
