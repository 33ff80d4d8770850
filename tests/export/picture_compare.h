// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// An SVG document rendered back at its own size on white, anti-aliased, as
// a viewer shows it.
QImage renderSvg(const QByteArray& svg);

// Where a vector copy, rendered back, differs from the bitmap it copies, or
// an empty string. Red and black must lie where the bitmap has them, give or
// take one pixel at the edges of a stroke, whose anti-aliased rim the bitmap
// does not have; black that no red comes near must match pixel for pixel.
QString vectorCopyProblem(const QImage& bitmap, const QImage& rendered);
