// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheet_printing.h"

#include "window/picture_saving.h"
#include "window/worksheet_export.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

using plot::Family;
using plotexport::Sheet;
using plotexport::Worksheet;

Worksheet figure(Family family, std::vector<int> k, const QString& formula, int scale, bool grid)
{
    const QSize size = family == Family::Logarithmic ? QSize(232, 225) : QSize(232, 232);
    return {family, size, scale, std::move(k), formula, grid};
}

Sheet sheetOf(std::vector<Worksheet> figures, int perPage, bool grid)
{
    for (Worksheet& f : figures)
        f.grid = grid;
    Sheet sheet;
    sheet.figures = std::move(figures);
    sheet.perPage = perPage;
    sheet.numbered = sheet.figures.size() > 1;
    return sheet;
}

// The six panels as a teacher might set them.
std::vector<Worksheet> sixPanels(std::vector<int> scales)
{
    return {figure(Family::Cubic, {1, 0, -3, 0}, QStringLiteral("y = x³ − 3x"), scales[0]),
            figure(Family::StraightLine, {-3, 2}, QStringLiteral("y = −3x + 2"), scales[1]),
            figure(Family::Parabola, {1, 0, -4}, QStringLiteral("y = x² − 4"), scales[2]),
            figure(Family::Hyperbola, {-2, 1}, QStringLiteral("y = −2/x + 1"), scales[3]),
            figure(Family::Exponential, {2, 0}, QStringLiteral("y = 2ˣ"), scales[4]),
            figure(Family::Logarithmic, {2, 1}, QStringLiteral("y = log₂ x + 1"), scales[5])};
}

// Prints the sheet on A4 to a PDF file in the folder; its path, or an empty
// string (and a failed check) when it was not printed.
QString printed(const Sheet& sheet, const QTemporaryDir& folder, const QString& name)
{
    const QString pdf = folder.filePath(name);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const auto failure = window::plotExport().printSheet(sheet, printer);
    if (failure) {
        qWarning("%s %s", qPrintable(failure->reason), qPrintable(failure->systemText));
        return {};
    }
    return pdf;
}

double pixelsPerMillimetre(int dpi) { return dpi / 25.4; }

bool isWhite(QRgb c) { return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245; }
bool isBlack(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; }
bool isRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110; }
// The marks' dark blue, (33, 65, 156), and its antialiased edges.
bool isBlue(QRgb c) { return qBlue(c) > qRed(c) + 50 && qBlue(c) > qGreen(c) + 30; }
bool isDark(QRgb c) { return qGray(c) < 90 && !isRed(c) && !isBlue(c); }

// The WCAG contrast of a grey against white.
double contrastOnWhite(int grey)
{
    const double s = grey / 255.0;
    const double luminance = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    return 1.05 / (luminance + 0.05);
}

// The runs of ink along a row of pixels, left to right.
std::vector<Run> runsAlong(const QImage& image, int row, bool (*ink)(QRgb))
{
    std::vector<Run> runs;
    int x = 0;
    while (x < image.width()) {
        if (!ink(image.pixel(x, row))) {
            ++x;
            continue;
        }
        int end = x, core = 255;
        double sum = 0, weighted = 0;
        for (; end < image.width() && ink(image.pixel(end, row)); ++end) {
            const int g = qGray(image.pixel(end, row));
            core = std::min(core, g);
            sum += 255 - g;
            weighted += (255 - g) * (end + 0.5);
        }
        runs.push_back({weighted / sum, sum / std::max(1, 255 - core), core});
        x = end;
    }
    return runs;
}

bool notWhite(QRgb c) { return !isWhite(c); }

