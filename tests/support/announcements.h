// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "unit1.h"
#include "window/announcer.h"

#include <QCoreApplication>
#include <QString>

// What the window's announcer told a screen reader, for tests.

inline const QString kNothing = QStringLiteral("(nothing told since)");

// Marks the announcer, so that a test sees whether anything was told after.
inline void forgetAnnouncements()
{
    window::announce(Form1, kNothing);
    QCoreApplication::processEvents();
}

// The last text told in the main window, once the queued events have run
// (the announcer tells after them).
inline QString told()
{
    QCoreApplication::processEvents();
    return window::lastAnnouncement(Form1);
}
