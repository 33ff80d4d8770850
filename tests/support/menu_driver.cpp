// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QTest>
#include <QWindow>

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
    return file->isEnabled();
}

void typeName(QFileDialog& dialog, const QString& text)
{
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QSignalBlocker quiet(field);
    field->setText(text);
}
