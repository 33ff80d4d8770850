// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program with a failure injected into its event loop, for the tests of
// the error box. The argument says how to answer the box: ok, cancel,
// escape or close. After OK it prints a line and closes its window.
#include "controls/tapplication.h"
#include "unit1.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

bool answered = false;

void answer(const QString& how)
{
    // Answered from the box's own loop only: an answer while the box is
    // still being shown would close it before its loop begins.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || QThread::currentThread()->loopLevel() < 2) {
        QTimer::singleShot(10, [how] { answer(how); });
        return;
    }
    answered = true;
    if (how == "ok") {
        box->button(QMessageBox::Ok)->click();
    } else if (how == "cancel") {
        box->button(QMessageBox::Cancel)->click();
    } else if (how == "escape") {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &press);
    } else {
        box->close();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    controls::TApplication Application(argc, argv);
    Application.CreateForm(Form1);
    const QString how = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ok");

    Thrower thrower;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [how] { answer(how); });
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    });
    // Proof that the program went on: the box has been answered and the
    // program's own loop runs again. A fixed delay would not do: on a loaded
    // machine the box can take longer to appear, and the box's loop runs
    // timers too, even in the pass that closes it after Cancel.
    auto* watch = new QTimer(&Application);
    QObject::connect(watch, &QTimer::timeout, [watch] {
        if (!answered || QApplication::activeModalWidget() || QThread::currentThread()->loopLevel() > 1)
            return;
        watch->stop();
        std::puts("back in the loop");
        Form1->close();
    });
    watch->start(10);
    return Application.Run();
}
