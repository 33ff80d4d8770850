// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/tedit.h"
#include "panels.h"
#include "window/large_view.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// Tests of the large view run on an offscreen screen the size of a school
// projector's, 1024 × 768, as the view sees it when maximised or full
// screen. Call before the application object is made.
inline void useProjectorScreen()
{
    const QString config = QDir::temp().filePath(QStringLiteral("krivogram-projector-%1.json")
                                                     .arg(QCoreApplication::applicationPid()));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(config));
    file.write(R"({"windowFrameMargins": false, "screens": [{"name": "projector", "x": 0, "y": 0, "width": 1024, "height": 768,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
}

// Presses a key where the pupil's keyboard sends it: to the focused widget
// of the active window, the release to whichever has the focus then (none
// when the key closed the window).
inline void press(int key, const QString& text = {})
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the focus");
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key(key), text, Qt::NoModifier);
    if ((target = QApplication::focusWidget()))
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key(key), text, Qt::NoModifier);
}

// Makes a window the active one and waits until it is. A window the main
// window owns counts as active for Qt's own wait while the main one is.
inline bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Puts the focus in a box of the main window, as Tab does, and presses F11
// there, which opens the view of the box's panel; waits until it is active.
inline window::LargeView* openFromBox(controls::TEdit* box)
{
    if (!activate(Form1))
        return nullptr;
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_F11);
    window::LargeView* view = window::largeView();
    if (!view || !QTest::qWaitFor([view] { return QApplication::activeWindow() == view; }))
        return nullptr;
    return view;
}
