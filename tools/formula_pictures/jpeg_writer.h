// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

namespace formula_pictures {

// Encodes the image as a baseline JFIF 1.01 file: 8-bit YCbCr with the
// chroma halved both ways (4:2:0), 96 dots per inch, sequential Huffman
// coding. The same image always gives the same bytes.
QByteArray encodeBaselineJpeg(const QImage& image, int quality);

}  // namespace formula_pictures
