// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/tupdown.h"

#include <QPoint>
#include <QTest>

// The middle of one of a spinner's arrows, in its own coordinates: the upper
// half steps up, the lower half down.
inline QPoint arrowPoint(const controls::TUpDown* spinner, controls::TUpDown::Button button)
{
    const int y = button == controls::TUpDown::btNext ? spinner->height() / 4 : spinner->height() * 3 / 4;
    return {spinner->width() / 2, y};
}

// Clicks one of a spinner's arrows: press and release over it.
inline void clickArrow(controls::TUpDown* spinner, controls::TUpDown::Button button)
{
    QTest::mouseClick(spinner, Qt::LeftButton, {}, arrowPoint(spinner, button));
}
