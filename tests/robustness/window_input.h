// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;
class QWindow;

// Mouse and keyboard input sent to the window as the platform sends it:
// through the window system interface, so Qt itself finds the widget under
// the pointer, grabs the mouse for the widget pressed on, and hands keys to
// the focus widget. Points are given in a widget's own coordinates.
class WindowInput {
public:
    explicit WindowInput(QWidget* window);

    void press(QWidget* widget, QPoint at);
    void move(QWidget* widget, QPoint to);
    void release(QWidget* widget, QPoint at);
    void click(QWidget* widget, QPoint at);
    void doubleClick(QWidget* widget, QPoint at);
    void rightClick(QWidget* widget, QPoint at);
    // Turns the wheel under the pointer by notches of 15 degrees; positive
    // away from the pupil.
    void wheel(QWidget* widget, QPoint at, int notches, Qt::KeyboardModifiers modifiers);

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});
    // One key press per character (a surrogate pair counts as one).
    void type(const QString& text);

private:
    QPoint inWindow(QWidget* widget, QPoint at) const;

    QWidget* window_;
    QWindow* handle_;
};
