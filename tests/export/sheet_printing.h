// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/plot_export.h"

#include <QImage>
#include <QRgb>
#include <QString>

#include <vector>

class QTemporaryDir;

// Worksheets printed through the export module for the tests to read back.

plotexport::Worksheet figure(plot::Family family, std::vector<int> k, const QString& formula, int scale = 20,
                             bool grid = false);
// The figures, numbered when more than one, perPage to a page.
plotexport::Sheet sheetOf(std::vector<plotexport::Worksheet> figures, int perPage, bool grid = false);
// The six panels as a teacher might set them, at these scales.
std::vector<plotexport::Worksheet> sixPanels(std::vector<int> scales = {20, 20, 20, 20, 20, 20});

// Prints the sheet on A4 to a PDF file in the folder; its path, or an empty
// string (and a warning) when it was not printed.
QString printed(const plotexport::Sheet& sheet, const QTemporaryDir& folder,
                const QString& name = QStringLiteral("sheet.pdf"));

double pixelsPerMillimetre(int dpi);

// Colours as a page renders them.
bool isWhite(QRgb c);
bool isBlack(QRgb c);
bool isRed(QRgb c);
bool isBlue(QRgb c);  // the marks' dark blue, (33, 65, 156), and its smoothed edges
bool isDark(QRgb c);  // black or near it, neither red nor blue
bool notWhite(QRgb c);

// The WCAG contrast of a grey against white.
double contrastOnWhite(int grey);

struct Run {
    double centre, width;  // pixels; width as ink: the run's darkness over its core's
    int core;              // its darkest grey
};

// The runs of ink along a row of pixels, left to right.
std::vector<Run> runsAlong(const QImage& image, int row, bool (*ink)(QRgb));
