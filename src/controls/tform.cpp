// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tform.h"

#include "controls/accessible_roles.h"
#include "controls/focus_ring.h"

#include <QApplication>
#include <QPainter>

namespace controls {

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    // Set on the window itself, the application's font reaches every control
    // through it, even where a desktop theme gives a kind of widget (labels,
    // boxes) a font of its own.
    setFont(QApplication::font());
    installAccessibleRoles();
    followFocusRing(this);
}

void TForm::setTabSequence(const QList<QWidget*>& stops)
{
    tabStops_.clear();
    for (QWidget* stop : stops)
        tabStops_.append(stop);
    // Keep Qt's own focus chain in the same order too, for anything that
    // walks it directly (accessibility, QWidget::nextInFocusChain).
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    if (!stops.isEmpty())
        stops.first()->setFocus(Qt::OtherFocusReason);
}

void TForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    paintFocusRing(painter, this, Qt::white);
}

// Tab presses in any child bubble up to here. Walking our own list makes the
// wrap-around explicit instead of relying on where the chain's ends lie.
bool TForm::focusNextPrevChild(bool next)
{
    QWidget* current = focusWidget();
    qsizetype at = -1;
    for (qsizetype i = 0; i < tabStops_.size(); ++i)
        if (tabStops_[i] == current)
            at = i;
    if (at < 0)
        return QWidget::focusNextPrevChild(next);

    const qsizetype count = tabStops_.size();
    for (qsizetype step = 1; step <= count; ++step) {
        QWidget* candidate = tabStops_[(at + (next ? step : count - step)) % count];
        if (candidate && candidate->isVisibleTo(this) && candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

}  // namespace controls
