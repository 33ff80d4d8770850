// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/print_dialog.h"

#include "files/file_dialog_policy.h"
#include "files/file_target.h"
#include "files/save_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

PrintTargetDialog::PrintTargetDialog(QPrinter* printer, QWidget* parent)
    : QPrintDialog(printer, parent),
      file_(findChild<QLineEdit*>(QStringLiteral("filename"))),
      printers_(findChild<QComboBox*>(QStringLiteral("printers")))
{
    // The Print button is the dialog's default: a click, Enter anywhere in
    // it (the file field's too, once the completer's list is closed) and its
    // shortcut all come here. Qt's own handler, which opens the typed file,
    // is taken off it.
    if (auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        QObject::disconnect(buttons, &QDialogButtonBox::accepted, nullptr, nullptr);
        connect(buttons, &QDialogButtonBox::accepted, this, &PrintTargetDialog::print);
    }
    // Qt's "…" button opens a file dialog of Qt's own, which reads every
    // listed file's start and keeps its history in the user's settings.
    if (auto* browser = findChild<QAbstractButton*>(QStringLiteral("fileBrowser"))) {
        QObject::disconnect(browser, &QAbstractButton::clicked, nullptr, nullptr);
        connect(browser, &QAbstractButton::clicked, this, &PrintTargetDialog::browse);
    }
}

bool PrintTargetDialog::printsToFile() const
{
    // As in Qt's dialog: the field is enabled only while a print to a file
    // is chosen.
    return file_ && file_->isEnabled();
}

QString PrintTargetDialog::targetPath() const
{
    const QString typed = file_ ? file_->text() : QString();
    if (typed.isEmpty() || !QDir::isRelativePath(typed))
        return typed;
    return QDir::homePath() + QLatin1Char('/') + typed;
}

bool PrintTargetDialog::refuse(const QString& path)
{
    const auto refused = checkFileTarget(path);
    if (refused)
        showFileFailure(this, windowTitle(), QStringLiteral("В файл «%1» печатать нельзя.").arg(wrappablePath(path)),
                        *refused);
    return refused.has_value();
}

void PrintTargetDialog::accept()
{
    if (printsToFile() && refuse(targetPath()))
        return;
    QPrintDialog::accept();
}

void PrintTargetDialog::print()
{
    if (!printsToFile()) {
        // A printer: Qt's own checks of the job's options, which touch no
        // file while the file field is off.
        if (!QMetaObject::invokeMethod(this, "_q_checkFields"))
            accept();
        return;
    }
    const QString path = targetPath();
    if (refuse(path))
        return;
    if (!QFileInfo::exists(path)) {
        accept();
        return;
    }
    // Qt's own question, in its own translated words.
    const QString question =
        QCoreApplication::translate("QPrintDialog", "%1 already exists.\nDo you want to overwrite it?");
    askBeforeReplacing(this, QMessageBox::Question, question.arg(wrappablePath(path)), [this] { accept(); });
}

void PrintTargetDialog::browse()
{
    const QString current = targetPath();
    keepNoDialogSettings();
    auto* chooser = new QFileDialog(this, QCoreApplication::translate("QPrintDialog", "Print To File ..."),
                                    current.isEmpty() ? QDir::homePath() : QFileInfo(current).absolutePath());
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    // The Print button asks whether to replace a file, once its name is
    // final.
    chooser->setOption(QFileDialog::DontConfirmOverwrite);
    chooser->setAcceptMode(QFileDialog::AcceptSave);
    chooser->setFileMode(QFileDialog::AnyFile);
    chooser->setIconProvider(fileTypesByName());
    chooser->selectFile(QFileInfo(current).fileName());
    connect(chooser, &QFileDialog::fileSelected, this, [this](const QString& chosen) {
        if (chosen.isEmpty() || !file_)
            return;
        file_->setText(chosen);
        // As Qt's button does: a file chosen is a print to a file, the
        // dialog's last entry.
        if (printers_)
            printers_->setCurrentIndex(printers_->count() - 1);
    });
    chooser->open();
}
