// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/picture_dialog.h"

namespace window {

// Supplies SaveFileDialog with the picture formats as its filters, and turns the selected filter
// back into the format that completes a typed name.
PictureFileDialog::PictureFileDialog(QWidget* parent, const QString& title, const QString& folder)
    : SaveFileDialog(parent, title, folder, pictureFilters())
{
}

const PictureFormat& PictureFileDialog::chosenFormat() const
{
    // Looked up at each call, so it follows a change of filter.
    return formatOfFilter(selectedNameFilter());
}

QString PictureFileDialog::fileFor(const QString& path) const
{
    return pictureFileName(path, chosenFormat());
}

QString PictureFileDialog::refusedText(const QString& file) const
{
    return QStringLiteral("Рисунок нельзя сохранить в файл «%1».").arg(file);
}

}  // namespace window
