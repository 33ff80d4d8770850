// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace controls {

// Tells Qt's accessibility what our plain widgets are, which it would
// otherwise take for fillers: the form is a window, a panel a group of
// controls, an image a graphic with the name and the description its owner
// gives it (TImage::setSpokenText). The text boxes, ours and Qt's, answer
// as accessible_text.h tells, a value box is its spinner's spin button, and
// a menu's check item is heard on and off (accessible_check_item.h).
// Before the first of these widgets is made, or an interface made for it
// then would stay its base class's; safe to call often.
void installAccessibleRoles();

}  // namespace controls
