// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/file_dialog_policy.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QSettings>

namespace {

class TypeByName final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::icon(info);
        return QIcon::fromTheme(mimeType(info).iconName(), QFileIconProvider::icon(QFileIconProvider::File));
    }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType mime = mimeType(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeType mimeType(const QFileInfo& info) const
    {
        return database_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }

    QMimeDatabase database_;
};

}  // namespace

void keepNoDialogSettings()
{
    // Under the null device no file can exist and no folder can be made:
    // every read finds nothing, and a write fails at its first step, before
    // anything is made. Nothing else in the program keeps settings.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

QFileIconProvider* fileTypesByName()
{
    // Never destroyed: its icons must not outlive Qt.
    static auto* const provider = new TypeByName;
    return provider;
}
