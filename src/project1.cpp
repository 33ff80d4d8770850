// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tapplication.h"
#include "unit1.h"

#include <exception>

int main(int argc, char** argv)
{
    controls::TApplication Application(argc, argv);
    try {
        Application.CreateForm(Form1);
    } catch (const std::exception& failure) {
        // No window to go back to: the box is the last thing shown.
        Application.ShowException(QString::fromUtf8(failure.what()));
        return 1;
    }
    return Application.Run();
}
