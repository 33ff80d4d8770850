// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineF>
#include <QRectF>

#include <optional>

namespace plot {

// The part of a segment inside a rectangle (Liang-Barsky), or nothing when
// the segment misses it. Exact for end points anywhere in the 32-bit range.
std::optional<QLineF> clipLine(const QLineF& line, const QRectF& rect);

}  // namespace plot
