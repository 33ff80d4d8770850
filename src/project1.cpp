// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/contrast.h"
#include "controls/tapplication.h"
#include "startup/launch.h"
#include "unit1.h"

#include <exception>

int main(int argc, char** argv)
{
    // --help, --version, a wrong option or no display end the program here.
    startup::Launch launch(argc, argv);
    if (launch.exitCode())
        return *launch.exitCode();
    controls::TApplication Application(argc, argv);
    launch.applicationStarted();
    controls::setHighContrast(launch.highContrast());
    try {
        Application.CreateForm(Form1);
    } catch (const std::exception& failure) {
        // No window to go back to: the box is the last thing shown.
        Application.ShowException(QString::fromUtf8(failure.what()));
        return 1;
    }
    return Application.Run();
}
