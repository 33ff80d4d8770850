// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/save_dialog.h"

#include <QString>

// The dialog that asks where a worksheet's page is saved as SVG: ".svg" is
// added to the name typed unless it ends so.
class SheetFileDialog final : public SaveFileDialog {
public:
    SheetFileDialog(QWidget* parent, const QString& title, const QString& folder);

protected:
    QString fileFor(const QString& path) const override;
    QString refusedText(const QString& file) const override;
};
