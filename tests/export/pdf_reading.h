// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A PDF read back with poppler's tools (Debian poppler-utils).

// Runs one of the tools; its output, or nothing when it could not run or
// failed.
std::optional<QByteArray> poppler(const QString& tool, const QStringList& arguments);

// One page (from 1) rendered at dpi, whole or the crop (in the rendered
// page's pixels); antialiased or not, when every colour drawn should come
// out pure. A null image when it could not be made.
QImage renderedPage(const QString& pdf, int page, int dpi, bool antialiased, const QRect& crop = {});

// A word as pdftotext places it: its text and its box in points from the
// page's top-left corner.
struct PdfWord {
    QString text;
    QRectF box;
    int page;  // from 1
};
std::vector<PdfWord> pdfWords(const QString& pdf);

// The document's text, its whitespace (no-break spaces too) made single
// spaces.
QString pdfText(const QString& pdf);

// How many pages it has; 0 when pdfinfo cannot tell.
int pdfPages(const QString& pdf);
