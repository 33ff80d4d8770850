// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/save_dialog.h"
#include "window/picture_formats.h"

#include <QString>

namespace window {

// The save dialog of a plot's picture: it offers the picture formats, and
// the chosen format's suffix is added to the name typed unless it ends in
// an offered one (pictureFileName).
class PictureFileDialog final : public SaveFileDialog {
public:
    PictureFileDialog(QWidget* parent, const QString& title, const QString& folder);

    const PictureFormat& chosenFormat() const;

protected:
    QString fileFor(const QString& path) const override;
    QString refusedText(const QString& file) const override;
};

}  // namespace window
