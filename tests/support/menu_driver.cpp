// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Drives menus, dialogs and line edits with simulated mouse and key events, and finds the widgets
// that appear in answer. A menu from openContextMenu goes to chooseItem, whose click may open a
// dialog that waitForModalWidget then picks up. The waits keep the event loop running and report a
// timeout by a null pointer or false, so callers must check the result. Keys and the right click
// go to the native window, so the widget's window must already be created. QtBoxCatcher works
// beside all this on a timer of its own.
QMenu* openContextMenu(QWidget* widget, QPoint at)
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, widget->mapTo(window, at));
    QMenu* menu = nullptr;
    (void)QTest::qWaitFor([&] {  // the caller checks what was found
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    }, 2000);
    return menu;
}

QStringList itemTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

bool chooseItem(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text) {
            // The click lands at the centre of the item's rectangle, so the menu must be laid out
            // and shown before this is called.
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
            return true;
        }
    }
    return false;
}

QWidget* waitForModalWidget(const char* className, int timeoutMs)
{
    QWidget* found = nullptr;
    (void)QTest::qWaitFor([&] {  // the caller checks what was found
        QWidget* modal = QApplication::activeModalWidget();
        // Assigned afresh on every poll, so a dialog of another class or a hidden one leaves null.
        // inherits() also accepts subclasses of className.
        found = modal && modal->inherits(className) && modal->isVisible() ? modal : nullptr;
        return found != nullptr;
    }, timeoutMs);
    return found;
}

bool choosePrintToFile(QPrintDialog& dialog, const QString& path)
{
    QComboBox* printers = nullptr;
    for (auto* combo : dialog.findChildren<QComboBox*>())
        if (combo->findText(QStringLiteral("PDF"), Qt::MatchContains) >= 0)
            printers = combo;
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!printers || !file)
        return false;
    printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
    file->setText(path);
    // setText fills a disabled field too, so the enabled state after the choice is what tells
    // whether the dialog takes a path.
    return file->isEnabled();
}

void typeName(QFileDialog& dialog, const QString& text)
{
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // With signals blocked, setText emits no textChanged, so no slot connected to it runs on the
    // new text.
    const QSignalBlocker quiet(field);
    field->setText(text);
}

QAbstractButton* printButton(QPrintDialog& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    return buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
}

void pressKey(QWidget& window, int key)
{
    QTest::keyClick(window.window()->windowHandle(), Qt::Key(key));
}

void typeIntoField(QWidget& dialog, QLineEdit& field, const QString& text)
{
    QTest::mouseClick(&field, Qt::LeftButton);
    QWindow* window = dialog.window()->windowHandle();
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    // The text must stay within Latin-1: toLatin1 gives 0 for any other character.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

bool typeIntoFieldAfterListing(QWidget& dialog, QLineEdit& field, const QString& text, int timeoutMs)
{
    // Needs a non-empty text: for "/tmp/a/pl" this types "/tmp/a/p", and the "l" follows after the
    // wait.
    typeIntoField(dialog, field, text.chopped(1));
    auto* files = field.completer() ? qobject_cast<QFileSystemModel*>(field.completer()->model()) : nullptr;
    const QString folder = QFileInfo(text).absolutePath();
    const bool read = files && QTest::qWaitFor(
                                   [&] {
                                       const QModelIndex at = files->index(folder);
                                       // Rows must be present as well as nothing left to fetch, so
                                       // a folder without listed entries waits out the timeout and
                                       // gives false.
                                       return at.isValid() && !files->canFetchMore(at) && files->rowCount(at) > 0;
                                   },
                                   timeoutMs);
    // Typed even when the folder was not read, so the field ends up with the whole text either
    // way.
    QTest::keyClick(dialog.window()->windowHandle(), text.back().toLatin1());
    return read;
}

QWidget* openCompleterList(QLineEdit& field)
{
    QCompleter* completer = field.completer();
    if (!completer || !completer->popup() || !completer->popup()->isVisible())
        return nullptr;
    return completer->popup();
}

QtBoxCatcher::QtBoxCatcher() : timer_(new QTimer)
{
    // A timer still fires inside a box's own event loop, so the box is closed even while the test
    // is held in the call that opened it.
    QObject::connect(timer_, &QTimer::timeout, [this] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (!dialog || !dialog->isVisible() || dialog->windowModality() != Qt::ApplicationModal)
                continue;
            auto* box = qobject_cast<QMessageBox*>(dialog);
            caught_ += (box ? box->text()
                            : QStringLiteral("%1 «%2»").arg(QLatin1String(dialog->metaObject()->className()),
                                                             dialog->windowTitle()))
                       + QLatin1Char('\n');
            dialog->reject();  // No, where Qt asks
        }
    });
    timer_->start(50);
}

// Deleting the timer also drops its connection, so the lambda cannot run with a dangling this.
QtBoxCatcher::~QtBoxCatcher() { delete timer_; }
