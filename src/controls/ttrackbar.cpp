// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ttrackbar.h"

#include <QKeyEvent>
#include <QApplication>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleFactory>

#include <utility>

namespace controls {

namespace {

// Some styles make a left click on the channel jump the thumb to the click;
// here it always pages towards it, and holding the button repeats the page.
class ChannelPagingStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Slider_AbsoluteSetButtons)
            return Qt::MiddleButton;
        if (hint == SH_Slider_PageSetButtons)
            return Qt::LeftButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

TTrackBar::TTrackBar(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    auto* style = new ChannelPagingStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(this);
    setStyle(style);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setSingleStep(1);
    setPageStep(2);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);  // the panel shows through
    // Every user action passes through triggerAction(), which reports it even
    // when the position cannot move; code setting the value does not.
    connect(this, &QAbstractSlider::actionTriggered, this, &TTrackBar::report);
}

void TTrackBar::report()
{
    const bool nested = std::exchange(reporting_, true);
    emit changed();
    reporting_ = nested;
    // The slider is still inside triggerAction, its value not yet caught up
    // with the position: letting go now would report the move once more.
    if (!nested && std::exchange(letGoWhenReported_, false))
        QMetaObject::invokeMethod(
            this, [this, press = presses_] { if (press == presses_) letGo(); }, Qt::QueuedConnection);
}

// The hold is watched from before the press is handled: the press itself
// may page, and the handler it runs may open a box.
void TTrackBar::mousePressEvent(QMouseEvent* event)
{
    ++presses_;
    hold_.begin(event->button());
    QSlider::mousePressEvent(event);
    if (!holding())
        hold_.end();
}

void TTrackBar::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    if (!holding())
        hold_.end();
}

// Paging while the channel is held: a grab or a popup tells the bar nothing,
// so each page first asks whether the mouse is still its own.
void TTrackBar::timerEvent(QTimerEvent* event)
{
    if (repeatAction() != SliderNoAction)
        hold_.taken();
    QSlider::timerEvent(event);
}

// Something took the mouse: the release will not come. Paging stops at once;
// the thumb or channel is let go as a release would, once that is safe.
void TTrackBar::pressTaken()
{
    setRepeatAction(SliderNoAction);
    if (reporting_)
        letGoWhenReported_ = true;
    else
        letGo();
}

void TTrackBar::letGo()
{
    const QPoint at = mapFromGlobal(QCursor::pos());
    QMouseEvent release(QEvent::MouseButtonRelease, at, mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QSlider::mouseReleaseEvent(&release);
}

// Qt pairs Up with adding and Page Up with adding; here Up and Page Up go
// towards the minimum, Down and Page Down towards the maximum.
void TTrackBar::keyPressEvent(QKeyEvent* event)
{
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: action = SliderSingleStepAdd; break;
    case Qt::Key_Left:
    case Qt::Key_Up: action = SliderSingleStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    default: QSlider::keyPressEvent(event); return;
    }
    triggerAction(action);
    event->accept();
}

}  // namespace controls
