// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/picture_formats.h"

#include <QFileDialog>
#include <QString>

namespace window {

// The save dialog. The name is the one typed, whole: Qt's own dialog
// would read a name with quotes as a list of names and add no suffix to a
// name with a dot; here the chosen format's suffix is added unless the
// name ends in an offered one (pictureFileName). Its own widgets are used
// on every desktop, since the name is read from its field. It emits
// fileSelected with the name to save to.
class PictureFileDialog final : public QFileDialog {
public:
    PictureFileDialog(QWidget* parent, const QString& title, const QString& folder);

    const PictureFormat& chosenFormat() const;

    // A folder's name opens the folder, as in Qt's dialog; a file's name is
    // checked before the question whether to replace it, and a target that
    // cannot take the picture is refused with its cause over the dialog,
    // which stays open for another name.
    void accept() override;

private:
    QString typedPath(const QString& typed) const;
    void choose(const QString& path);
};

}  // namespace window
