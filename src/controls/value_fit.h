// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

namespace controls {

// How a line edit shows a number whole in a box too narrow for it.
struct ValueFit {
    // Pixels of the line edit's inner margin given up on the left and on the
    // right. One pixel always stays on the left, so a minus sign never runs
    // into the frame; on the right the cursor's pixel is still there.
    int leftInset = 0;
    int rightInset = 0;
    int stretch = 0;  // the font's horizontal stretch in percent; 0: as it is
};

// QLineEdit keeps this many pixels between its contents rectangle and the
// text on either side, and one more after the text for the cursor; a text
// any wider scrolls.
inline constexpr int kLineEditInnerMargin = 2;
inline constexpr int kLineEditCursorWidth = 1;

// The least change that lets text in font fit a line edit whose contents
// rectangle (inside its frame) is contentsWidth wide: first the inner
// margins go, pixel by pixel, the right one first, then the font is
// condensed just enough. Its height stays.
ValueFit fitWhole(const QString& text, QFont font, int contentsWidth);

}  // namespace controls
