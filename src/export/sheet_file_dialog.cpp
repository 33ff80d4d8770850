// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/sheet_file_dialog.h"

#include "files/file_target.h"

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>

namespace {

// Tells a file's type and icon from its name alone: Qt's own provider reads
// the start of every file the dialog lists, and some never answer a read.
class TypeByName final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::icon(info);
        return QIcon::fromTheme(mimeOf(info).iconName(), QFileIconProvider::icon(QFileIconProvider::File));
    }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType mime = mimeOf(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeType mimeOf(const QFileInfo& info) const { return database_.mimeTypeForFile(info, QMimeDatabase::MatchExtension); }

    QMimeDatabase database_;
};

}  // namespace

SheetFileDialog::SheetFileDialog(QWidget* parent, const QString& title, const QString& folder)
    : QFileDialog(parent, title, folder)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilters({QStringLiteral("Лист SVG (*.svg)")});
    // The file list asks it from a thread of its own too, which may outlive
    // the dialog: it lives as long as the program.
    static auto* const typeByName = new TypeByName;
    setIconProvider(typeByName);
    setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
    setLabelText(QFileDialog::FileType, QStringLiteral("Тип файла:"));
    setLabelText(QFileDialog::Accept, QStringLiteral("Сохранить"));
    setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
}

void SheetFileDialog::accept()
{
    auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = field ? field->text() : QString();
    if (typed.isEmpty() || typed == QLatin1String("..")) {
        QFileDialog::accept();
        return;
    }
    QString path = QDir::isAbsolutePath(typed) ? typed : directory().absoluteFilePath(typed);
    if (!QFileInfo::exists(path) && (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/"))))
        path = QDir::homePath() + typed.mid(1);
    if (QFileInfo(path).isDir()) {
        setDirectory(path);
        field->clear();
        return;
    }
    if (!path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        path += path.endsWith(QLatin1Char('.')) ? QStringLiteral("svg") : QStringLiteral(".svg");
    if (const auto refused = checkFileTarget(path)) {
        showFileFailure(this, windowTitle(), QStringLiteral("Лист нельзя сохранить в файл «%1».").arg(wrappablePath(path)),
                        *refused);
        return;
    }
    if (!QFileInfo::exists(path)) {
        choose(path);
        return;
    }
    const QString question = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), question.arg(QFileInfo(path).fileName()),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::No);
    connect(box, &QMessageBox::finished, this, [this, path](int answer) {
        if (answer == QMessageBox::Yes)
            choose(path);
    });
    box->open();
}

void SheetFileDialog::choose(const QString& path)
{
    emit fileSelected(path);
    QDialog::accept();
}
