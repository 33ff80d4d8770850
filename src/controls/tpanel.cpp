// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tpanel.h"

#include "controls/accessible_roles.h"
#include "controls/focus_ring.h"

#include <QPainter>

namespace controls {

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
    update();
}

void TPanel::useMenuHighlightColor()
{
    menuHighlight_ = true;
    update();
}

QColor TPanel::color() const
{
    return menuHighlight_ ? palette().color(QPalette::Highlight) : color_;
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color());
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
    paintFocusRing(painter, this, color());
}

}  // namespace controls
