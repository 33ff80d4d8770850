// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/worksheet.h"

#include "export/worksheet_answers.h"
#include "export/worksheet_axes.h"
#include "export/worksheet_curve.h"
#include "export/worksheet_labels.h"
#include "export/worksheet_paper.h"
#include "plot/frame.h"

#include <QLocale>
#include <QPainter>

#include <cmath>
#include <string>

namespace plotexport {

namespace {

// The caption on paper, before the text scale: the formula's line, then
// the unit length's, then the answer's list.
constexpr double kFormulaTop = 1, kFormulaHeight = 5.5;
// The unit line starts where the formula's room ends, 1 + 5.5 = 6.5, and ends at 11.5, inside the
// caption's 12. A change to one of these numbers has to be carried to the others by hand.
constexpr double kUnitTop = 6.5, kUnitHeight = 5;
constexpr double kCaptionHeight = 12, kListGap = 0.5;

// Formats with two decimals and a decimal comma, then trims: 12.5 goes from "12,50" to "12,5", and
// 10 from "10,00" to "10". The comma stops the loop, so zeros of the whole part survive; it must
// be dropped after the zeros, not before.
QString millimetresText(double millimetres)
{
    QString text = QLocale(QLocale::Russian, QLocale::Russia).toString(millimetres, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

// "1 клетка", "2 клетки", "5 клеток"; the same for "единица".
QString counted(int n, const char* one, const char* few, const char* many)
{
    // The 11 to 14 test comes before the last digit's: 12 takes the "many" form although it ends
    // in 2, while 22 takes "few".
    const int tens = n % 100, last = n % 10;
    const char* word = tens >= 11 && tens <= 14 ? many : last == 1 ? one : last >= 2 && last <= 4 ? few : many;
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

// Says how the unit stands to the grid's cells when one is a whole multiple of the other, else
// returns an empty text. With 5 mm cells, a unit of 7.5 mm is 1.5 cells and gives nothing. The
// unit must be above zero, as it is a divisor.
QString cellsText(double unit)
{
    const double cells = unit / kCellMillimetres, units = kCellMillimetres / unit;
    // Compared with a tolerance, since a quotient of doubles may miss a whole number by a rounding
    // error. A unit equal to one cell is settled here as "1 клетка" and does not reach the reverse
    // wording.
    if (cells >= 1 && std::abs(cells - std::round(cells)) < 1e-6)
        return counted(int(std::round(cells)), "клетка", "клетки", "клеток");
    if (std::abs(units - std::round(units)) < 1e-6)
        return QStringLiteral("в клетке ") + counted(int(std::round(units)), "единица", "единицы", "единиц");
    return {};
}

double textWidthOf(const Worksheet& sheet, const FigureOptions& options, const Paper& paper)
{
    // The set width is in millimetres and needs converting; the frame's width is in pixels
    // already.
    return options.textWidth > 0 ? paper.px(options.textWidth) : double(sheet.size.width());
}

// A line of the caption, centred under the frame, set smaller when it
// would be wider than the room it has.
void drawCaptionLine(QPainter& painter, const QString& text, double centre, double top, double height, double em,
                     double width)
{
    const double natural = textSize(text, em).width();
    if (natural > width)
        em *= width / natural;
    drawText(painter, QRectF(centre - width / 2, top, width, height), Qt::AlignCenter, text, em);
}

// The earlier curves under the curve, oldest first, each in its tint as on
// the screen (plot::traceTint).
void drawTraceCurves(QPainter& painter, const Worksheet& sheet, const plot::PlotState& frame, const Paper& paper)
{
    if (frame.DD <= 0)
        return;
    const std::size_t count = sheet.trace.size();
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < count; ++i) {
        // The first argument is the curve's age counted back from the newest: of three curves the
        // oldest gets 2 and the last gets 0.
        const plot::Color tint = plot::traceTint(count - 1 - i, count);
        // Red sits in the lowest byte: 0x112233 gives red 0x33, green 0x22 and blue 0x11.
        const QColor colour(int(tint & 0xFF), int(tint >> 8 & 0xFF), int(tint >> 16 & 0xFF));
        painter.setPen(QPen(colour, paper.px(kCurveWidth), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Each earlier curve has its own coefficients but shares the sheet's family and the
        // present frame, so it lines up with the axes drawn now.
        for (const QPolygonF& piece : tracedCurve(plot::functionPanel(sheet.family), frame, sheet.trace[i],
                                                  QRectF(QPointF(0, 0), QSizeF(sheet.size))))
            painter.drawPolyline(piece);
    }
}

}  // namespace

std::vector<QPolygonF> curvePieces(const Worksheet& sheet)
{
    // The frame is built from the same size and scale as in drawWorksheet, so the pieces can be
    // drawn there without any shift.
    const plot::PlotState frame = plot::frameFor(sheet.size.width(), sheet.size.height(), sheet.scale);
    if (frame.DD <= 0)
        return {};
    return tracedCurve(plot::functionPanel(sheet.family), frame, sheet.coefficients,
                       QRectF(QPointF(0, 0), QSizeF(sheet.size)));
}

QString unitLengthText(const Worksheet& sheet, double millimetresPerPixel)
{
    if (sheet.scale <= 0)
        return {};
    // The scale is in pixels a unit: 20 at 0.5 mm a pixel makes 10 mm.
    const double unit = sheet.scale * millimetresPerPixel;
    QString text = QStringLiteral("единичный отрезок — %1 мм").arg(millimetresText(unit));
    if (const QString cells = sheet.grid ? cellsText(unit) : QString(); !cells.isEmpty())
        text += QStringLiteral(" (%1)").arg(cells);
    return text;
}

QString captionOf(const Worksheet& sheet, double millimetresPerPixel)
{
    const QString unit = unitLengthText(sheet, millimetresPerPixel);
    // Without a unit length the formula stands alone, with no comma left hanging.
    return unit.isEmpty() ? sheet.formula : sheet.formula + QStringLiteral(", ") + unit;
}

double captionHeight(const FigureOptions& options)
{
    // Does not depend on the sheet: the unit line's room is kept even when that line is absent.
    return Paper(options.millimetresPerPixel).textPx(kCaptionHeight);
}

double answerHeight(const Worksheet& sheet, const FigureOptions& options)
{
    const Paper paper(options.millimetresPerPixel);
    // A set room is reserved whatever the content, so a blank task and its answer can come out
    // equally high. It is plain paper millimetres, without the text scale.
    if (options.listRoom >= 0)
        return paper.px(options.listRoom);
    if (options.content != FigureContent::Answer)
        return 0;
    // The gap, the width and the line layout must match those drawWorksheet passes to
    // drawAnswerList, or the list would outgrow the room counted here.
    return paper.textPx(kListGap)
           + answerListHeight(answerLines(keyPointsOf(sheet), options.flowingList), textWidthOf(sheet, options, paper),
                              paper);
}

QSizeF figureSize(const Worksheet& sheet, const FigureOptions& options)
{
    return QSizeF(sheet.size.width(), sheet.size.height() + captionHeight(options) + answerHeight(sheet, options));
}

void drawWorksheet(QPainter& painter, const Worksheet& sheet, const FigureOptions& options)
{
    const Paper paper(options.millimetresPerPixel);
    const plot::PlotState frame = plot::frameFor(sheet.size.width(), sheet.size.height(), sheet.scale);
    const QSizeF size(sheet.size);
    const bool answer = options.content == FigureContent::Answer;
    const plot::KeyPoints points = answer ? keyPointsOf(sheet) : plot::KeyPoints{};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The white ground is as wide as the frame; caption text set wider through textWidth reaches
    // beyond it.
    painter.fillRect(QRectF(QPointF(0, 0), figureSize(sheet, options)), Qt::white);
    if (sheet.grid && frame.DD > 0)
        drawGrid(painter, frame, size, paper);
    if (answer)
        drawAsymptotes(painter, frame, size, paper, points);

    // Collects what the labels have to reckon with: the curve's pieces and, for an answer, the
    // dots. It must be filled before drawLabels; for a blank figure it stays empty.
    Obstacles obstacles;
    if (options.content != FigureContent::Blank) {
        drawTraceCurves(painter, sheet, frame, paper);
        obstacles.curve = curvePieces(sheet);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::red, paper.px(kCurveWidth), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QPolygonF& piece : obstacles.curve)
            painter.drawPolyline(piece);
    }
    // Over the curve: where it runs beside an axis (the logarithm down the y
    // axis, the exponential along the x axis) the axis stays black and whole.
    drawAxes(painter, frame, size, paper);
    // Drawn after the axes, so a dot lying on an axis, such as a root, is not crossed by its line.
    if (answer) {
        obstacles.dots = drawKeyDots(painter, frame, size, paper, points);
        obstacles.dotRadius = paper.px(kDotRadius);
    }
    drawLabels(painter, frame, size, paper, obstacles);

    // The formula, and under it the unit length; the answer's list under both.
    const double width = textWidthOf(sheet, options, paper), centre = size.width() / 2, top = size.height();
    const QString formula = options.label.isEmpty() ? sheet.formula : options.label + QLatin1Char(' ') + sheet.formula;
    painter.setPen(Qt::black);
    drawCaptionLine(painter, formula, centre, top + paper.textPx(kFormulaTop), paper.textPx(kFormulaHeight),
                    paper.textPx(kLetterEm), width);
    if (const QString unit = unitLengthText(sheet, options.millimetresPerPixel); !unit.isEmpty())
        drawCaptionLine(painter, unit, centre, top + paper.textPx(kUnitTop), paper.textPx(kUnitHeight),
                        paper.textPx(kNumberEm), width);
    // The box has height 0 because drawAnswerList uses only its left, top and width and runs down
    // as far as the lines need.
    if (answer)
        drawAnswerList(painter, answerLines(points, options.flowingList),
                       QRectF(centre - width / 2, top + captionHeight(options) + paper.textPx(kListGap), width, 0),
                       paper);
    painter.restore();
}

}  // namespace plotexport
