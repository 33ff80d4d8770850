// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/plot_state.h"
#include "plot/surface.h"

#include <cstdint>
#include <vector>

// A surface that draws nothing and keeps the operations it was given, with
// the current x and y of the plot state at each, so tests can check the exact
// sequence a routine produces.
class RecordingSurface final : public plot::Surface {
public:
    enum class Kind { BrushColor, Clear, PenColor, PenWidth, MoveTo, LineTo };

    struct Op {
        Kind kind;
        std::int64_t a = 0;  // colour, width or x
        std::int64_t b = 0;  // y
        double stateX = 0;   // PlotState::X when the operation came
        double stateY = 0;   // and PlotState::Y
        bool operator==(const Op& other) const
        {
            return kind == other.kind && a == other.a && b == other.b;
        }
    };

    explicit RecordingSurface(const plot::PlotState* state = nullptr) : state_(state) {}

    void setBrushColor(plot::Color c) override { add(Kind::BrushColor, c); }
    void clear() override { add(Kind::Clear); }
    void setPenColor(plot::Color c) override { add(Kind::PenColor, c); }
    void setPenWidth(int w) override { add(Kind::PenWidth, w); }
    void moveTo(std::int32_t x, std::int32_t y) override { add(Kind::MoveTo, x, y); }
    void lineTo(std::int32_t x, std::int32_t y) override { add(Kind::LineTo, x, y); }

    const std::vector<Op>& ops() const { return ops_; }

    std::vector<Op> opsOf(Kind kind) const
    {
        std::vector<Op> result;
        for (const Op& op : ops_)
            if (op.kind == kind)
                result.push_back(op);
        return result;
    }

private:
    void add(Kind kind, std::int64_t a = 0, std::int64_t b = 0)
    {
        ops_.push_back({kind, a, b, state_ ? state_->X : 0.0, state_ ? state_->Y : 0.0});
    }

    const plot::PlotState* state_;
    std::vector<Op> ops_;
};
