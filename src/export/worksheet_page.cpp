// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/worksheet_page.h"

#include "export/worksheet_axes.h"
#include "export/worksheet_paper.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace plotexport {

namespace {

constexpr double kPreferred = 0.5;  // millimetres a pixel, as a single figure is printed
// In millimetres: the least margin kept from the paper's edge, the room
// between places, the heading over an answer's pages.
constexpr double kMargin = 10, kGutter = 6;
constexpr double kHeadingHeight = 8, kHeadingEm = 5;

// With the grid: the length a unit takes, from 5 mm cells; the one nearest
// the wanted length (by ratio, the larger on a tie) of those within room.
double cellUnit(double wanted, double room)
{
    std::vector<double> lengths;
    for (const int units : {100, 50, 20, 10, 5, 2})
        lengths.push_back(kCellMillimetres / units);
    for (int cells = 1; cells <= 100; ++cells)
        lengths.push_back(kCellMillimetres * cells);
    double best = -1;
    for (const double length : lengths)
        if (length <= room * (1 + 1e-9)
            && (best < 0 || std::abs(std::log(length / wanted)) <= std::abs(std::log(best / wanted))))
            best = length;
    return best > 0 ? best : room;
}

// The columns and rows that give each of n places the most room.
std::pair<int, int> gridFor(int n, QSizeF area)
{
    std::pair<int, int> best{1, n};
    double bestSide = -1;
    for (int columns = 1; columns <= n; ++columns) {
        if (n % columns != 0)
            continue;
        const int rows = n / columns;
        const double side = std::min((area.width() - (columns - 1) * kGutter) / columns,
                                     (area.height() - (rows - 1) * kGutter) / rows);
        if (side > bestSide) {
            bestSide = side;
            best = {columns, rows};
        }
    }
    return best;
}

int perPageOf(const Sheet& sheet) { return std::clamp(sheet.perPage, 1, 6); }

// The most millimetres a pixel at which every figure fits its place with
// its caption and, when the sheet has an answer, the room for the longest
// list (given back in millimetres, else -1). The text is sized by the
// figure's scale on paper, so the two are sought together.
double mostFor(const Sheet& sheet, QSizeF place, bool flowing, double& listRoom)
{
    const auto textAt = [&](double m, double& list) {
        FigureOptions options;
        options.millimetresPerPixel = m;
        options.content = FigureContent::Answer;
        options.textWidth = place.width();
        options.flowingList = flowing;
        list = -1;
        if (sheet.answer)
            for (const Worksheet& figure : sheet.figures)
                list = std::max(list, answerHeight(figure, options) * m);
        return captionHeight(options) * m + std::max(list, 0.0);
    };
    const auto fits = [&](double m) {
        double list = 0;
        const double text = textAt(m, list);
        for (const Worksheet& figure : sheet.figures)
            if (m * figure.size.width() > place.width() || m * figure.size.height() + text > place.height())
                return false;
        return true;
    };
    double low = 0.001, high = 10;
    if (fits(high))
        low = high;
    for (int i = 0; i < 50 && high - low > 1e-6; ++i)
        (fits((low + high) / 2) ? low : high) = (low + high) / 2;
    textAt(low, listRoom);
    return low;
}

}  // namespace

double figureMillimetresPerPixel(const Worksheet& sheet, double most)
{
    if (sheet.scale <= 0)
        return std::min(kPreferred, most);
    const double wanted = sheet.scale * kPreferred, room = sheet.scale * most;
    double unit = wanted;
    if (sheet.grid)
        unit = cellUnit(wanted, room);
    else if (wanted > room)
        unit = room >= 5 ? std::floor(room + 1e-9)
               : room >= 1 ? std::floor(room * 2 + 1e-9) / 2
               : room >= 0.1 ? std::floor(room * 10 + 1e-9) / 10
                             : room;
    return unit / sheet.scale;
}

int sheetPageCount(const Sheet& sheet)
{
    const int n = perPageOf(sheet);
    const int pages = int(sheet.figures.size() + n - 1) / n;
    return sheet.task && sheet.answer ? 2 * pages : pages;
}

std::vector<SheetPage> layOutSheet(const Sheet& sheet, QSizeF paper, const QRectF& printable)
{
    const int n = perPageOf(sheet);
    // Within the printable area and a margin of the paper's, in the
    // painter's frame (the printable area's corner at 0, 0).
    QRectF area = printable.intersected(QRectF(QPointF(0, 0), paper).adjusted(kMargin, kMargin, -kMargin, -kMargin));
    if (area.isEmpty())
        area = printable;
    area.translate(-printable.topLeft());
    const double headed = sheet.answer ? kHeadingHeight : 0;
    const QPointF headingAt = area.topLeft();
    area.setTop(std::min(area.top() + headed, area.bottom() - 1));
    const auto [columns, rows] = gridFor(n, area.size());
    const QSizeF place((area.width() - (columns - 1) * kGutter) / columns,
                       (area.height() - (rows - 1) * kGutter) / rows);

    // The room the answer's list takes under the caption is the same under
    // every figure and on the task's pages, so that a figure is the same
    // size on both and the places line up.
    // A line a key point, unless that makes any figure smaller.
    double listRoom = -1, flowingRoom = -1;
    double most = mostFor(sheet, place, false, listRoom);
    const double flowingMost = mostFor(sheet, place, true, flowingRoom);
    bool flowing = false;
    for (const Worksheet& figure : sheet.figures)
        flowing = flowing || figureMillimetresPerPixel(figure, most) < figureMillimetresPerPixel(figure, flowingMost);
    if (flowing) {
        most = flowingMost;
        listRoom = flowingRoom;
    }
    std::vector<PlacedFigure> placed;
    for (std::size_t i = 0; i < sheet.figures.size(); ++i) {
        const Worksheet& figure = sheet.figures[i];
        FigureOptions options;
        options.millimetresPerPixel = figureMillimetresPerPixel(figure, most);
        options.label = sheet.numbered ? QStringLiteral("%1)").arg(i + 1) : QString();
        options.textWidth = place.width();
        options.listRoom = listRoom;
        options.flowingList = flowing;
        placed.push_back({figure, options, {}});
    }

    std::vector<SheetPage> pages;
    const auto addPages = [&](FigureContent content, const QString& heading) {
        for (std::size_t first = 0; first < placed.size(); first += std::size_t(n)) {
            SheetPage page{heading, headingAt, {}};
            for (std::size_t i = first; i < std::min(placed.size(), first + std::size_t(n)); ++i) {
                PlacedFigure figure = placed[i];
                figure.options.content = content;
                const QSizeF size = figureSize(figure.sheet, figure.options) * figure.options.millimetresPerPixel;
                const int slot = int(i - first);
                QPointF centre = area.topLeft() + QPointF((slot % columns) * (place.width() + kGutter),
                                                          (slot / columns) * (place.height() + kGutter))
                                 + QPointF(place.width(), place.height()) / 2;
                if (n == 1)  // on the sheet's centre, within the printable area
                    centre = QPointF(paper.width(), paper.height()) / 2 - printable.topLeft();
                QRectF box(QPointF(0, 0), size);
                box.moveCenter(centre);
                box.moveLeft(std::clamp(box.left(), area.left(), std::max(area.left(), area.right() - box.width())));
                box.moveTop(std::clamp(box.top(), area.top(), std::max(area.top(), area.bottom() - box.height())));
                figure.at = box.topLeft();
                page.figures.push_back(figure);
            }
            pages.push_back(page);
        }
    };
    const bool both = sheet.task && sheet.answer;
    if (sheet.task)
        addPages(FigureContent::Blank, both ? QStringLiteral("Задание") : QString());
    if (sheet.answer)
        addPages(FigureContent::Answer, QStringLiteral("Ответы"));
    if (!sheet.task && !sheet.answer)
        addPages(FigureContent::Curve, QString());
    return pages;
}

void drawSheetPage(QPainter& painter, const SheetPage& page, double dotsPerMillimetre)
{
    if (!page.heading.isEmpty()) {
        painter.save();
        painter.scale(dotsPerMillimetre, dotsPerMillimetre);
        painter.setPen(Qt::black);
        drawText(painter, QRectF(page.headingAt, QSizeF(100, kHeadingHeight)), Qt::AlignLeft | Qt::AlignTop,
                 page.heading, kHeadingEm);
        painter.restore();
    }
    for (const PlacedFigure& figure : page.figures) {
        painter.save();
        painter.translate(figure.at * dotsPerMillimetre);
        const double scale = dotsPerMillimetre * figure.options.millimetresPerPixel;
        painter.scale(scale, scale);
        drawWorksheet(painter, figure.sheet, figure.options);
        painter.restore();
    }
}

QString sheetTitle(const std::vector<SheetPage>& pages)
{
    QStringList formulas;
    for (const SheetPage& page : pages)
        for (const PlacedFigure& figure : page.figures)
            if (!formulas.contains(figure.sheet.formula))
                formulas << figure.sheet.formula;
    if (pages.size() == 1 && pages.front().figures.size() == 1) {
        const PlacedFigure& only = pages.front().figures.front();
        return captionOf(only.sheet, only.options.millimetresPerPixel);
    }
    return QStringLiteral("Лист: ") + formulas.join(QStringLiteral("; "));
}

}  // namespace plotexport
