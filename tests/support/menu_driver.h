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

class QAbstractButton;
class QFileDialog;
class QLineEdit;
class QMessageBox;
class QPrintDialog;

// Puts text into the file dialog's name field as the pupil types it. The
// field keeps the focus then, so the dialog does not write the names of
// the files its completion selects over the text, which it does to a
// field without the focus (and an offscreen window gives none).
void typeName(QFileDialog& dialog, const QString& text);

// Chooses the print dialog's own print to a PDF file, named path; false
// when the dialog offers none.
bool choosePrintToFile(QPrintDialog& dialog, const QString& path);

// The print dialog's Print button.
QAbstractButton* printButton(QPrintDialog& dialog);

// Types text into a dialog's field as the pupil does: a click into the
// field, Ctrl+A, then every character as a key pressed in the dialog's
// window, which the completer's list takes while it is open.
void typeIntoField(QWidget& dialog, QLineEdit& field, const QString& text);

// As typeIntoField, but before the last character it waits until the
// field's completer has read the folder the path names (at most the
// timeout), as a pupil who pauses there: the last key then finds the
// folder's names, however long the reading took, and the completer's list
// opens on it if any name begins with the text. Qt's completer opens its
// list on a key, and on a folder read only while nothing else moved it, so
// a list that must open has to be asked for this way on a loaded machine.
// Returns whether the folder was read in time.
bool typeIntoFieldAfterListing(QWidget& dialog, QLineEdit& field, const QString& text, int timeoutMs);

// Presses a key in the widget's window, as the pupil does: it goes to the
// open popup (the completer's list), else to the focused widget.
void pressKey(QWidget& window, int key);

// The completer's list of a field, when it is open.
QWidget* openCompleterList(QLineEdit& field);

// While alive, closes every dialog or message box that Qt opens with an
// event loop of its own (application-modal), as soon as it shows, and keeps
// its text. The program's own are window-modal and open without one; one of
// Qt's would hold the test inside the click that opened it.
class QtBoxCatcher {
public:
    QtBoxCatcher();
    ~QtBoxCatcher();
    QtBoxCatcher(const QtBoxCatcher&) = delete;
    QtBoxCatcher& operator=(const QtBoxCatcher&) = delete;
    // The texts of the boxes (a dialog's class and title) closed, one a
    // line; empty when none showed.
    QString caught() const { return caught_; }

private:
    QString caught_;
    class QTimer* timer_;
};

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
