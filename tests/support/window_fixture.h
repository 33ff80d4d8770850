// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/tapplication.h"
#include "unit1.h"

#include <QEvent>
#include <QTest>

#include <stdexcept>

// Creates the program's window as the program does, and shows it.
inline bool showForm1()
{
    static_cast<controls::TApplication*>(qApp)->CreateForm(Form1);
    Form1->show();
    return QTest::qWaitForWindowExposed(Form1);
}

// Shows the window and makes it the active one, as tests that send keys to
// it or open its menus need.
inline bool showActiveForm1()
{
    if (!showForm1())
        return false;
    Form1->activateWindow();
    return QTest::qWaitForWindowActive(Form1);
}

// Fails in its event handler when sent a QEvent::User: a fault injected by
// the tests to reach the error box.
class Thrower : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("Injected failure");
        return QObject::event(e);
    }
};
