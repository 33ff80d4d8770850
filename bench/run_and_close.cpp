// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a program on a private Xvfb, lets its window stay up for a while,
// then asks the window to close as a window manager's close button does, so
// the program leaves its event loop and exits normally instead of being
// killed. bench/valgrind.sh runs the program under memcheck this way: a
// killed program would report everything still allocated as leaked.
//
//   run_and_close <window title> <seconds to wait for the window>
//                 <seconds to let it run> <command> [arguments...]
//
// The command's output is passed through. Exits with the command's exit
// code, or 1 when no window of that title appeared in time or the command
// did not exit within five minutes of the close request.
#include "x_display.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <cstdio>

namespace {

constexpr int kExitAfterCloseMs = 5 * 60 * 1000;

int fail(QProcess& program, const char* message)
{
    std::fprintf(stderr, "run_and_close: %s\n", message);
    program.kill();
    program.waitForFinished(10000);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: run_and_close <window title> <seconds to wait for the window> "
                             "<seconds to let it run> <command> [arguments...]\n");
        return 2;
    }
    const QString title = arguments[1];
    const int waitSeconds = arguments[2].toInt();
    const int runSeconds = arguments[3].toInt();

    XDisplay x;
    QString error;
    if (!x.start(&error)) {
        std::fprintf(stderr, "run_and_close: %s\n", qPrintable(error));
        return 1;
    }
    QProcess program;
    program.setProcessEnvironment(x.clientEnvironment());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(arguments[4], arguments.mid(5));
    if (!program.waitForStarted(30000))
        return fail(program, "the command did not start");

    const unsigned long window = x.waitForWindow(title, waitSeconds * 1000);
    if (!window)
        return fail(program, "no window of that title appeared");
    QThread::sleep(static_cast<unsigned long>(runSeconds));
    x.requestClose(window);
    if (!program.waitForFinished(kExitAfterCloseMs))
        return fail(program, "the command did not exit after its window was closed");
    if (program.exitStatus() != QProcess::NormalExit)
        return fail(program, "the command crashed");
    return program.exitCode();
}
