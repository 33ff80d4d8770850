// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tpanel.h"

#include "controls/accessible_roles.h"
#include "controls/contrast.h"
#include "controls/focus_ring.h"
#include "controls/tlabel.h"
#include "controls/ttrackbar.h"

#include <QChildEvent>

#include <QPainter>

namespace controls {

// Paints a coloured, bevelled panel and, in high contrast, recolours the labels and track bars
// directly on it. Fill, focus ring and text colour all go by color(), which menuHighlight_
// switches between the set colour and the palette's highlight. Both setters change that state
// before recolouring the children; event() catches children polished later and palette changes.
TPanel::TPanel(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent covers every pixel
    installAccessibleRoles();
    followFocusRing(this);
}

void TPanel::setColor(const QColor& color)
{
    color_ = color;
    menuHighlight_ = false;
    colourTexts();
    update();
}

void TPanel::useMenuHighlightColor()
{
    menuHighlight_ = true;
    colourTexts();
    update();
}

QColor TPanel::color() const
{
    return menuHighlight_ ? palette().color(QPalette::Highlight) : color_;
}

// A child is polished once it is whole, before it is first shown; the
// highlight colour follows the palette.
bool TPanel::event(QEvent* event)
{
    if (event->type() == QEvent::ChildPolished) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            colourText(child);
    } else if (event->type() == QEvent::PaletteChange && menuHighlight_) {
        colourTexts();
    }
    return QWidget::event(event);
}

void TPanel::colourTexts()
{
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        colourText(child);
}

void TPanel::colourText(QWidget* child)
{
    if (!highContrast() || !(qobject_cast<TLabel*>(child) || qobject_cast<TTrackBar*>(child)))
        return;
    const QColor text = textColourOn(color());
    // Setting a palette sends the child a change event and a repaint, so a child that already has
    // the colour is left alone.
    if (child->palette().color(QPalette::WindowText) == text)
        return;
    // Starts from the child's own palette so that its other roles keep their colours.
    QPalette palette = child->palette();
    palette.setColor(QPalette::WindowText, text);
    child->setPalette(palette);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color());
    // The last column and row inside the panel: a width of 100 gives 99.
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    // Drawn after the light lines, so the top-right and bottom-left corner pixels, which both
    // pairs share, end up dark.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
    // Comes last, or the fill and bevel would cover it.
    paintFocusRing(painter, this, color());
}

}  // namespace controls
