// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

// Stands in for the pupil at the error box while it lives: notes every box
// as it appears (nested ones too) and answers it with OK from inside the
// box's own event loop.
class ErrorBoxAnswerer : public QObject {
public:
    ErrorBoxAnswerer() { qApp->installEventFilter(this); }

    QStringList texts;  // one per box shown, in the order they appeared
    QList<QMessageBox::Icon> icons;

    // Runs once, inside the first box's event loop, before that box is
    // answered: for whatever a test wants to happen while a box is up.
    std::function<void()> whileFirstOpen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
        if (!box)
            return false;
        texts << box->text();
        icons << box->icon();
        QTimer::singleShot(0, box, [this, box] {
            if (auto during = std::exchange(whileFirstOpen, nullptr))
                during();
            box->button(QMessageBox::Ok)->click();
        });
        return false;
    }
};
