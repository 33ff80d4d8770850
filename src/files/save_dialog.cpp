// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/save_dialog.h"

#include "files/file_dialog_policy.h"
#include "files/file_target.h"

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QLineEdit>

#include <utility>

namespace {

// Run before Qt's dialog is made, which reads its settings as it is made.
QWidget* withoutSettings(QWidget* parent)
{
    keepNoDialogSettings();
    return parent;
}

}  // namespace

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& title, const QString& folder,
                               const QStringList& filters)
    : QFileDialog(withoutSettings(parent), title, folder)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilters(filters);
    setIconProvider(fileTypesByName());
    setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
    setLabelText(QFileDialog::FileType, QStringLiteral("Тип файла:"));
    setLabelText(QFileDialog::Accept, QStringLiteral("Сохранить"));
    setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
}

void SaveFileDialog::accept()
{
    // This is the object name Qt gives the name field of its own dialog. If it is not found, typed
    // stays empty and Qt's accept takes over.
    auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = field ? field->text() : QString();
    if (typed.isEmpty() || typed == QLatin1String("..")) {
        QFileDialog::accept();
        return;
    }
    const QString path = typedPath(typed);
    if (QFileInfo(path).isDir()) {
        // Returning without the base accept keeps the dialog open, now showing that folder with an
        // empty name field.
        setDirectory(path);
        field->clear();
        return;
    }
    // The suffix is settled first, so the check, the question and the signal all concern the file
    // that will really be written.
    const QString file = fileFor(path);
    if (const auto refused = checkFileTarget(file)) {
        showFileFailure(this, windowTitle(), refusedText(wrappablePath(file)), *refused);
        return;
    }
    if (!QFileInfo::exists(file)) {
        choose(file);
        return;
    }
    // Looked up in QFileDialog's own context, so a loaded Qt translation supplies the wording.
    const QString question = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    // file is captured by value, since accept() returns before the question is answered.
    askBeforeReplacing(this, QMessageBox::Warning, question.arg(QFileInfo(file).fileName()),
                       [this, file] { choose(file); });
}

// The typed text as one name, in the dialog's folder unless absolute; "~"
// at its start is the home folder, unless a file of that very name is in
// the dialog's folder.
QString SaveFileDialog::typedPath(const QString& typed) const
{
    if (QDir::isAbsolutePath(typed))
        return typed;
    const QString here = directory().absoluteFilePath(typed);
    // Only the "~" itself is cut off: "~/a.png" becomes the home path followed by "/a.png". A form
    // such as "~name" is taken as an ordinary name.
    if (!QFileInfo::exists(here) && (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/"))))
        return QDir::homePath() + typed.mid(1);
    return here;
}

void SaveFileDialog::choose(const QString& path)
{
    emit fileSelected(path);
    // Calls QDialog's accept, past QFileDialog's, which would read and interpret the typed name
    // again.
    QDialog::accept();
}

void askBeforeReplacing(QWidget* dialog, QMessageBox::Icon icon, const QString& question, std::function<void()> yes)
{
    auto* box = new QMessageBox(icon, dialog->windowTitle(), question, QMessageBox::Yes | QMessageBox::No, dialog);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::No);
    // With dialog as the context object the connection ends when the dialog is destroyed, so yes
    // cannot run on a dialog that is gone.
    QObject::connect(box, &QMessageBox::finished, dialog, [yes = std::move(yes)](int answer) {
        if (answer == QMessageBox::Yes)
            yes();
    });
    box->open();
}
