// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileDialog>
#include <QString>

// The dialog that asks where a worksheet's page is saved as SVG. As the
// window's own save dialog: Qt's widgets on every desktop, file types told
// by name alone (reading a file such as /proc/kmsg would hang the window),
// the name typed kept whole with ".svg" added unless it ends so, a folder's
// name opening the folder, a target that cannot take the file refused over
// the dialog, which stays open, and the question whether to replace a
// file asked without an event loop of its own. Emits fileSelected with the
// path to write.
class SheetFileDialog final : public QFileDialog {
public:
    SheetFileDialog(QWidget* parent, const QString& title, const QString& folder);
    void accept() override;

private:
    void choose(const QString& path);
};
