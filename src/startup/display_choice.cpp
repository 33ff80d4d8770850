// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/display_choice.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace startup {

namespace {

std::optional<std::string> variable(const char* name)
{
    // Read through a copy, because a later setenv, such as the one Launch makes, may invalidate
    // the pointer getenv returned.
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

// The same library and the same connection Qt's xcb plugin makes, so the
// answer is the one Qt would get.
bool xServerAnswers(const std::string& displayName)
{
    xcb_connection_t* connection = xcb_connect(displayName.c_str(), nullptr);
    // xcb_connect returns a connection object even on failure, never null, so the error has to be
    // asked for here, and the object is released on both paths.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// A compositor listens on its socket; a stale socket file refuses the
// connection.
bool waylandServerAnswers(const std::string& socketPath)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Using >= keeps one byte for the terminating null that the copy below includes; on Linux,
    // where sun_path has 108 bytes, the longest path accepted is 107.
    if (socketPath.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

std::string quoted(const std::string& text)
{
    return '"' + text + '"';
}

}  // namespace

DisplayEnvironment DisplayEnvironment::current()
{
    // The values follow the order in which the fields are declared; as all four have the same
    // type, a swapped pair would still compile.
    return {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
            variable("XDG_RUNTIME_DIR")};
}

DisplayProbes DisplayProbes::real()
{
    // Qualified, because inside this member function the bare names would find the fields of
    // DisplayProbes instead of the functions above.
    return {startup::xServerAnswers, startup::waylandServerAnswers};
}

std::string waylandSocketPath(const DisplayEnvironment& environment)
{
    std::string name = environment.waylandDisplay.value_or("");
    // The default has to be in place before front() is called, which needs a non-empty string.
    // With the runtime directory /run/user/1000 and no name, the result is
    // /run/user/1000/wayland-0.
    if (name.empty())
        name = "wayland-0";
    if (name.front() == '/')
        return name;
    if (!environment.runtimeDir)
        return {};
    return *environment.runtimeDir + '/' + name;
}

DisplayChoice chooseDisplay(const CommandLine& commandLine, const DisplayEnvironment& environment,
                            const DisplayProbes& probes)
{
    const std::string xDisplay = commandLine.display.value_or(environment.display.value_or(""));
    // Worded before any probe, since a successful choice carries it too: Launch prints it if Qt
    // later fails to start.
    const std::string xProblem = xDisplay.empty()
                                     ? "no display to open the window on: DISPLAY is not set"
                                     : "cannot connect to the display " + quoted(xDisplay);
    const std::string waylandProblem =
        "cannot connect to the Wayland display "
        + quoted(environment.waylandDisplay.value_or("wayland-0"));

    const std::optional<std::string>& chosen =
        commandLine.platform ? commandLine.platform : environment.qpaPlatform;
    if (chosen) {
        // Qt's to start; this only words its failure. The first of a list
        // "wayland;xcb" is the one the user wants, options follow a colon.
        const std::string first = chosen->substr(0, chosen->find_first_of(";:"));
        // Nothing is probed for a named platform, and the platform field stays empty, so Launch
        // leaves QT_QPA_PLATFORM alone. "wayland-egl;xcb" is cut to "wayland-egl" and takes the
        // Wayland wording below.
        if (first == "xcb")
            return {true, {}, xProblem};
        if (first.starts_with("wayland"))
            return {true, {}, waylandProblem};
        return {true, {}, "cannot start the Qt platform " + quoted(first)};
    }

    if (!xDisplay.empty() && probes.xServerAnswers(xDisplay))
        return {true, "xcb", xProblem};
    if (commandLine.display)
        return {false, {}, xProblem};
    const std::string socket = waylandSocketPath(environment);
    // The socket is tried even with WAYLAND_DISPLAY unset, under the default name.
    if (!socket.empty() && probes.waylandServerAnswers(socket))
        return {true, "wayland", waylandProblem};
    // Both have failed by now; Wayland is mentioned only if the environment named it.
    if (!environment.waylandDisplay)
        return {false, {}, xProblem};
    if (xDisplay.empty())
        return {false, {}, waylandProblem};
    // Reads, for example: cannot connect to the display ":0" nor to the Wayland display
    // "wayland-0".
    return {false, {}, xProblem + " nor to the Wayland display "
                           + quoted(*environment.waylandDisplay)};
}

}  // namespace startup
