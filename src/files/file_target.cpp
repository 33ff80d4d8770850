// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/file_target.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where a long name may break in a message: after it, a zero-width space.
constexpr QChar kBreak(0x200B);
// Counted in characters since the last separator, space or added break.
constexpr int kLongestUnbroken = 24;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The file a path names: a symbolic link is followed to its target, even
// when that does not exist yet, so the link stays a link.
QString resolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    // exists() looks through the link, and canonicalFilePath() gives an empty string for a missing
    // target, so a dangling link has to take the other way below.
    if (info.exists())
        return info.canonicalFilePath();
    return QFileInfo(info.absoluteDir(), info.symLinkTarget()).absoluteFilePath();
}

QString folderOf(const QString& target) { return QFileInfo(target).absolutePath(); }

// AT_EACCESS asks about the effective user, the one open() goes by; plain access() would ask about
// the real one. On refusal errno is left for the caller to report.
bool writableByUs(const QString& path, int mode) { return faccessat(AT_FDCWD, native(path).constData(), mode, AT_EACCESS) == 0; }

FileFailure notRegular(const QString& what)
{
    return {QStringLiteral("Это не обычный файл, а %1: сохранить в него нельзя.").arg(what), {}, 0};
}

// Returns true once all bytes are handed to the system, at once for empty input. On failure errno
// holds the cause.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // One call may take only part of the bytes, so the loop goes on from where it stopped; a
        // call interrupted by a signal before writing anything is simply repeated.
        const ssize_t written = ::write(fd, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of nothing sets no errno, so one is supplied; otherwise the caller would
            // report a stale cause.
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// A folder that exists yet says "no such file" to a new one is of a file
// system that makes none (/proc, /sys): the folder is there, so its
// absence is not the reason.
FileFailure failureToCreate(int error, const QString& folder)
{
    FileFailure failure = failureFromErrno(error, true);
    // Only the sentence for the pupil is changed; the system's text and the error number stay
    // those of ENOENT.
    if (error == ENOENT && QFileInfo(folder).isDir())
        failure.reason = QStringLiteral("В этой папке нельзя создавать файлы.");
    return failure;
}

}  // namespace

// isFolder changes the wording only for EACCES and EPERM; the other causes read the same either
// way.
FileFailure failureFromErrno(int error, bool isFolder)
{
    QString reason;
    switch (error) {
    case ENOSPC: reason = QStringLiteral("На диске не осталось места."); break;
    case EDQUOT: reason = QStringLiteral("Место, отведённое вам на диске, закончилось (дисковая квота)."); break;
    case EROFS: reason = QStringLiteral("Диск открыт только для чтения: записывать на него нельзя."); break;
    case EACCES:
        reason = isFolder ? QStringLiteral("Нет права записывать в эту папку.")
                          : QStringLiteral("Нет права записывать в этот файл: он защищён от записи.");
        break;
    case EPERM:
        reason = isFolder ? QStringLiteral("Система запрещает изменять эту папку.")
                          : QStringLiteral("Файл защищён от изменений: система запрещает его менять.");
        break;
    case ENOENT: reason = QStringLiteral("Такой папки нет."); break;
    case ENOTDIR: reason = QStringLiteral("Часть пути — не папка, а файл."); break;
    case EISDIR: reason = QStringLiteral("Это папка, а не файл."); break;
    case ENAMETOOLONG: reason = QStringLiteral("Имя файла слишком длинное."); break;
    case EFBIG: reason = QStringLiteral("Файл больше, чем система позволяет записать."); break;
    case EIO: reason = QStringLiteral("Диск сообщил об ошибке записи."); break;
    case ELOOP: reason = QStringLiteral("Символические ссылки в пути ведут по кругу."); break;
    case EBUSY:
    case ETXTBSY: reason = QStringLiteral("Файл занят другой программой."); break;
    default: reason = QStringLiteral("Файл не удалось записать."); break;
    }
    return {reason, QString::fromLocal8Bit(std::strerror(error)), error};
}

std::optional<FileFailure> checkFileTarget(const QString& path)
{
    // An empty path must be caught first, since made absolute it would turn into a folder.
    if (path.isEmpty())
        return FileFailure{QStringLiteral("Имя файла не указано."), {}, 0};
    const QString target = resolvedTarget(path);
    struct stat status {};
    // The kind of file is settled before the permission is asked, so a device or FIFO is named as
    // such even when it is also write-protected.
    if (::stat(native(target).constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return failureFromErrno(EISDIR, false);
        if (S_ISFIFO(status.st_mode))
            return notRegular(QStringLiteral("канал (FIFO)"));
        if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
            return notRegular(QStringLiteral("устройство"));
        if (S_ISSOCK(status.st_mode))
            return notRegular(QStringLiteral("сокет"));
        if (!S_ISREG(status.st_mode))
            return notRegular(QStringLiteral("особый файл"));
        if (!writableByUs(target, W_OK))
            return failureFromErrno(errno, false);
    } else if (errno != ENOENT) {
        // ENOENT alone is no refusal here: the file may be new, and the folder check below tells
        // whether its folder is there.
        return failureFromErrno(errno, false);
    }
    // The new file is made beside the old one, so its folder must take it.
    const QString folder = folderOf(target);
    if (::stat(native(folder).constData(), &status) != 0)
        return failureFromErrno(errno, true);
    if (!S_ISDIR(status.st_mode))
        return failureFromErrno(ENOTDIR, true);
    // Making or renaming an entry in a folder needs the right to search it as well as to write to
    // it.
    if (!writableByUs(folder, W_OK | X_OK))
        return failureFromErrno(errno, true);
    return std::nullopt;
}

std::optional<FileFailure> writeFileReplacing(const QString& path, const QByteArray& bytes)
{
    if (auto refused = checkFileTarget(path))
        return refused;
    const QString target = resolvedTarget(path);
    struct stat old {};
    // old is filled in only when this is true, so its mode may be read only then.
    const bool replacing = ::stat(native(target).constData(), &old) == 0;

    // A short name of its own, whatever the length of the file's: a long
    // name that fits must not fail for its temporary twin.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // The number is padded to eight hex digits: 255 gives .krivogram-000000ff.tmp.
        temporary = native(folderOf(target) + QStringLiteral("/.krivogram-%1.tmp")
                                                  .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        // O_EXCL makes open fail when the name is taken, so no existing file is ever overwritten;
        // EEXIST then leads to another random name, and any other error ends the attempt. The
        // umask narrows 0666 for a new file.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return failureToCreate(errno, folderOf(target));
    }
    if (fd < 0)
        return failureFromErrno(EEXIST, true);

    // For every failure once the temporary file exists. The error comes in by value, read before
    // close and unlink can change errno.
    const auto fail = [&](int error, bool isFolder) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.constData());
        return failureFromErrno(error, isFolder);
    };
    // The mask drops the file type bits and keeps the permissions: 0100640 becomes 0640. Unlike
    // the mode given to open, this one is not narrowed by the umask.
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0)
        return fail(errno, false);
    // A full disk shows in write, or only in fsync where space is given
    // out late; close reports what a network file system kept till then.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        return fail(errno, false);
    const int closed = ::close(fd);
    // The descriptor is given up even when close reports an error, so it is cleared before fail
    // could close it a second time.
    fd = -1;
    if (closed != 0)
        return fail(errno, false);
    // Within one folder rename swaps the new file in as one step, so other programs see either the
    // old contents or the whole new ones.
    if (::rename(temporary.constData(), native(target).constData()) != 0)
        return fail(errno, false);
    return std::nullopt;
}

QString wrappablePath(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QString text;
    text.reserve(shown.size() + shown.size() / 8);
    int run = 0;
    for (const QChar c : shown) {
        text += c;
        const bool breaks = c == QDir::separator() || c.isSpace();
        run = breaks ? 0 : run + 1;
        // A space resets the run without an added break, as text wraps there anyway. A name of 50
        // letters gets breaks after the 24th and the 48th.
        if (c == QDir::separator() || run >= kLongestUnbroken) {
            text += kBreak;
            run = 0;
        }
    }
    return text;
}

void showProblemBox(QWidget* parent, const QString& title, const QString& text, const QString& details)
{
    // The box deletes itself when closed, and open() returns at once, so the caller must not count
    // on the message having been read.
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(details);
    box->open();
}

void showFileFailure(QWidget* parent, const QString& title, const QString& text, const FileFailure& failure)
{
    QString details = failure.reason;
    if (!failure.systemText.isEmpty())
        details += QStringLiteral("\n(") + failure.systemText + QStringLiteral(")");
    showProblemBox(parent, title, text, details);
}
