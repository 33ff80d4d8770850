// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tupdown.h"

#include "controls/accessible_updown.h"
#include "controls/tvaluebox.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>
#include <limits>

namespace controls {

namespace {

constexpr int kFirstRepeatMs = 300;
constexpr int kRepeatSpeedUpMs = 25;
constexpr int kFastestRepeatMs = 100;

int to16Bit(int value)
{
    return std::clamp<int>(value, std::numeric_limits<qint16>::min(),
                           std::numeric_limits<qint16>::max());
}

}  // namespace

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent)
    , timer_(std::make_unique<QtRepeatTimer>())
{
    setFocusPolicy(Qt::NoFocus);
    // A move with no button down is how a hold whose release went to another
    // window shows itself once the pointer is back (see MouseHold).
    setMouseTracking(true);
    AccessibleUpDown::install();
}

TUpDown::~TUpDown() = default;

void TUpDown::setMin(int min)
{
    min_ = to16Bit(min);
    max_ = std::max(max_, min_);
    setPosition(position_);
}

void TUpDown::setMax(int max)
{
    max_ = to16Bit(max);
    min_ = std::min(min_, max_);
    setPosition(position_);
}

void TUpDown::setPosition(int position)
{
    position_ = std::clamp(to16Bit(position), min_, max_);
    writeToBox();
}

void TUpDown::setAssociate(TEdit* box)
{
    if (box_)
        box_->removeEventFilter(this);
    if (auto* valueBox = qobject_cast<TValueBox*>(box_.data()); valueBox && valueBox->spinner() == this)
        valueBox->setSpinner(nullptr);
    box_ = box;
    if (!box_)
        return;
    if (auto* valueBox = qobject_cast<TValueBox*>(box_.data()))
        valueBox->setSpinner(this);
    box_->installEventFilter(this);
    writeToBox();
    placeAgainstBox();
}

void TUpDown::setRepeatTimer(std::unique_ptr<RepeatTimer> timer)
{
    timer_ = std::move(timer);
}

std::optional<long long> TUpDown::readBoxNumber(const QString& text)
{
    QString digits = text.trimmed();
    digits.remove(QLatin1Char(','));
    const QString group = QLocale().groupSeparator();
    if (!group.isEmpty())
        digits.remove(group);
    if (digits.isEmpty())
        return std::nullopt;
    // Saturates instead of overflowing: any huge number clamps to the maximum.
    constexpr long long kSaturated = 1'000'000'000'000LL;
    long long number = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        number = std::min(kSaturated, number * 10 + (c.unicode() - '0'));
    }
    return number;
}

int TUpDown::currentValue() const
{
    if (box_) {
        if (const auto number = readBoxNumber(box_->text()))
            return int(std::clamp<long long>(*number, min_, max_));
    }
    return position_;
}

void TUpDown::click(Button button)
{
    position_ = currentValue();
    settle(button == btNext ? std::min(position_ + 1, max_) : std::max(position_ - 1, min_), button);
}

void TUpDown::moveTo(int value)
{
    position_ = currentValue();
    const int target = std::clamp(value, min_, max_);
    if (target != position_)
        settle(target, target > position_ ? btNext : btPrev);
}

// The end of every step, whatever asked for it: the new value goes into the
// box and to a screen reader, then the click event lets the panel redraw.
void TUpDown::settle(int value, Button button)
{
    const int before = position_;
    position_ = value;
    if (position_ != before) {
        writeToBox();
        // Qt makes an object's accessibility interface as soon as an event
        // names it; without an assistive client there is nobody to tell.
        // The box too: with the focus, it is the spin button a screen
        // reader speaks the new value of.
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent change(this, position_);
            QAccessible::updateAccessibility(&change);
            if (qobject_cast<TValueBox*>(box_.data())) {
                QAccessibleValueChangeEvent boxChange(box_.data(), position_);
                QAccessible::updateAccessibility(&boxChange);
            }
        }
        emit stepped();
    }
    emit clicked(button);
}

// "+" and "-" in the box, as the keyboard's way to the arrows: one step per
// press and per auto-repeat of a held key. Unlike a click, a key at the end
// of the range does nothing, so a held key stops redrawing there. Keys with
// Ctrl, Alt or Meta are left to shortcuts.
bool TUpDown::stepFromKey(const QKeyEvent& key)
{
    if (!box_ || !box_->isReadOnly())
        return false;
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key.text();
    std::optional<Button> button;
    if (key.key() == Qt::Key_Plus || key.key() == Qt::Key_Equal || text == QLatin1String("+") || text == QLatin1String("="))
        button = btNext;
    else if (key.key() == Qt::Key_Minus || text == QLatin1String("-") || text == QStringLiteral("\u2212"))
        button = btPrev;
    if (!button)
        return false;
    const int from = currentValue();
    if (*button == btNext ? from < max_ : from > min_)
        click(*button);
    return true;
}

void TUpDown::writeToBox()
{
    if (box_)
        box_->setText(QString::number(position_));
}

void TUpDown::placeAgainstBox()
{
    const QRect box = box_->geometry();
    setGeometry(box.x() + box.width(), box.y(), width(), box.height());
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    // The type is checked first: while the box is being destroyed, events
    // still arrive here, and reading box_ then would cast a half-destroyed
    // widget to TEdit.
    const bool placeChanged = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (placeChanged && watched == box_)
        placeAgainstBox();
    if (event->type() == QEvent::KeyPress && watched == box_ && stepFromKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

QRect TUpDown::buttonRect(Button button) const
{
    const int half = height() / 2;
    return button == btNext ? QRect(0, 0, width(), half)
                            : QRect(0, half, width(), height() - half);
}

std::optional<TUpDown::Button> TUpDown::buttonAt(const QPoint& pos) const
{
    for (Button button : {btNext, btPrev})
        if (buttonRect(button).contains(pos))
            return button;
    return std::nullopt;
}

void TUpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || held_)
        return;
    held_ = buttonAt(event->position().toPoint());
    if (!held_)
        return;
    overHeld_ = true;
    hold_.begin(Qt::LeftButton);
    nextInterval_ = kFirstRepeatMs;
    timer_->start(nextInterval_, [this] { repeat(); });
    update();
}

// The repeat pace runs on from the press whether or not the pointer is over
// the button; only the steps wait for it to be there. A grab or a popup
// tells the spinner nothing, so each repeat first asks whether the mouse is
// still its own.
void TUpDown::repeat()
{
    if (!held_ || hold_.taken())
        return;
    nextInterval_ = std::max(kFastestRepeatMs, nextInterval_ - kRepeatSpeedUpMs);
    timer_->start(nextInterval_, [this] { repeat(); });
    if (overHeld_)
        click(*held_);
}

void TUpDown::mouseMoveEvent(QMouseEvent* event)
{
    if (!held_)
        return;
    const bool over = buttonAt(event->position().toPoint()) == held_;
    if (over != overHeld_) {
        overHeld_ = over;
        update();
    }
}

void TUpDown::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !held_)
        return;
    const Button button = *held_;
    endHold();
    if (buttonAt(event->position().toPoint()) == button)
        click(button);
}

void TUpDown::endHold()
{
    held_.reset();
    hold_.end();
    timer_->stop();
    update();
}

void TUpDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (Button button : {btNext, btPrev}) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = buttonRect(button);
        option.state |= (held_ == button && overHeld_) ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
        option.rect.adjust(2, 1, -2, -1);
        style()->drawPrimitive(button == btNext ? QStyle::PE_IndicatorArrowUp
                                                : QStyle::PE_IndicatorArrowDown,
                               &option, &painter, this);
    }
}

}  // namespace controls
