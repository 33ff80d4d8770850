// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

// A save dialog that takes the name the pupil typed whole: Qt's own dialog
// would read a name with quotes as a list of names and add no suffix to a
// name with a dot. Its own widgets are used on every desktop, since the
// name is read from its field; it keeps no settings (keepNoDialogSettings)
// and tells file types by their names alone (fileTypesByName). A folder's
// name opens the folder, as in Qt's dialog; a file's name is checked before
// the question whether to replace it, and a target that cannot take the
// file is refused with its cause over the dialog, which stays open for
// another name. It emits fileSelected with the file to write.
class SaveFileDialog : public QFileDialog {
public:
    SaveFileDialog(QWidget* parent, const QString& title, const QString& folder, const QStringList& filters);

    void accept() override;

protected:
    // The file a typed name (made absolute) stands for: with a suffix
    // added, where the dialog's choice asks for one.
    virtual QString fileFor(const QString& path) const = 0;
    // The box's first line when that file cannot be written: "Рисунок нельзя
    // сохранить в файл «%1»." with the file put in.
    virtual QString refusedText(const QString& file) const = 0;

private:
    QString typedPath(const QString& typed) const;
    void choose(const QString& path);
};

// Asks over a dialog, window-modal and without an event loop of its own,
// whether to replace a file (question: Qt's own words for its dialog), and
// runs yes after a Yes. No is the default.
void askBeforeReplacing(QWidget* dialog, QMessageBox::Icon icon, const QString& question, std::function<void()> yes);
