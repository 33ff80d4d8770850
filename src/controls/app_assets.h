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

// The icon the windows hand to the window system: Qt's X11 platform sends
// every size an icon lists, decoded, with each window it makes. Title bars
// and task bars show 16 to 64 pixels (scaled screens included), and a
// desktop that shows the program larger takes the installed hicolor icon
// its desktop entry names; so only the images up to 64 pixels are listed,
// which spares decoding the two large ones (the 256-pixel one is a PNG)
// just after the first frame.
QIcon windowSystemIcon();

}  // namespace controls
