// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/picture_dialog.h"

#include "files/file_dialog_policy.h"
#include "files/file_target.h"

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QLineEdit>
#include <QMessageBox>

namespace window {

PictureFileDialog::PictureFileDialog(QWidget* parent, const QString& title, const QString& folder)
    : QFileDialog(parent, title, folder)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilters(pictureFilters());
    setIconProvider(fileTypesByName());
    setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
    setLabelText(QFileDialog::FileType, QStringLiteral("Тип файла:"));
    setLabelText(QFileDialog::Accept, QStringLiteral("Сохранить"));
    setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
}

const PictureFormat& PictureFileDialog::chosenFormat() const
{
    return formatOfFilter(selectedNameFilter());
}

void PictureFileDialog::accept()
{
    auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = field ? field->text() : QString();
    if (typed.isEmpty() || typed == QLatin1String("..")) {
        QFileDialog::accept();
        return;
    }
    const QString path = typedPath(typed);
    if (QFileInfo(path).isDir()) {
        setDirectory(path);
        field->clear();
        return;
    }
    const QString named = pictureFileName(path, chosenFormat());
    if (const auto refused = checkFileTarget(named)) {
        showFileFailure(this, windowTitle(),
                        QStringLiteral("Рисунок нельзя сохранить в файл «%1».").arg(wrappablePath(named)), *refused);
        return;
    }
    if (!QFileInfo::exists(named)) {
        choose(named);
        return;
    }
    // Qt's own question, in its own translated words, but without an event
    // loop of its own: the answer comes back to this dialog.
    const QString question = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), question.arg(QFileInfo(named).fileName()),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::No);
    connect(box, &QMessageBox::finished, this, [this, named](int answer) {
        if (answer == QMessageBox::Yes)
            choose(named);
    });
    box->open();
}

// The typed text as one name, in the dialog's folder unless absolute; "~"
// at its start is the home folder, unless a file of that very name is in
// the dialog's folder.
QString PictureFileDialog::typedPath(const QString& typed) const
{
    if (QDir::isAbsolutePath(typed))
        return typed;
    const QString here = directory().absoluteFilePath(typed);
    if (!QFileInfo::exists(here) && (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/"))))
        return QDir::homePath() + typed.mid(1);
    return here;
}

void PictureFileDialog::choose(const QString& path)
{
    emit fileSelected(path);
    QDialog::accept();
}

}  // namespace window
