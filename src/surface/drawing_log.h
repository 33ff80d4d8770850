// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/surface.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plot {

// A surface in front of another: it passes every operation on, and keeps
// those since the last clear together with the pen, brush and position that
// clear found, so the picture the other surface holds can be drawn again,
// operation for operation, on a third one (a vector copy of a bitmap).
//
// A clear wipes everything before it, so the log never holds more than one
// picture; a plot's redraw is a few thousand operations at most. Should a
// picture run longer than kMaxOperations without a clear, the log stops
// keeping it until the next clear and cannot replay it.
//
// The surface behind it must be fresh when the log is made: a fresh surface
// counts as cleared white with a black pen of width 1 at (0, 0).
class DrawingLog final : public Surface {
public:
    static constexpr std::size_t kMaxOperations = std::size_t{1} << 16;

    explicit DrawingLog(Surface& target);

    void setBrushColor(Color color) override;
    void clear() override;
    void setPenColor(Color color) override;
    void setPenWidth(int width) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;

    // Draws the kept picture on another surface, starting with a clear in
    // the colour of the last one. False, drawing nothing, when the picture
    // ran too long to keep.
    bool replay(Surface& surface) const;
    bool complete() const { return complete_; }
    std::size_t size() const { return operations_.size(); }

private:
    enum class Kind : std::uint8_t { BrushColor, PenColor, PenWidth, MoveTo, LineTo };
    struct Operation {
        Kind kind;
        std::int32_t x = 0;  // a position, or a width
        std::int32_t y = 0;
        Color color = 0;
    };
    struct Pen {
        Color brush = kWhite;
        Color color = kBlack;
        int width = 1;
        std::int32_t x = 0;
        std::int32_t y = 0;
    };

    void keep(const Operation& operation);

    Surface& target_;
    Pen now_;
    Pen atClear_;
    std::vector<Operation> operations_;
    bool complete_ = true;
};

}  // namespace plot
