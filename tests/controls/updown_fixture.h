// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/tvaluebox.h"
#include "controls/tupdown.h"
#include "manual_time.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <memory>

// A spinner bound to a value box as the window has them, on a parent that
// the test may show, its repeats on a manual clock.
struct SpinnerFixture {
    QWidget parent;
    controls::TValueBox* box = new controls::TValueBox(QString(), &parent);
    controls::TUpDown* spinner = new controls::TUpDown(&parent);
    ManualTime* time = nullptr;

    SpinnerFixture(int min, int max, int start)
    {
        box->setGeometry(264, 88, 19, 23);
        spinner->setGeometry(0, 0, 17, 10);
        spinner->setMin(min);
        spinner->setMax(max);
        spinner->setPosition(start);
        spinner->setAssociate(box);
        auto manual = std::make_unique<ManualTime>();
        time = manual.get();
        spinner->setRepeatTimer(std::move(manual));
    }

    QPoint upper() const { return QPoint(spinner->width() / 2, spinner->height() / 4); }
    QPoint lower() const { return QPoint(spinner->width() / 2, spinner->height() * 3 / 4); }
    QPoint at(controls::TUpDown::Button b) const { return b == controls::TUpDown::btNext ? upper() : lower(); }
    QPoint outside() const { return QPoint(spinner->width() + 20, spinner->height() / 4); }

    void press(QPoint pos) { QTest::mousePress(spinner, Qt::LeftButton, {}, pos); }
    void release(QPoint pos) { QTest::mouseRelease(spinner, Qt::LeftButton, {}, pos); }
    // Moves with the button held, as the mouse grab would deliver it.
    void moveHeld(QPoint pos)
    {
        QMouseEvent move(QEvent::MouseMove, pos, spinner->mapToGlobal(pos), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(spinner, &move);
    }
};
