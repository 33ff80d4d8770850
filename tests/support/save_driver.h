// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/timage.h"
#include "menu_driver.h"
#include "window/picture_formats.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QString>
#include <QStringList>

// Saving a plot as the pupil does: through its menu and the file dialog.

inline const QString kSave = QStringLiteral("Сохранить рисунок…");

// The dialog's choice of the format of that name ("png", "svg-grid"...).
inline QString filterOf(const char* format)
{
    return QString::fromUtf8(window::pictureFormat(format).filter);
}

inline QFileDialog* openSaveDialog(controls::TImage* image)
{
    QMenu* menu = openContextMenu(image, QPoint(20, 20));
    if (!menu || !chooseItem(*menu, kSave))
        return nullptr;
    return waitForModal<QFileDialog>();
}

// Saves through the dialog to path, with the name filter chosen.
inline bool saveThroughDialog(controls::TImage* image, const QString& path, const QString& filter)
{
    QFileDialog* dialog = openSaveDialog(image);
    if (!dialog)
        return false;
    dialog->selectNameFilter(filter);
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();  // as the dialog's Save button does
    return true;
}

inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
