// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

#include <cstdio>  // jpeglib.h needs FILE declared first
#include <jpeglib.h>

// A JPEG file's header as libjpeg reads it, for checking the properties the
// formula pictures promise.
struct JpegHeader {
    bool sawJfif;
    int jfifMajor;
    int jfifMinor;
    int densityUnit;
    int xDensity;
    int yDensity;
    int precision;
    int components;
    J_COLOR_SPACE colorSpace;
    QList<QPair<int, int>> sampling;  // horizontal, vertical, per component
    bool progressive;
    bool arithmetic;
    int width;
    int height;
};

// Returns nothing and sets error when libjpeg cannot read the header.
std::optional<JpegHeader> readJpegHeader(const QByteArray& data, QString& error);

// The second byte of the first start-of-frame marker (0xC0 for baseline),
// found by walking the marker segments; -1 when there is none.
int frameMarker(const QByteArray& data);

// Offset of the first segment with the given marker before the scan, or -1.
qsizetype findSegment(const QByteArray& data, unsigned char marker);
