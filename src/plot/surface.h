// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace plot {

// Colours are 0xBBGGRR: the low byte is red.
using Color = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kWhite = 0xFFFFFF;

// What the plotting routines draw on: a bitmap with a solid pen and brush.
// Coordinates are pixels from the top-left corner, y growing downwards, and
// may lie anywhere in the 32-bit range; an implementation clips.
//
// A width-1 line paints its start pixel and every pixel up to, but not
// including, its end pixel. A width-2 line is a 2-pixel stroke whose ends
// cover both end points. Lines are independent: none is joined to the last.
class Surface {
public:
    virtual ~Surface() = default;

    virtual void setBrushColor(Color color) = 0;
    virtual void clear() = 0;  // fills the whole bitmap with the brush colour
    virtual void setPenColor(Color color) = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void moveTo(std::int32_t x, std::int32_t y) = 0;
    virtual void lineTo(std::int32_t x, std::int32_t y) = 0;
};

}  // namespace plot
