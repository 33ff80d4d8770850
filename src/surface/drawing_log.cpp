// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface/drawing_log.h"

namespace plot {

// The defaults of Pen stand in for a first clear, so replay works even before clear() is called.
DrawingLog::DrawingLog(Surface& target) : target_(target) {}

void DrawingLog::keep(const Operation& operation)
{
    if (!complete_)
        return;
    // Checked before adding, so 65536 operations fit and the next one drops them all; a picture is
    // never kept in part.
    if (operations_.size() >= kMaxOperations) {
        complete_ = false;
        operations_ = {};  // gives the memory back until the next clear
        return;
    }
    operations_.push_back(operation);
}

void DrawingLog::setBrushColor(Color color)
{
    target_.setBrushColor(color);
    // Updated even while the log is incomplete, so that the next clear still records the right
    // state.
    now_.brush = color;
    keep({.kind = Kind::BrushColor, .color = color});
}

void DrawingLog::clear()
{
    target_.clear();
    // Copied, not reset: pen, brush and position outlive a clear. A width of 3 set before it is no
    // longer among the operations, but replay restores it from here.
    atClear_ = now_;
    operations_.clear();
    complete_ = true;
}

void DrawingLog::setPenColor(Color color)
{
    target_.setPenColor(color);
    now_.color = color;
    keep({.kind = Kind::PenColor, .color = color});
}

void DrawingLog::setPenWidth(int width)
{
    target_.setPenWidth(width);
    now_.width = width;
    // The width travels in x, where replay reads it back.
    keep({.kind = Kind::PenWidth, .x = width});
}

void DrawingLog::moveTo(std::int32_t x, std::int32_t y)
{
    target_.moveTo(x, y);
    now_.x = x;
    now_.y = y;
    keep({.kind = Kind::MoveTo, .x = x, .y = y});
}

void DrawingLog::lineTo(std::int32_t x, std::int32_t y)
{
    target_.lineTo(x, y);
    now_.x = x;
    now_.y = y;
    keep({.kind = Kind::LineTo, .x = x, .y = y});
}

bool DrawingLog::replay(Surface& surface) const
{
    if (!complete_)
        return false;
    // The brush goes first because clear fills with it; later brush changes come back with the
    // operations.
    surface.setBrushColor(atClear_.brush);
    surface.clear();
    surface.setPenColor(atClear_.color);
    surface.setPenWidth(atClear_.width);
    // Restores the starting point for a lineTo that follows the clear without a moveTo.
    surface.moveTo(atClear_.x, atClear_.y);
    for (const Operation& op : operations_) {
        switch (op.kind) {
        case Kind::BrushColor: surface.setBrushColor(op.color); break;
        case Kind::PenColor: surface.setPenColor(op.color); break;
        case Kind::PenWidth: surface.setPenWidth(op.x); break;
        case Kind::MoveTo: surface.moveTo(op.x, op.y); break;
        case Kind::LineTo: surface.lineTo(op.x, op.y); break;
        }
    }
    return true;
}

}  // namespace plot
