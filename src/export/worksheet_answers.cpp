// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/worksheet_answers.h"

#include "plot/key_point_marks.h"

#include <QPainter>
#include <QPen>

namespace plotexport {

namespace {

// Works out and draws what an answer adds to a figure: dashed asymptotes, dots on the key points
// and the list in words. Marks and list are both made from a KeyPoints value, but the marks are
// limited to the frame while the list names points outside it too. The list is measured and drawn
// with the same text size, wrapping and spacing, so the height counted beforehand fits what is
// drawn.
constexpr double kAnswerEm = 3.2;  // on paper, before the text scale
constexpr double kLineSpacing = 1.05;  // of the text's height, between lines of the list
constexpr double kDash = 2, kDashGap = 1.5;  // on paper

// The name with a capital letter, kept on one line by no-break spaces when
// short ("Асимптота x = 0"), else its coordinates and equations.
QString itemOf(const std::string& name)
{
    constexpr int kShort = 24;
    QString text = QString::fromStdString(name);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    const QChar keep(0x00A0);
    if (text.size() <= kShort)
        return text.replace(QLatin1Char(' '), keep);
    // A longer name may still break at its other spaces; only the gap inside coordinates and those
    // around a sign are fixed, so "(0; −4)" and "x = −2" stay whole.
    text.replace(QStringLiteral("; "), QStringLiteral(";") + keep);
    for (const QString& sign : {QStringLiteral("="), QStringLiteral("\u2248"), QStringLiteral("\u2260")})
        text.replace(QLatin1Char(' ') + sign + QLatin1Char(' '), keep + sign + keep);
    return text;
}

QPointF pixelOf(const plot::PlotState& frame, long double x, long double y)
{
    // Pixel rows grow downwards, hence the minus: with the origin at (200, 150) and 20 pixels a
    // unit, the point (3, 2) lands on (260, 110).
    return QPointF(frame.X0 + double(x) * frame.DD, frame.Y0 - double(y) * frame.DD);
}

}  // namespace

QColor markColor()
{
    // The engine's colour is 0xBBGGRR.
    const auto c = plot::kMarkColor;
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

plot::KeyPoints keyPointsOf(const Worksheet& sheet)
{
    return plot::keyPoints(sheet.family, sheet.coefficients);
}

void drawAsymptotes(QPainter& painter, const plot::PlotState& frame, QSizeF size, const Paper& paper,
                    const plot::KeyPoints& points)
{
    if (frame.DD <= 0)
        return;
    QPen pen(markColor(), paper.px(kAsymptoteWidth), Qt::CustomDashLine, Qt::FlatCap);
    // Qt counts dashes in pen widths, so the paper lengths are divided by the width: 2 / 0.25 = 8
    // and 1.5 / 0.25 = 6. The flat cap keeps the dashes from growing into the gaps.
    pen.setDashPattern({kDash / kAsymptoteWidth, kDashGap / kAsymptoteWidth});
    painter.setPen(pen);
    for (const plot::Asymptote& line : points.asymptotes) {
        // The one value is put in both coordinates; a vertical line then uses only x and a
        // horizontal one only y.
        const QPointF at = pixelOf(frame, line.at, line.at);
        if (line.vertical && at.x() >= 0 && at.x() <= size.width())
            painter.drawLine(QPointF(at.x(), 0), QPointF(at.x(), size.height()));
        if (!line.vertical && at.y() >= 0 && at.y() <= size.height())
            painter.drawLine(QPointF(0, at.y()), QPointF(size.width(), at.y()));
    }
}

std::vector<QPointF> drawKeyDots(QPainter& painter, const plot::PlotState& frame, QSizeF size, const Paper& paper,
                                 const plot::KeyPoints& points)
{
    std::vector<QPointF> dots;
    if (frame.DD <= 0)
        return dots;
    const QRectF inside(QPointF(0, 0), size);
    const double radius = paper.px(kDotRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(markColor());
    for (const plot::KeyPoint& point : points.points) {
        const QPointF at = pixelOf(frame, point.x, point.y);
        // Tests the centre alone, edges included. A skipped point is left out of the result as
        // well, so the labels are given only the dots that were drawn.
        if (!inside.contains(at))
            continue;
        painter.drawEllipse(at, radius, radius);
        dots.push_back(at);
    }
    return dots;
}

QStringList answerLines(const plot::KeyPoints& points, bool flowing)
{
    QStringList lines;
    for (const plot::KeyPoint& point : points.points)
        lines << itemOf(point.name);
    for (const plot::Asymptote& line : points.asymptotes)
        lines << itemOf(line.name);
    // Guarantees at least one line, so an answer without key points says so instead of leaving a
    // blank.
    if (lines.isEmpty())
        lines << QStringLiteral("Особых точек нет");
    // One long line is returned, which wraps at the spaces around the bullets and at those left
    // breakable by itemOf.
    if (flowing)
        return {lines.join(QStringLiteral(" \u2022 "))};
    return lines;
}

double answerEm(const Paper& paper)
{
    return paper.textPx(kAnswerEm);
}

double answerListHeight(const QStringList& lines, double width, const Paper& paper)
{
    const double em = answerEm(paper);
    double height = 0;
    // Each line adds its wrapped height times 1.05, the last one too: heights of 10 and 20 make
    // 31.5. drawAnswerList steps down by the same amounts.
    for (const QString& line : lines)
        height += wrappedHeight(line, em, width) * kLineSpacing;
    return height;
}

void drawAnswerList(QPainter& painter, const QStringList& lines, const QRectF& box, const Paper& paper)
{
    const double em = answerEm(paper);
    painter.setPen(Qt::black);
    double top = box.top();
    for (const QString& line : lines) {
        const double height = wrappedHeight(line, em, box.width());
        drawText(painter, QRectF(box.left(), top, box.width(), height), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                 line, em);
        top += height * kLineSpacing;
    }
}

}  // namespace plotexport
