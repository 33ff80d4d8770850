// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

class QWidget;

// Why a file could not be written: the cause first, in a sentence for the
// pupil, then the system's own words for whoever helps them (empty when the
// system gave none), and the errno it came from (0 when none).
struct FileFailure {
    QString reason;
    QString systemText;
    int error = 0;
};

// Looks at the path a file is to be written to, without opening anything:
// it must be a regular file (or not exist yet) that may be written, in a
// folder that exists and takes new files. A FIFO, a device or a socket is
// refused here, as opening one may wait for ever or write where no file
// is; so is a folder.
std::optional<FileFailure> checkFileTarget(const QString& path);

// Writes bytes to path: under a temporary name in the same folder first,
// synced to the disk, then renamed over the path, so a failed write leaves
// neither a partial file nor a changed old one. A symbolic link keeps
// pointing where it did: the file it names is replaced. A replaced file
// keeps its permissions.
std::optional<FileFailure> writeFileReplacing(const QString& path, const QByteArray& bytes);

// The reason for an errno met while writing a file (isFolder: met on the
// folder that takes the file rather than on the file itself).
FileFailure failureFromErrno(int error, bool isFolder);

// A path as a message shows it: whole, in the system's separators, with a
// place to wrap after every separator and within long names, so a box
// breaks it into lines instead of cutting it at its edge.
QString wrappablePath(const QString& path);

// A warning box, window-modal over parent, opened without waiting; its
// texts are plain (a file name may hold "<b>"), and a long path in them
// wraps. details goes under the text.
void showProblemBox(QWidget* parent, const QString& title, const QString& text, const QString& details);

// The box for a file that was not written: text, then the failure's
// reason and the system's words.
void showFileFailure(QWidget* parent, const QString& title, const QString& text, const FileFailure& failure);

// Runs the work of a menu item, which has no caller to hand a failure to:
// whatever it throws is told in the problem box, whatFailed as its text and
// the failure's own words under it.
template <typename Work>
void runTellingFailure(QWidget* parent, const QString& title, const QString& whatFailed, Work&& work)
{
    try {
        work();
    } catch (const std::exception& failure) {
        showProblemBox(parent, title, whatFailed, QString::fromUtf8(failure.what()));
    } catch (...) {
        showProblemBox(parent, title, whatFailed, {});
    }
}
