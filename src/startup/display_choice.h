// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "startup/command_line.h"

#include <functional>
#include <optional>
#include <string>

namespace startup {

// The environment variables that decide where the window can go; an empty
// variable counts as unset.
struct DisplayEnvironment {
    std::optional<std::string> qpaPlatform;     // QT_QPA_PLATFORM
    std::optional<std::string> display;         // DISPLAY
    std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY
    std::optional<std::string> runtimeDir;      // XDG_RUNTIME_DIR

    static DisplayEnvironment current();
};

// Whether a server answers: an X display name, a Wayland socket's path.
struct DisplayProbes {
    std::function<bool(const std::string& displayName)> xServerAnswers;
    std::function<bool(const std::string& socketPath)> waylandServerAnswers;

    static DisplayProbes real();
};

struct DisplayChoice {
    bool usable = false;   // false: no window can be opened; say why and stop
    std::string platform;  // for QT_QPA_PLATFORM; empty: leave Qt's platform as the user chose it
    std::string problem;   // what went wrong, or what to say should the platform fail to start
};

// A native Wayland window cannot be placed by its program, and the window
// has a fixed place on the screen; so, unless the user named a platform,
// an X server (XWayland on a Wayland desktop) is preferred, and Wayland is
// used only when no X server answers. -display names an X server and so
// rules Wayland out.
DisplayChoice chooseDisplay(const CommandLine& commandLine, const DisplayEnvironment& environment,
                            const DisplayProbes& probes);

// Where a Wayland client looks for its compositor, as libwayland-client
// does; empty when it would not look anywhere.
std::string waylandSocketPath(const DisplayEnvironment& environment);

}  // namespace startup
