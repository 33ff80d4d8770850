// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/launch.h"

#include "startup/command_line.h"
#include "startup/display_choice.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace startup {

namespace {

// A message handler is a plain function, so what it needs lives here.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
std::string startProblem;
QtMessageHandler handlerBefore = nullptr;

// Qt reports a platform that would not start with qFatal and then aborts,
// advising to reinstall the program; the user learns more from the display
// that failed. The warnings that led up to it would only repeat the cause.
void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "krivogram: %s\n", startProblem.c_str());
        std::fflush(nullptr);
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

Launch::Launch(int argc, char** argv)
{
    const CommandLine commandLine = parseCommandLine(argc, argv);
    highContrast_ = commandLine.highContrast;
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        std::fputs(usageText().c_str(), stdout);
        exitCode_ = 0;
        return;
    case CommandLine::Action::Version:
        std::fputs(versionText().c_str(), stdout);
        exitCode_ = 0;
        return;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "krivogram: %s\n%s", commandLine.complaint.c_str(), usageText().c_str());
        exitCode_ = 2;
        return;
    case CommandLine::Action::Run:
        break;
    }

    const DisplayChoice choice =
        chooseDisplay(commandLine, DisplayEnvironment::current(), DisplayProbes::real());
    if (!choice.usable) {
        std::fprintf(stderr, "krivogram: %s\n", choice.problem.c_str());
        exitCode_ = 1;
        return;
    }
    if (!choice.platform.empty())
        setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
    startProblem = choice.problem;
    handlerBefore = qInstallMessageHandler(holdWhileStarting);
    holding_ = true;
}

Launch::~Launch()
{
    releaseMessages();
}

void Launch::applicationStarted()
{
    releaseMessages();
    // Ties the window to the desktop entry on Wayland; on X11 the entry's
    // StartupWMClass does it.
    QGuiApplication::setDesktopFileName(QStringLiteral(KRIVOGRAM_APP_ID));
}

void Launch::releaseMessages()
{
    if (!holding_)
        return;
    holding_ = false;
    qInstallMessageHandler(handlerBefore);
    for (const HeldMessage& message : heldMessages)
        qt_message_output(message.type,
                          QMessageLogContext(message.file, message.line, message.function,
                                             message.category),
                          message.text);
    heldMessages.clear();
}

}  // namespace startup
