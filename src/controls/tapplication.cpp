// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tapplication.h"

#include "controls/accessible_roles.h"
#include "controls/app_assets.h"
#include "controls/guarded_call.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace controls {

namespace {

constexpr int kIconAtTheLatestMs = 1000;

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Before any window exists, so every widget is made with this font.
    setFont(bundledWindowFont());
    installRussianQtTexts(*this);
    // Before any widget; also for the line edits and spin boxes of Qt's own
    // dialogs.
    installAccessibleRoles();
}

TApplication::~TApplication()
{
    delete mainForm_;
}

int TApplication::Run()
{
    if (mainForm_) {
        mainForm_->installEventFilter(this);
        mainForm_->show();
        // A window that is not painted soon (one started minimised) gets it all the same.
        QTimer::singleShot(kIconAtTheLatestMs, this, &TApplication::giveWindowIcon);
    } else {
        giveWindowIcon();
    }
    return exec();
}

bool TApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == mainForm_) {
        watched->removeEventFilter(this);
        // Queued, it runs once the frame now being painted is on the screen.
        QMetaObject::invokeMethod(this, &TApplication::giveWindowIcon, Qt::QueuedConnection);
    }
    return QApplication::eventFilter(watched, event);
}

// Qt hands every image the icon lists to the window system for each window
// it makes; for the main window that is a piece of start-up work, so it
// waits until the window's first frame is painted.
void TApplication::giveWindowIcon()
{
    if (windowIcon().isNull())
        setWindowIcon(windowSystemIcon());
}

QString TApplication::errorBoxText(const QString& message)
{
    const QString sentence = message.endsWith(u'.') ? message : message + u'.';
    return QStringLiteral("%1%2Press OK to ignore and risk data corruption.%3Press Cancel to kill the program.")
        .arg(sentence, QStringLiteral("\n\n"), QStringLiteral("\n"));
}

void TApplication::ShowException(const QString& message)
{
    giveWindowIcon();  // the box may come before the main window
    QMessageBox box(QMessageBox::Critical, applicationName(), errorBoxText(message),
                    QMessageBox::Ok | QMessageBox::Cancel, activeWindow());
    // The text names the buttons in English; Qt's Russian texts would rename
    // Cancel.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancel"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);  // Escape and the close button too
    if (box.exec() == QMessageBox::Ok)
        return;
    std::fflush(nullptr);
    std::_Exit(0);  // at once: nothing else of the program runs
}

// Handlers stop their own failures where Qt calls them; what still arrives
// here has already crossed Qt's frames, and is at least not left unreported.
bool TApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    guardedCall([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace controls
