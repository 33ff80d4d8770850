// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/focus_ring.h"

#include "controls/contrast.h"
#include "controls/tedit.h"
#include "controls/tupdown.h"
#include "controls/tvaluebox.h"

#include <QApplication>
#include <QPainter>

namespace controls {

namespace {

// Draws the focus ring of a text box on the box's container and repaints it when the focus moves.
// Painting and invalidation both take their rectangle from here, so the area updated covers what
// was drawn. A container needs both halves: followFocusRing() once, and paintFocusRing() whenever
// it paints.
QRect ringRect(const QWidget* control)
{
    const QRect area = focusArea(control);
    // Widening an empty rectangle would make it 4 by 4 pixels, a ring round nothing.
    if (area.isEmpty())
        return area;
    return area.adjusted(-kFocusRingWidth, -kFocusRingWidth, kFocusRingWidth, kFocusRingWidth);
}

}  // namespace

QRect focusArea(const QWidget* control)
{
    const auto* box = qobject_cast<const TEdit*>(control);
    if (!box)
        return QRect();
    QRect area = box->geometry();
    // Geometry is relative to the parent, so joining the two needs box and spinner to share one. A
    // hidden spinner doesn't stretch the ring.
    if (const auto* valueBox = qobject_cast<const TValueBox*>(box))
        if (const TUpDown* spinner = valueBox->spinner(); spinner && spinner->isVisible())
            area |= spinner->geometry();
    return area;
}

void drawRing(QPainter& painter, const QRect& rect, const QColor& color)
{
    const int w = kFocusRingWidth;
    painter.fillRect(rect.left(), rect.top(), rect.width(), w, color);
    // QRect's bottom() is the last row inside: with top 0 and height 24 it is 23, so the strip
    // starts at 22.
    painter.fillRect(rect.left(), rect.bottom() - w + 1, rect.width(), w, color);
    // The sides leave out the corners, which the top and bottom strips already cover.
    painter.fillRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w, color);
    painter.fillRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w, color);
}

void paintFocusRing(QPainter& painter, const QWidget* container, const QColor& backdrop)
{
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->parentWidget() != container || !focused->isVisible())
        return;
    const QRect ring = ringRect(focused);
    if (!ring.isEmpty())
        drawRing(painter, ring, blackOrWhiteOn(backdrop));
}

void followFocusRing(QWidget* container)
{
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application)
        return;
    // With container as context, the connection ends when it is destroyed, so the captured pointer
    // can't dangle.
    QObject::connect(application, &QApplication::focusChanged, container, [container](QWidget* old, QWidget* now) {
        // Either widget is null when the focus comes from or goes to nowhere in the application.
        for (QWidget* control : {old, now})
            if (control && control->parentWidget() == container)
                if (const QRect ring = ringRect(control); !ring.isEmpty())
                    container->update(ring);
    });
}

}  // namespace controls
