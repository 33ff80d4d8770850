// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/sheet_file_dialog.h"

// Narrows the shared save dialog to a single SVG filter and supplies, through two overrides, the
// final file name and the wording of a refusal.
SheetFileDialog::SheetFileDialog(QWidget* parent, const QString& title, const QString& folder)
    : SaveFileDialog(parent, title, folder, {QStringLiteral("Лист SVG (*.svg)")})
{
}

QString SheetFileDialog::fileFor(const QString& path) const
{
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return path;
    // A dot typed at the end is reused, so both "graph" and "graph." become "graph.svg".
    return path + (path.endsWith(QLatin1Char('.')) ? QStringLiteral("svg") : QStringLiteral(".svg"));
}

QString SheetFileDialog::refusedText(const QString& file) const
{
    return QStringLiteral("Лист нельзя сохранить в файл «%1».").arg(file);
}
