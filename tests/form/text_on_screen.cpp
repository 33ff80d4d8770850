// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_on_screen.h"

#include "controls/tedit.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

// Reads a box's text back from its pixels and judges whether it can be seen whole.
// wholeTextProblem grabs the box, asks it which characters lie at its two inner edges, and for
// numbers passes the grab to inkIn, comparing the ink's height with digits drawn plainly by
// digitHeight. inkIn scans column by column, so glyphs that touch or overlap sideways count as one
// run. contrastRatio stands apart and works on two colours alone.
Ink inkIn(const QImage& image, const QRect& area)
{
    Ink ink;
    bool inRun = false;
    // QImage::pixel is only valid inside the image. An area wholly outside it gives an empty
    // rectangle, so the loops don't run and the Ink stays at zero.
    const QRect within = area & image.rect();
    for (int x = within.left(); x <= within.right(); ++x) {
        bool dark = false;
        for (int y = within.top(); y <= within.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < kInkGrey) {
                dark = true;
                ++ink.pixels;
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
        // Only the first dark column after a light one opens a run: dark columns 3, 4 and 7 make
        // two.
        if (dark && !inRun)
            ++ink.runs;
        inRun = dark;
    }
    return ink;
}

namespace {

double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments doesn't matter: black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

int frameWidth(const controls::TEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    return box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
}

// How tall the window font's digits stand, drawn plainly.
int digitHeight()
{
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QApplication::font());
    painter.setPen(Qt::black);
    painter.drawText(10, 30, QStringLiteral("0123456789"));
    painter.end();
    return inkIn(image, image.rect()).bounds.height();
}

}  // namespace

QString wholeTextProblem(controls::TEdit* box, bool isNumber)
{
    const QImage shot = box->grab().toImage();  // painting places the view
    const int frame = frameWidth(box);
    const QString text = box->text();
    // Just inside the frame the text has begun, and it has ended.
    if (box->cursorPositionAt(QPoint(frame + 1, 0)) != 0)
        return QStringLiteral("the view does not start at the first character");
    // One column inside the frame, like the left check: a box 40 wide with a frame of 2 is asked
    // at 3 and 36.
    if (box->cursorPositionAt(QPoint(box->width() - frame - 2, 0)) != text.size())
        return QStringLiteral("the text runs on past the box's right edge");
    // Letters may join or fall into several parts, as "ы" does, so counting runs only suits
    // numbers.
    if (!isNumber)
        return {};
    const QRect inside = box->rect().adjusted(frame, frame, -frame, -frame);
    const Ink ink = inkIn(shot, inside);
    if (ink.runs != text.size())
        return QStringLiteral("%1 glyphs show").arg(ink.runs);
    // One column must stay free on each side: with inner columns 2 to 37, ink may lie in 3 to 36.
    if (ink.bounds.left() <= inside.left() || ink.bounds.right() >= inside.right())
        return QStringLiteral("the number touches the frame, ink in columns %1 to %2")
            .arg(ink.bounds.left()).arg(ink.bounds.right());
    // Measured once, on the first number to get this far, and kept for later calls.
    static const int digits = digitHeight();
    if (ink.bounds.height() != digits)
        return QStringLiteral("the digits are %1 px tall, not %2").arg(ink.bounds.height()).arg(digits);
    return {};
}

