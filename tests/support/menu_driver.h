// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

// Right-clicks a widget of the window through the window system, as the
// pupil does, and returns the menu that pops up (null if none does).
QMenu* openContextMenu(QWidget* widget, QPoint at);

// The texts of a menu's items, separators left out.
QStringList itemTexts(const QMenu& menu);

// Clicks the menu's item with this text; false when it has none.
bool chooseItem(QMenu& menu, const QString& text);

class QFileDialog;
class QPrintDialog;

// Puts text into the file dialog's name field as the pupil types it. The
// field keeps the focus then, so the dialog does not write the names of
// the files its completion selects over the text, which it does to a
// field without the focus (and an offscreen window gives none).
void typeName(QFileDialog& dialog, const QString& text);

// Chooses the print dialog's own print to a PDF file, named path; false
// when the dialog offers none.
bool choosePrintToFile(QPrintDialog& dialog, const QString& path);

// Waits for a window-modal widget of the given class to show over the
// window, and returns it (null after the time out). The print dialog comes
// from the export module, which the first print loads with Qt
// PrintSupport: on a busy machine that alone takes seconds.
template <typename Widget>
Widget* waitForModal(int timeoutMs = 20000);
QWidget* waitForModalWidget(const char* className, int timeoutMs);

template <typename Widget>
Widget* waitForModal(int timeoutMs)
{
    return static_cast<Widget*>(waitForModalWidget(Widget::staticMetaObject.className(), timeoutMs));
}
