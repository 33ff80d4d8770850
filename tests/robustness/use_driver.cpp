// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "use_driver.h"

#include "manual_time.h"
#include "spinner_arrows.h"
#include "track_bar_geometry.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>

using controls::TEdit;
using controls::TTrackBar;
using controls::TUpDown;

namespace {

constexpr int kFirstRepeatMs = 300;
constexpr int kRepeatSpeedUpMs = 25;
constexpr int kFastestRepeatMs = 100;
// A name box longer than this is emptied by the next paste into it (select
// all first), so the texts stay long without growing without bound.
constexpr int kLongestKeptText = 12000;
// QAbstractSlider repeats a held channel click after 500 ms of real time.
constexpr int kChannelRepeatThresholdMs = 500;

QPoint arrowPoint(const TUpDown* spinner, int direction)
{
    return arrowPoint(spinner, direction > 0 ? TUpDown::btNext : TUpDown::btPrev);
}

QPoint centre(const QWidget* widget)
{
    return {widget->width() / 2, widget->height() / 2};
}

}  // namespace

// A track bar's answer to a key: Right and Down add 1, Left and Up subtract 1,
// Page Down adds 2, Page Up subtracts 2, Home and End go to the ends.
std::optional<int> keyedPosition(Qt::Key key, int position, int min, int max)
{
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down: return std::min(position + 1, max);
    case Qt::Key_Left:
    case Qt::Key_Up: return std::max(position - 1, min);
    case Qt::Key_PageDown: return std::min(position + 2, max);
    case Qt::Key_PageUp: return std::max(position - 2, min);
    case Qt::Key_Home: return min;
    case Qt::Key_End: return max;
    default: return std::nullopt;
    }
}

int holdSteps(const std::vector<int>& phasesMs, bool releaseOver)
{
    int steps = 0, interval = kFirstRepeatMs, due = kFirstRepeatMs, end = 0;
    for (std::size_t i = 0; i < phasesMs.size(); ++i) {
        end += phasesMs[i];
        for (; due <= end; due += interval) {
            if (i % 2 == 0)
                ++steps;
            interval = std::max(kFastestRepeatMs, interval - kRepeatSpeedUpMs);
        }
    }
    return steps + (releaseOver ? 1 : 0);
}

UseDriver::UseDriver(QWidget& window, const WindowControls& controls, std::vector<ManualTime*> clocks)
    : controls_(controls)
    , input_(&window)
    , clocks_(std::move(clocks))
{
    for (const SpinnerSlot& slot : controls_.spinners)
        expected_.values.push_back(slot.box->text().toInt());
    for (const TrackBarSlot& slot : controls_.trackBars)
        expected_.trackPositions.push_back(slot.bar->position());
    expected_.redraws.assign(controls_.panels.size(), 0);
    expected_.focus = QApplication::focusWidget();
}

void UseDriver::perform(const UseAction& a)
{
    std::fill(expected_.redraws.begin(), expected_.redraws.end(), 0);
    expected_.focus = QApplication::focusWidget();
    expected_.changeableTextBox = -1;
    expected_.mustContain.clear();

    using Kind = UseAction::Kind;
    switch (a.kind) {
    case Kind::ArrowClick: arrowClick(a); break;
    case Kind::ArrowDoubleClick: arrowDoubleClick(a); break;
    case Kind::ArrowSlipOff: arrowSlipOff(a); break;
    case Kind::ArrowHold: arrowHold(a); break;
    case Kind::TrackKey: trackKey(a); break;
    case Kind::TrackPage: trackPage(a); break;
    case Kind::TrackDrag: trackDrag(a); break;
    case Kind::TabKey: tabKey(a); break;
    case Kind::FocusClick: focusClick(a.target); break;
    case Kind::TypeText: typeText(a); break;
    case Kind::EditKey: editKey(a); break;
    case Kind::Paste: paste(a); break;
    case Kind::InputMethodText: inputMethodText(a); break;
    case Kind::Wheel: wheel(a); break;
    case Kind::ContextMenu: contextMenu(a); break;
    }
}

// Each step starts from the value the box shows and stops at the ends; the
// click event, and so the redraw, comes for every step, even at an end.
void UseDriver::stepSpinner(int spinner, int direction, int steps)
{
    const SpinnerSlot& slot = controls_.spinners[spinner];
    int& value = expected_.values[spinner];
    value = std::clamp(value + direction * steps, slot.spinner->min(), slot.spinner->max());
    expected_.redraws[slot.panel] += steps;
}

void UseDriver::arrowClick(const UseAction& a)
{
    TUpDown* spinner = controls_.spinners[a.target].spinner;
    input_.click(spinner, arrowPoint(spinner, a.direction));
    stepSpinner(a.target, a.direction, 1);
}

void UseDriver::arrowDoubleClick(const UseAction& a)
{
    TUpDown* spinner = controls_.spinners[a.target].spinner;
    input_.doubleClick(spinner, arrowPoint(spinner, a.direction));
    stepSpinner(a.target, a.direction, 2);
}

void UseDriver::arrowSlipOff(const UseAction& a)
{
    TUpDown* spinner = controls_.spinners[a.target].spinner;
    const QPoint on = arrowPoint(spinner, a.direction);
    QPoint off = arrowPoint(spinner, -a.direction);
    QWidget* offWidget = spinner;
    if (a.slipTo == UseAction::BesideSpinner) {
        off = QPoint(spinner->width() + 8, on.y());
    } else if (a.slipTo == UseAction::OtherSpinner) {
        offWidget = controls_.spinners[(a.target + 1) % controls_.spinners.size()].spinner;
        off = arrowPoint(static_cast<TUpDown*>(offWidget), a.direction);
    }
    input_.press(spinner, on);
    input_.move(offWidget, off);
    input_.release(offWidget, off);
}

void UseDriver::arrowHold(const UseAction& a)
{
    TUpDown* spinner = controls_.spinners[a.target].spinner;
    ManualTime& clock = *clocks_[a.target];
    const QPoint on = arrowPoint(spinner, a.direction);
    const QPoint off(spinner->width() + 8, on.y());
    const int pressedAt = clock.now();
    int elapsed = 0;
    input_.press(spinner, on);
    for (std::size_t i = 0; i < a.holdPhasesMs.size(); ++i) {
        if (i > 0)
            input_.move(spinner, i % 2 == 0 ? on : off);
        elapsed += a.holdPhasesMs[i];
        clock.advanceTo(pressedAt + elapsed);
    }
    if (a.releaseOver) {
        input_.release(spinner, on);
    } else {
        input_.move(spinner, off);
        input_.release(spinner, off);
    }
    stepSpinner(a.target, a.direction, holdSteps(a.holdPhasesMs, a.releaseOver));
}

// Every movement the pupil makes writes the position into the scale box and
// redraws, even where the position stayed.
void UseDriver::setTrackPosition(int trackBar, int position, int redraws)
{
    const TrackBarSlot& slot = controls_.trackBars[trackBar];
    expected_.trackPositions[trackBar] = position;
    expected_.redraws[slot.panel] += redraws;
    if (redraws > 0)
        expected_.values[controls_.boxIndex(slot.scaleBox)] = position;
    expected_.focus = slot.bar;
}

// A click on the thumb gives the track bar the focus and moves nothing.
void UseDriver::focusTrackBar(int trackBar)
{
    TTrackBar* bar = controls_.trackBars[trackBar].bar;
    if (QApplication::focusWidget() != bar)
        input_.click(bar, TrackBarGeometry(*bar).handle.center());
    expected_.focus = bar;
}

void UseDriver::trackKey(const UseAction& a)
{
    focusTrackBar(a.target);
    keyOnFocus(a.key, a.modifiers, {});
}

void UseDriver::trackPage(const UseAction& a)
{
    TTrackBar* bar = controls_.trackBars[a.target].bar;
    const TrackBarGeometry g(*bar);
    const int y = g.groove.center().y();
    // The middle of the free channel on that side; with none left there, the
    // far end of the channel, which the thumb then covers.
    int x = a.direction < 0 ? (g.groove.left() + g.handle.left() - 1) / 2
                            : (g.handle.right() + 1 + g.groove.right()) / 2;
    if (a.direction < 0 ? g.handle.left() - g.groove.left() < 2 : g.groove.right() - g.handle.right() < 2)
        x = a.direction < 0 ? g.groove.left() : g.groove.right();
    const QPoint at(x, y);
    const int before = expected_.trackPositions[a.target];

    QElapsedTimer held;
    held.start();
    input_.press(bar, at);
    const bool outlastedRepeat = held.elapsed() >= kChannelRepeatThresholdMs - 100;
    input_.release(bar, at);
    expected_.focus = bar;
    if (g.handle.contains(at) || !g.groove.contains(at))
        return;  // a thumb click, or none on the channel: nothing moves

    // QSlider pages towards where the thumb's left edge would be under a
    // thumb centred on the click.
    const int pressed = g.positionForHandleLeft(*bar, x - (g.handle.center().x() - g.handle.left()));
    if (pressed == before)
        return;
    const int page = pressed > before ? 2 : -2;
    if (outlastedRepeat) {
        // A machine too slow to release within Qt's repeat delay pages more
        // than once; take the track bar's word for how far, in the right way.
        const int now = bar->position();
        setTrackPosition(a.target, (now - before) * page >= 0 ? now : before, 0);
        expected_.redraws[controls_.trackBars[a.target].panel] = -1;
        return;
    }
    setTrackPosition(a.target, std::clamp(before + page, bar->min(), bar->max()), 1);
}

void UseDriver::trackDrag(const UseAction& a)
{
    TTrackBar* bar = controls_.trackBars[a.target].bar;
    const TrackBarGeometry g(*bar);
    const QPoint from = g.handle.center();
    // Kept inside the window: far enough still to pass either end.
    const QWidget* window = bar->window();
    const int pointerX = bar->mapTo(window, from).x();
    const int distance = std::clamp(a.dragPixels, -pointerX, window->width() - 1 - pointerX);

    int position = expected_.trackPositions[a.target];
    const int before = position;
    int redraws = 0;
    input_.press(bar, from);
    for (int i = 1; i <= a.dragMoves; ++i) {
        const int dx = distance * i / a.dragMoves;
        input_.move(bar, from + QPoint(dx, 0));
        const int next = g.positionForHandleLeft(*bar, g.handle.left() + dx);
        if (next != position)
            ++redraws;
        position = next;
    }
    input_.release(bar, from + QPoint(distance, 0));
    if (position != before)
        setTrackPosition(a.target, position, redraws);
    expected_.focus = bar;
}

void UseDriver::keyOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    input_.key(key, modifiers, text);
    const int bar = controls_.trackBarIndex(focus);
    if (bar >= 0) {
        const TTrackBar* trackBar = controls_.trackBars[bar].bar;
        if (const auto moved = keyedPosition(key, expected_.trackPositions[bar], trackBar->min(), trackBar->max()))
            setTrackPosition(bar, *moved, 1);
        return;
    }
    const int box = controls_.boxIndex(focus);
    if (box >= 0 && !controls_.isValueBox(box))
        expected_.changeableTextBox = box;
}

// Whatever reaches an editable box lands in it; a value box takes nothing.
void UseDriver::expectTextInFocus(const QString& text)
{
    const int box = controls_.boxIndex(QApplication::focusWidget());
    if (box < 0 || controls_.isValueBox(box))
        return;
    expected_.changeableTextBox = box;
    expected_.mustContain = text;
}

void UseDriver::tabKey(const UseAction& a)
{
    const int at = controls_.tabStops.indexOf(QApplication::focusWidget());
    if (a.direction > 0)
        input_.key(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    else
        input_.key(Qt::Key_Backtab, Qt::ShiftModifier);
    const int count = int(controls_.tabStops.size());
    expected_.focus = at < 0 ? nullptr : controls_.tabStops[(at + a.direction + count) % count];
}

void UseDriver::focusClick(int box)
{
    TEdit* edit = controls_.boxes[box];
    input_.click(edit, centre(edit));
    expected_.focus = edit;
}

void UseDriver::typeText(const UseAction& a)
{
    const int bar = controls_.trackBarIndex(QApplication::focusWidget());
    input_.type(a.text);
    if (bar >= 0)
        expected_.focus = controls_.trackBars[bar].bar;  // letters move no track bar
    expectTextInFocus(a.text);
}

void UseDriver::editKey(const UseAction& a)
{
    keyOnFocus(a.key, a.modifiers, a.text);
}

void UseDriver::paste(const UseAction& a)
{
    focusClick(a.target);
    if (!controls_.isValueBox(a.target) && controls_.boxes[a.target]->text().size() > kLongestKeptText)
        input_.key(Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    QGuiApplication::clipboard()->setText(a.text);
    if (a.pasteByShiftInsert)
        input_.key(Qt::Key_Insert, Qt::ShiftModifier);
    else
        input_.key(Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    expectTextInFocus(a.text);
}

// The way a platform input method delivers text: a composition shown in
// place first, then the committed text, to a focus widget that accepts it.
void UseDriver::inputMethodText(const UseAction& a)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(focus, &query);
    if (!query.value(Qt::ImEnabled).toBool())
        return;
    QInputMethodEvent composing(a.text.left(3), {});
    QApplication::sendEvent(focus, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(a.text);
    QApplication::sendEvent(focus, &commit);
    QApplication::processEvents();
    expectTextInFocus(a.text);
}

// Only a track bar takes the wheel, a notch a step as an arrow key: up
// towards the minimum, down towards the maximum, whatever the modifiers.
// Every notch writes the position into the scale box and redraws, also at
// an end of the range.
void UseDriver::wheel(const UseAction& a)
{
    QWidget* over = a.wheelOver == UseAction::OverTrackBar  ? controls_.trackBars[a.target].bar
                    : a.wheelOver == UseAction::OverSpinner ? static_cast<QWidget*>(controls_.spinners[a.target].spinner)
                                                            : controls_.boxes[a.target];
    const int bar = controls_.trackBarIndex(over);
    const int before = bar >= 0 ? expected_.trackPositions[bar] : 0;
    // Towards the maximum is towards the pupil: the wheel turned down.
    input_.wheel(over, centre(over), -a.direction * a.notches, a.modifiers);
    if (bar < 0)
        return;
    const TrackBarSlot& slot = controls_.trackBars[bar];
    const int position = std::clamp(before + a.direction * a.notches, slot.bar->min(), slot.bar->max());
    expected_.trackPositions[bar] = position;
    expected_.values[controls_.boxIndex(slot.scaleBox)] = position;
    expected_.redraws[slot.panel] += a.notches;
}

// The menu waits in an event loop of its own; the item is clicked from
// there, and a disabled one leaves the menu open until Escape.
void UseDriver::contextMenu(const UseAction& a)
{
    TEdit* box = controls_.boxes[a.target];
    QTimer picker;
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        picker.stop();
        QList<QAction*> items;
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && item->isVisible() && !item->menu())
                items << item;
        if (!items.isEmpty())
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(items[a.menuItem % items.size()]).center());
        if (menu->isVisible())
            QTest::keyClick(menu, Qt::Key_Escape);
    });
    picker.start(0);
    input_.rightClick(box, centre(box));
    // The offscreen platform lets the menu take the activation with it when
    // it closes; a desktop gives it back to the window, and so does this.
    QWidget* window = box->window();
    QApplication::processEvents();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        // Should it stay inactive, the focus check after the action says so.
        (void)QTest::qWaitForWindowActive(window);
    }
    expected_.focus = box;
    if (!controls_.isValueBox(a.target))
        expected_.changeableTextBox = a.target;
}
