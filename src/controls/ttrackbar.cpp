// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ttrackbar.h"

#include "controls/contrast.h"
#include "controls/focus_ring.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace controls {

namespace {

// The platform's look, with four changes. A left click on the channel
// pages towards the click (some styles jump the thumb there instead), and
// holding the button repeats the page. The channel is plain: a filled part
// would read as a selected range, which the bar does not have. The ticks are
// drawn in the text colour, where the style's faint grey would vanish on
// the lighter panels. The keyboard focus shows as a ring two pixels wide
// along the bar's edge, black or white as stands out more on its panel; the
// thumb looks the same with or without it.
class TrackBarStyle final : public QProxyStyle {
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

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_Slider || !slider) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionSlider rest = *slider;
        rest.state &= ~State_HasFocus;
        if (rest.subControls & SC_SliderGroove)
            drawChannel(subControlRect(CC_Slider, &rest, SC_SliderGroove, widget), rest.palette, painter);
        if (rest.subControls & SC_SliderTickmarks)
            drawTicks(rest, painter, widget);
        rest.subControls &= ~(SC_SliderGroove | SC_SliderTickmarks);
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
        if (slider->state & State_HasFocus)
            drawFocusFrame(slider->rect, widget, painter);
    }

private:
    static constexpr int kChannelHeight = 4;
    static constexpr int kTickGap = 3;
    static constexpr int kTickLength = 4;

    // A sunken line along the middle of the groove.
    static void drawChannel(const QRect& groove, const QPalette& palette, QPainter* painter)
    {
        QRect channel(groove.left(), groove.center().y() - kChannelHeight / 2 + 1, groove.width(), kChannelHeight);
        painter->fillRect(channel, palette.color(QPalette::Base));
        painter->fillRect(channel.left(), channel.top(), channel.width(), 1, palette.color(QPalette::Dark));
        painter->fillRect(channel.left(), channel.top(), 1, channel.height(), palette.color(QPalette::Dark));
        painter->fillRect(channel.left(), channel.bottom(), channel.width(), 1, palette.color(QPalette::Light));
        painter->fillRect(channel.right(), channel.top(), 1, channel.height(), palette.color(QPalette::Light));
    }

    // Below the thumb, one under its centre at every whole value.
    void drawTicks(const QStyleOptionSlider& slider, QPainter* painter, const QWidget* widget) const
    {
        QStyleOptionSlider at = slider;
        const int interval = std::max(1, slider.tickInterval);
        painter->save();
        painter->setPen(slider.palette.color(QPalette::WindowText));
        for (int value = slider.minimum; value <= slider.maximum; value += interval) {
            at.sliderPosition = value;
            const QRect thumb = subControlRect(CC_Slider, &at, SC_SliderHandle, widget);
            const int top = thumb.bottom() + kTickGap;
            const int bottom = std::min(top + kTickLength - 1, slider.rect.bottom() - 1);
            painter->drawLine(thumb.center().x(), top, thumb.center().x(), bottom);
        }
        painter->restore();
    }

    // A solid ring along the bar's edge, on the panel, in the colour that
    // stands out most there (see focus_ring.h).
    static void drawFocusFrame(const QRect& rect, const QWidget* widget, QPainter* painter)
    {
        drawRing(*painter, rect, blackOrWhiteOn(widget ? backdropOf(widget) : QColor(Qt::white)));
    }
};

}  // namespace

TTrackBar::TTrackBar(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    auto* style = new TrackBarStyle(QStyleFactory::create(QApplication::style()->name()));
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

// A notch of the wheel is one step, as an arrow key: away from the pupil
// like Up (towards the minimum), towards like Down. Qt would move three
// steps, the other way. Finer wheels add up to whole notches.
void TTrackBar::wheelEvent(QWheelEvent* event)
{
    int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    if (event->inverted())
        delta = -delta;
    if ((delta > 0) != (wheelTurned_ > 0))
        wheelTurned_ = 0;  // the wheel changed direction: what was left of a notch goes
    wheelTurned_ += delta;
    for (; wheelTurned_ >= kNotch; wheelTurned_ -= kNotch)
        triggerAction(SliderSingleStepSub);
    for (; wheelTurned_ <= -kNotch; wheelTurned_ += kNotch)
        triggerAction(SliderSingleStepAdd);
    event->accept();
}

}  // namespace controls
