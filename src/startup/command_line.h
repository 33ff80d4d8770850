// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace startup {

// What the command line asks for. The program has three options of its own;
// every option Qt itself understands passes through untouched to the
// application object, and anything else is refused before a window or a
// display is needed.
struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    std::string complaint;                // Refuse: one line, without the program's name
    std::optional<std::string> platform;  // the value of Qt's -platform
    std::optional<std::string> display;   // the value of Qt's -display
    bool highContrast = false;            // --high-contrast: texts readable on every panel
};

// Reads argv as Qt would, with one or two leading dashes alike, but without
// changing it: the application object still gets every argument.
CommandLine parseCommandLine(int argc, const char* const* argv);

// The usage text for --help and after a refused option.
std::string usageText();

// "krivogram 1.0.0" and a line break.
std::string versionText();

}  // namespace startup
