// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/print_job.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// A file that lives in memory only, for the print engine to write to by
// name: what it writes there can be checked whole before any of it goes
// to the disk, where every write's error is then ours to see.
class MemoryFile {
public:
    MemoryFile() : fd_(memfd_create("krivogram-print", MFD_CLOEXEC)), error_(errno) {}
    ~MemoryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int error() const { return error_; }
    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(fd_); }

    // Everything written to it; false on a failed read.
    bool read(QByteArray& bytes) const
    {
        const off_t size = ::lseek(fd_, 0, SEEK_END);
        if (size < 0)
            return false;
        bytes.resize(qsizetype(size));
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::pread(fd_, bytes.data() + done, std::size_t(bytes.size() - done), done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            done += got;
        }
        return true;
    }

private:
    int fd_;
    int error_;
};

FileFailure printerFailure(const QString& reason) { return {reason, {}, 0}; }

// Begins, paints and ends; the painter is ended whatever failed.
std::optional<FileFailure> paintJob(QPrinter& printer, const PagePainter& paint)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return printerFailure(QStringLiteral("Принтер не начал печать: он недоступен или не принял задание."));
    const bool painted = paint(painter, printer);
    const bool ended = painter.end();
    if (!painted)
        return printerFailure(QStringLiteral("Принтер не начал новую страницу."));
    if (!ended || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return printerFailure(QStringLiteral("Принтер не принял задание целиком."));
    return std::nullopt;
}

}  // namespace

std::optional<FileFailure> printDocument(QPrinter& printer, const PagePainter& paint)
{
    const QString target = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat || target.isEmpty())
        return paintJob(printer, paint);

    if (auto refused = checkFileTarget(target))
        return refused;
    MemoryFile memory;
    if (!memory.isOpen())
        return failureFromErrno(memory.error(), false);
    printer.setOutputFileName(memory.path());
    const auto restore = qScopeGuard([&] { printer.setOutputFileName(target); });
    if (auto failed = paintJob(printer, paint))
        return failed;
    QByteArray pdf;
    if (!memory.read(pdf))
        return failureFromErrno(errno, false);
    // The engine does not report its own failed writes: a document that
    // does not end as a PDF ends is not whole.
    if (!pdf.trimmed().endsWith("%%EOF"))
        return printerFailure(QStringLiteral("Файл PDF не получился целым."));
    return writeFileReplacing(target, pdf);
}

QString printedFile(const QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return {};
    return QDir::toNativeSeparators(QFileInfo(printer.outputFileName()).absoluteFilePath());
}

QString printFailureText(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return QStringLiteral("Рисунок не напечатан в файл «%1».").arg(wrappablePath(printer.outputFileName()));
    return QStringLiteral("Рисунок не напечатан.");
}
