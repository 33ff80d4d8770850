// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QString>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

// Stand-ins for the servers a program looks for at start.

// A Unix socket at a path, as a Wayland compositor has one. Listening, it
// accepts connections (into its backlog) and never answers them; bound only,
// it is the stale socket a compositor that died leaves behind.
class FakeCompositorSocket {
public:
    enum class State { Listening, Stale };

    FakeCompositorSocket(const std::string& path, State state) : path_(path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ok_ = socket_ >= 0
              && ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
              && (state == State::Stale || ::listen(socket_, 16) == 0);
    }
    ~FakeCompositorSocket()
    {
        if (socket_ >= 0)
            ::close(socket_);
        ::unlink(path_.c_str());
    }
    FakeCompositorSocket(const FakeCompositorSocket&) = delete;
    FakeCompositorSocket& operator=(const FakeCompositorSocket&) = delete;

    bool ok() const { return ok_; }

private:
    std::string path_;
    int socket_ = -1;
    bool ok_ = false;
};

// An X display that no server answers: neither its socket nor its lock file
// exists. Starting at 77 keeps clear of the numbers desktops and Xvfb's
// -displayfd hand out first.
inline QString deadDisplayName()
{
    for (int number = 77; number < 1000; ++number) {
        const QString n = QString::number(number);
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + n)
            && !QFile::exists(QStringLiteral("/tmp/.X") + n + QStringLiteral("-lock")))
            return u':' + n;
    }
    return {};
}
