// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "target_lab.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Sets up places where writing a file fails for real: a full disk, a read-only mount, a file size
// limit, an immutable file, another user's rights and a FIFO. enterPrivateMounts has to succeed
// before a TargetLab is built; its outcome is kept in one shared string, which the lab copies and
// hands out as the reason when a mount is unavailable. TinyFileLimit and AsOrdinaryUser change the
// state of the whole process and restore it in their destructors, so keep their scopes short.
constexpr unsigned kNobody = 65534;

QString systemError(const char* what) { return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno))); }

// Starts out as a problem and is cleared only when enterPrivateMounts succeeds, so a lab built
// without that call mounts nothing.
QString& mountNamespaceProblem()
{
    static QString problem = QStringLiteral("the lab's mount namespace was not entered");
    return problem;
}

bool writeText(const char* path, const QByteArray& text)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Drops every capability the user namespace gave: from here on, the
// process's own files are protected from it as from anyone.
bool dropCapabilities()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 splits the 64 capability bits over two structs; leaving both zeroed clears the
    // effective, permitted and inheritable sets.
    __user_cap_data_struct data[2]{};
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

// Returns an empty string on success, else the reason. Call it before other threads start: the
// kernel refuses a new user namespace to a multithreaded process.
QString enterPrivateMounts()
{
    if (geteuid() == 0) {
        if (unshare(CLONE_NEWNS) != 0)
            return mountNamespaceProblem() = systemError("unshare(CLONE_NEWNS)");
    } else {
        // Read before unshare, because inside the new namespace the ids are unmapped until the
        // maps are written. For uid 1000 the map is "1000 1000 1", one id mapped to itself. An
        // unprivileged process must deny setgroups before it may write gid_map.
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return mountNamespaceProblem() = systemError("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
        // The user keeps their own ids inside: files stay theirs.
        if (!writeText("/proc/self/setgroups", "deny") ||
            !writeText("/proc/self/uid_map", QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1") ||
            !writeText("/proc/self/gid_map", QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1"))
            return mountNamespaceProblem() = QStringLiteral("the user namespace's ids could not be mapped");
    }
    // A new namespace can inherit shared propagation; making every mount private keeps the lab's
    // mounts from spreading outside it.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return mountNamespaceProblem() = systemError("mount --make-rprivate /");
    mountNamespaceProblem().clear();
    return {};
}

TargetLab::TargetLab()
{
    QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/krivogram-targets-XXXXXX"));
    // mkdtemp replaces the X's in the array itself, so pattern holds the real name afterwards.
    if (mkdtemp(pattern.data()))
        base_ = QFile::decodeName(pattern);
    ::chmod(pattern.constData(), 0755);  // an ordinary user finds their way in
    mountProblem_ = mountNamespaceProblem();
    // base_ is already set here, so folder() works even when the mounts are unavailable.
    if (!mountProblem_.isEmpty() || base_.isEmpty())
        return;
    const QByteArray full = QFile::encodeName(base_ + QStringLiteral("/full"));
    const QByteArray readOnly = QFile::encodeName(base_ + QStringLiteral("/read-only"));
    ::mkdir(full.constData(), 0755);
    ::mkdir(readOnly.constData(), 0755);
    // Written now, since nothing can be added once the mount is read-only.
    if (!writeOld(QFile::decodeName(readOnly) + QStringLiteral("/plot.png")) ||
        !writeOld(QFile::decodeName(readOnly) + QStringLiteral("/plot.pdf"))) {
        mountProblem_ = QStringLiteral("the read-only mount's files could not be written");
        return;
    }
    // 512 KiB: room for a picture or a printout, and quickly filled.
    if (mount("lab", full.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k,mode=0777") != 0) {
        mountProblem_ = systemError("mount -t tmpfs");
        return;
    }
    // Set as soon as the first mount stands, so that the destructor also tries to detach it when a
    // later step fails.
    mounted_ = true;
    // The directory is bound onto itself to become a mount of its own. Read-only takes a second
    // call, as the kernel ignores that flag when the bind is first made.
    if (mount(readOnly.constData(), readOnly.constData(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, readOnly.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        mountProblem_ = systemError("mount --bind -o ro");
        return;
    }
    // Comes last because mounting needs the capabilities given up here.
    if (geteuid() != 0 && !dropCapabilities())
        mountProblem_ = systemError("capset");
}

TargetLab::~TargetLab()
{
    if (base_.isEmpty())
        return;
    // Detaching comes before the removal, as files on a read-only mount cannot be deleted.
    if (mounted_) {
        umount2(QFile::encodeName(base_ + QStringLiteral("/full")).constData(), MNT_DETACH);
        umount2(QFile::encodeName(base_ + QStringLiteral("/read-only")).constData(), MNT_DETACH);
    }
    QDir(base_).removeRecursively();
}

QString TargetLab::folder(const QString& name) const
{
    const QString path = base_ + QLatin1Char('/') + name;
    // Asking for the same name again wipes what the folder held.
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), 0777);
    return path;
}

// Returns the small tmpfs emptied of its files; it is full only after fillUp has run on it. why
// must not be null and is set to an empty string on success.
QString TargetLab::fullDisk(QString* why) const
{
    *why = mountProblem_;
    if (!mountProblem_.isEmpty())
        return {};
    const QString full = base_ + QStringLiteral("/full");
    for (const QString& entry : QDir(full).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(full + QLatin1Char('/') + entry);
    return full;
}

QString TargetLab::readOnly(QString* why) const
{
    *why = mountProblem_;
    return mountProblem_.isEmpty() ? base_ + QStringLiteral("/read-only") : QString();
}

bool fillUp(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    static const QByteArray block(4096, 'x');
    int error = 0;
    for (;;) {
        // A short write is no error and the loop goes on; only a negative result ends it. 512 KiB
        // holds at most 128 of these blocks.
        const ssize_t written = ::write(fd, block.constData(), std::size_t(block.size()));
        if (written < 0) {
            error = errno;
            break;
        }
    }
    // The last bytes, smaller than a block.
    while (::write(fd, "x", 1) == 1) {
    }
    ::close(fd);
    // Only a disk out of space counts; a write stopped for another reason, such as a file size
    // limit, gives false.
    return error == ENOSPC;
}

bool writeOld(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(kOldBytes) == kOldBytes.size();
}

// A file that cannot be opened and an empty one both give an empty array.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TinyFileLimit::TinyFileLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    saved_ = limit.rlim_cur;
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead
    // Only the soft limit is lowered; with the hard one untouched, the destructor may raise it
    // again without privileges. It holds for every file the process writes.
    limit.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &limit);
}

TinyFileLimit::~TinyFileLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = saved_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler_);
}

// Changes one bit of the flags just read, so the file's others are kept. While it is on, even root
// cannot change or delete the file, so turn it off before the folder is removed.
bool setImmutable(const QString& path, bool on, QString* why)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (!done && why)
        *why = systemError("the immutable flag (chattr +i)");
    if (fd >= 0)
        ::close(fd);
    return done;
}

// Gives the same id inside an AsOrdinaryUser scope as outside it.
unsigned ordinaryUser() { return geteuid() == 0 ? kNobody : geteuid(); }

AsOrdinaryUser::AsOrdinaryUser() : wasRoot_(geteuid() == 0)
{
    // Only the effective ids change, so root can come back: the saved ones
    // stay 0. The group first, while the process may still change it.
    if (wasRoot_)
        ok_ = setresgid(-1, kNobody, -1) == 0 && setresuid(-1, kNobody, -1) == 0;
}

AsOrdinaryUser::~AsOrdinaryUser()
{
    // The user id comes back first, because the group can be restored only with root's rights.
    if (wasRoot_ && (setresuid(-1, 0, -1) != 0 || setresgid(-1, 0, -1) != 0))
        std::abort();  // the tests after this one must not run as nobody
}

// Opening a FIFO for writing blocks until someone reads it. If this object still lives after 8
// seconds, the thread opens the read end itself, which frees a stuck writer.
FifoWatchdog::FifoWatchdog(const QString& fifo)
    : thread_([this, path = QFile::encodeName(fifo)] {
          const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
          while (!done_ && std::chrono::steady_clock::now() < deadline)
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
          if (done_)
              return;
          fired_ = true;
          // With O_NONBLOCK this open returns at once even when there is no writer. The descriptor
          // stays open until the destructor, so the freed writer keeps a reader.
          readEnd_ = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      })
{
}

FifoWatchdog::~FifoWatchdog()
{
    // Set before the join, which would otherwise last until the deadline; readEnd_ is looked at
    // only once the thread has ended.
    done_ = true;
    thread_.join();
    if (readEnd_ >= 0)
        ::close(readEnd_);
}
