// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPaintDevice;

// Where a printed caption and the picture under it go on a page.
struct PrintedPage {
    QFont captionFont;
    QRectF caption;  // drawn with kCaptionFlags
    QRectF picture;
};

inline constexpr int kCaptionFlags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;

// The smallest size the caption is set in before it wraps; below it only a
// page too narrow for a single word takes it.
inline constexpr double kSmallestCaptionPoints = 8;

// Lays out a caption over a picture within page, the printable area in the
// painter's coordinates (device pixels of device). The picture keeps its
// size and its centre at centre (the sheet's middle) where the page has
// room; the caption stands over it, gap above, centred over it. The
// caption stays whole at any margins: it first shrinks from the font's
// size to kSmallestCaptionPoints, then wraps between words, and only then
// the picture gives way; a word wider than the page shrinks further.
PrintedPage layOutPrintedPage(const QString& caption, const QFont& font, const QRectF& page, QSizeF picture,
                              QPointF centre, double gap, QPaintDevice* device);
