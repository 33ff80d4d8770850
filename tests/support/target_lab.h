// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

// Places a save or a print can fail on, made for real: a small full disk, a
// read-only mount, a protected or immutable file, a FIFO, a device node, a
// socket. Mounts live in a mount namespace of the test's own, gone with it.

// Enters that namespace: as root a private mount namespace, as an ordinary
// user one inside a user namespace of its own (after which the process
// gives up the namespace's capabilities, so it stays an ordinary user).
// Must run before any thread starts. Returns why not, or nothing.
QString enterPrivateMounts();

// The lab: one folder under the system's temporary folder, with a small
// tmpfs and a read-only bind mount when enterPrivateMounts succeeded.
class TargetLab {
public:
    TargetLab();
    ~TargetLab();
    TargetLab(const TargetLab&) = delete;
    TargetLab& operator=(const TargetLab&) = delete;

    QString base() const { return base_; }
    // A fresh empty folder in the lab, which an ordinary user may write to.
    QString folder(const QString& name) const;
    // The small tmpfs (empty), or nothing with why.
    QString fullDisk(QString* why) const;
    // The read-only mount, holding plot.png and plot.pdf with kOldBytes.
    QString readOnly(QString* why) const;

private:
    QString base_;
    QString mountProblem_;
    bool mounted_ = false;
};

inline const QByteArray kOldBytes("the old picture, kept");

// A message box's text as the pupil reads it: a long path in it may break
// after the zero-width spaces the program puts in, which are taken out here.
inline QString withoutBreaks(QString text)
{
    return text.remove(QChar(0x200B));
}

// Fills the file system holding folder to its last byte (a file "filler").
bool fillUp(const QString& folder);

// Writes kOldBytes to path.
bool writeOld(const QString& path);
QByteArray contents(const QString& path);

// While alive, no file of this process can grow beyond a few bytes: a write
// fails (EFBIG) whoever runs the test, root included.
class TinyFileLimit {
public:
    TinyFileLimit();
    ~TinyFileLimit();
    TinyFileLimit(const TinyFileLimit&) = delete;
    TinyFileLimit& operator=(const TinyFileLimit&) = delete;

private:
    unsigned long long saved_ = 0;
    void (*previousHandler_)(int) = nullptr;
};

// Sets or clears the immutable flag of a file; false with why.
bool setImmutable(const QString& path, bool on, QString* why);

// While alive the process acts as an ordinary user: as root, its effective
// ids become nobody's (65534), and it gets root back at the end.
class AsOrdinaryUser {
public:
    AsOrdinaryUser();
    ~AsOrdinaryUser();
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
    bool ok() const { return ok_; }

private:
    bool wasRoot_ = false;
    bool ok_ = true;
};

// The user id of an ordinary user files can be given to (nobody for root,
// the test's own otherwise).
unsigned ordinaryUser();

// If the window opens the FIFO for writing and so blocks, this opens its
// other end after a few seconds, which lets the window go on, and says so;
// the test then fails instead of hanging.
class FifoWatchdog {
public:
    explicit FifoWatchdog(const QString& fifo);
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;
    bool fired() const { return fired_; }

private:
    std::atomic<bool> done_{false};
    std::atomic<bool> fired_{false};
    int readEnd_ = -1;
    std::thread thread_;
};
