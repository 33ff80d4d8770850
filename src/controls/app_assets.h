// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QIcon>

class QCoreApplication;

namespace controls {

// What the application object takes from the program's own resources, so
// that the window looks the same on every desktop.

// The window's font: Liberation Sans, compiled into the program and
// registered here, at 12 pixels. The layout's widths were made for the
// metrics of this face at this size; pixels rather than points keep the
// desktop's dpi out of it, and vertical-only hinting keeps its hinting
// settings from rounding the advances.
QFont bundledWindowFont();

// Qt's own texts (the boxes' context menus) in Russian, whatever the
// locale: the window is Russian.
void installRussianQtTexts(QCoreApplication& application);

// The application icon with every image of its ICO file.
QIcon applicationIcon();

}  // namespace controls
