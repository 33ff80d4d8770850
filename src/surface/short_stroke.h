// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include <cstdint>

namespace plot {

// Paints the pixels QPainter paints for an aliased, solid, square-capped
// stroke of width 2 from (x0, y0) to (x1, y1), for a stroke whose ends lie
// at most one pixel apart each way (a curve traced in steps finer than a
// pixel is nearly all such strokes), and returns true; returns false and
// paints nothing for a longer one. The pixels are learned once from QPainter
// itself, on a scratch bitmap, for each of the nine such strokes: with end
// points on whole pixels its rasteriser paints the same shape wherever the
// stroke lies, and the bitmap's edges only cut it off. It costs a few
// stores where QPainter's stroker costs a thousand instructions or more.
//
// `image` is a 32-bit bitmap.
bool paintShortStroke(QImage& image, QRgb rgb, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                      std::int32_t y1);

}  // namespace plot
