// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace startup {

// What the program settles before its application object exists, so that
// --help, --version, a wrong option and a missing display each end with a
// message and an exit code instead of a window or Qt's abort:
//
//   startup::Launch launch(argc, argv);
//   if (launch.exitCode())
//       return *launch.exitCode();
//   controls::TApplication Application(argc, argv);
//   launch.applicationStarted();
//
// Between the constructor and applicationStarted(), Qt's messages are held
// back; should Qt give up starting its platform, the program prints one line
// saying which display failed and exits with 1.
class Launch {
public:
    Launch(int argc, char** argv);
    ~Launch();

    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    // Set when the program is to end at once with this code: 0 after the help
    // or the version, 2 after a wrong option, 1 when no display answers.
    std::optional<int> exitCode() const { return exitCode_; }

    // --high-contrast was given.
    bool highContrast() const { return highContrast_; }

    // The application object stands: Qt's held messages go out, and its
    // messages flow as usual from now on.
    void applicationStarted();

private:
    void releaseMessages();

    std::optional<int> exitCode_;
    bool highContrast_ = false;
    bool holding_ = false;
};

}  // namespace startup
