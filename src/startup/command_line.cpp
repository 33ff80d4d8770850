// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/command_line.h"

#include <array>
#include <string_view>

namespace startup {

namespace {

// Qt 6's own options, read by QCoreApplication, QGuiApplication,
// QApplication and the xcb platform plugin. Those that take a value take it
// from the next argument; -style, -stylesheet and -qmljsdebugger also as
// "-style=Fusion".
constexpr std::array<std::string_view, 17> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "qmljsdebugger",
    // the xcb plugin's, and the X11 aliases of the qwindow* ones
    "display", "name", "visual", "geometry", "icon", "title"};
// These stand alone. An option that takes a value would not work from this list: its value would
// be met as the next argument and refused as unexpected.
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "testability", "widgetcount",
                                                      "nograb", "dograb"};
// These names are in the first list too, because both spellings are accepted: "-style=Fusion" is
// one argument, "-style Fusion" two.
constexpr std::array<std::string_view, 3> kQtOptionsWithAttachedValue = {"style", "stylesheet",
                                                                         "qmljsdebugger"};

// The size is deduced, so one search serves all three lists. Each declared size must equal its
// number of names: a spare element would be an empty name, and that would match the bare argument
// "--".
template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (std::string_view known : names)
        if (known == name)
            return true;
    return false;
}

// Starts from a fresh result, so a platform, display or contrast setting read before the bad
// argument is dropped.
CommandLine refuse(std::string complaint)
{
    CommandLine result;
    result.action = CommandLine::Action::Refuse;
    result.complaint = std::move(complaint);
    return result;
}

}  // namespace

// Goes left to right and stops at the first argument that settles the action: "--help --bogus"
// shows the help, while "--bogus --help" is refused. If nothing stops it, the action keeps its
// default, Run.
CommandLine parseCommandLine(int argc, const char* const* argv)
{
    CommandLine result;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The program's own options are compared with their dashes on, so "-help" does not match
        // here; it goes on to Qt's lists and is refused as unknown.
        if (argument == "-h" || argument == "--help") {
            result.action = CommandLine::Action::Help;
            return result;
        }
        if (argument == "--version") {
            result.action = CommandLine::Action::Version;
            return result;
        }
        if (argument == "--high-contrast") {
            result.highContrast = true;
            continue;
        }
        // The length test comes first, so an empty argument is never indexed, and it guarantees
        // the second character that the next step looks at. A lone "-" is refused here as well.
        if (argument.size() < 2 || argument[0] != '-')
            return refuse("unexpected argument '" + std::string(argument) + "'");

        // Qt reads "--platform" as "-platform".
        std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        // For "-style=Fusion" the name is cut at position 5 and "style" is looked up.
        // "-platform=xcb" is refused, since that option takes its value only from the next
        // argument.
        const std::size_t equals = name.find('=');
        if (equals != std::string_view::npos) {
            if (among(kQtOptionsWithAttachedValue, name.substr(0, equals)))
                continue;
            return refuse("unknown option '" + std::string(argument) + "'");
        }
        if (among(kQtFlags, name))
            continue;
        if (!among(kQtOptionsWithValue, name))
            return refuse("unknown option '" + std::string(argument) + "'");
        // The value must be known to exist before the index moves on, or the read below would go
        // past the last argument.
        if (i + 1 >= argc)
            return refuse("option '" + std::string(argument) + "' needs a value");
        // Advancing the index here keeps the value from being read as an option itself: in "-title
        // --help" the second word is the title and no help is shown. Whichever option it belongs
        // to, the value is consumed; just two are kept, and a repeated one overwrites the earlier.
        const std::string value = argv[++i];
        if (name == "platform")
            result.platform = value;
        else if (name == "display")
            result.display = value;
    }
    return result;
}

// One string literal built from adjacent pieces, so each line needs its own "\n". Nothing ties it
// to the parser: an option added or renamed there has to be changed here by hand.
std::string usageText()
{
    return "Usage: krivogram [--high-contrast] [QT-OPTION...]\n"
           "Open Krivogram's window: six panels that plot a cubic, a straight line,\n"
           "a parabola, a hyperbola, an exponential function and a logarithm.\n"
           "\n"
           "Options:\n"
           "  -h, --help           show this help and exit\n"
           "      --version        show the version and exit\n"
           "      --high-contrast  draw the panels' texts and the track bars' ticks in\n"
           "                       black or white, whichever reads better on the panel\n"
           "\n"
           "Qt's own options are accepted too, among them:\n"
           "  -platform NAME       the window system: xcb (X11) or wayland; without it\n"
           "                       an X server is preferred to Wayland\n"
           "  -display DISPLAY     the X display to open the window on\n"
           "  -style NAME          the look of the controls, for example Fusion\n"
           "\n"
           "In the window:\n"
           "  Tab, Shift+Tab       move between the boxes and track bars\n"
           "  +, -                 in a value box: step its spinner, redrawing the plot\n"
           "  arrows, PgUp, PgDn   on a track bar: change the scale\n"
           "  Ctrl+Shift+C         copy the plot of the panel with the focus\n"
           "  Ctrl+S               save it as PNG or SVG\n"
           "  Ctrl+P               print it\n"
           "  Ctrl+I               its key points: zeros, vertex, asymptotes...\n"
           "  Menu, Shift+F10      on a track bar: the plot's menu (also a right click)\n"
           "A tooltip over a plot reads off the point under the pointer. Files are\n"
           "written only when a plot is saved or printed.\n"
           "\n"
           "Exit status: 0 when the window is closed, 1 when no display answers or the\n"
           "window cannot be built, 2 for a wrong option.\n"
           "\n"
           "See krivogram(1) for the controls and their keys.\n";
}

std::string versionText()
{
    // The macro is joined to its neighbours as a literal, so it must be defined with its quotes; a
    // bare number would not compile.
    return "krivogram " KRIVOGRAM_VERSION "\n";
}

}  // namespace startup
