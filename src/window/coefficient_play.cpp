// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/coefficient_play.h"

#include "controls/tpanel.h"
#include "controls/tupdown.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include <stdexcept>

namespace window {

namespace {

// Returned by reference, so what setPlayTimerMaker() stores is what playValue() reads; an empty
// function means QtRepeatTimer.
std::function<std::unique_ptr<controls::RepeatTimer>()>& timerMaker()
{
    static std::function<std::unique_ptr<controls::RepeatTimer>()> make;
    return make;
}

}  // namespace

CoefficientPlay::CoefficientPlay(Panel& panel, controls::TUpDown& spinner,
                                 std::unique_ptr<controls::RepeatTimer> timer)
    : QObject(&panel), panel_(panel), spinner_(spinner), timer_(std::move(timer))
{
    const int start = spinner.currentValue();
    // With a range of 0 to 10, starting at 3 gives 10, 0, 3, and starting at 10 gives 0, 10. An
    // empty range leaves no ends, so the first beat stops the play.
    if (spinner.min() < spinner.max())
        ends_ = start < spinner.max() ? std::vector{spinner.max(), spinner.min(), start}
                                      : std::vector{spinner.min(), spinner.max()};
    qApp->installEventFilter(this);
    timer_->start(kStepMs, [this] { step(); });
}

CoefficientPlay::~CoefficientPlay()
{
    // Also reached without stop(), when the panel deletes its children; qApp is null once the
    // application is gone.
    if (qApp)
        qApp->removeEventFilter(this);
}

// Leaves ends_ alone, so a resumed play keeps its direction and waits a full beat before its next
// step.
void CoefficientPlay::togglePause()
{
    paused_ = !paused_;
    if (paused_)
        timer_->stop();
    else
        timer_->start(kStepMs, [this] { step(); });
}

void CoefficientPlay::stop()
{
    if (stopped_)
        return;
    stopped_ = true;
    timer_->stop();
    qApp->removeEventFilter(this);
    if (panel_.state.play == this)
        panel_.state.play = nullptr;
    // Not a plain delete: stop() is called from inside step() and eventFilter(), which still run
    // on this object.
    deleteLater();
}

void CoefficientPlay::step()
{
    const int value = spinner_.currentValue();
    // Drops the ends already reached: at 10, the list 10, 0, 3 becomes 0, 3 and the play turns
    // downwards.
    while (!ends_.empty() && ends_.front() == value)
        ends_.erase(ends_.begin());
    if (ends_.empty()) {
        stop();
        return;
    }
    // The click can set off code that stops or deletes this play, so no member may be read after
    // it before this check.
    const QPointer<CoefficientPlay> alive(this);
    spinner_.click(ends_.front() > value ? controls::TUpDown::btNext : controls::TUpDown::btPrev);
    if (!alive || stopped_)
        return;
    if (ends_.size() == 1 && spinner_.currentValue() == ends_.front())
        stop();  // back where it started: done, without a last idle beat
    else
        timer_->start(kStepMs, [this] { step(); });
}

bool CoefficientPlay::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Qt sends a key press to the native window object as well as to the widget; taking widgets
    // only keeps one Space from toggling twice.
    if (!widget || stopped_)
        return false;
    QWidget* mainWindow = panel_.controls().panel->window();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (widget->window() != mainWindow || key->modifiers() != Qt::NoModifier)
            return false;
        if (key->key() == Qt::Key_Space) {
            // A held Space toggles once; its repeats are still swallowed, so the focused control
            // never gets them.
            if (!key->isAutoRepeat())
                togglePause();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            stop();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (panel_.holds(widget))
            stop();  // and the click does what it does
        return false;
    case QEvent::Close:
        if (widget == mainWindow)
            stop();
        return false;
    default:
        return false;
    }
}

CoefficientPlay& playValue(Panel& panel, std::size_t spinner)
{
    // at() throws for a bad index before the running play is touched.
    controls::TUpDown* chosen = panel.controls().spinners.at(spinner);
    if (panel.state.play)
        panel.state.play->stop();
    auto timer = timerMaker() ? timerMaker()() : std::make_unique<controls::QtRepeatTimer>();
    auto* play = new CoefficientPlay(panel, *chosen, std::move(timer));
    panel.state.play = play;
    return *play;
}

void setPlayTimerMaker(std::function<std::unique_ptr<controls::RepeatTimer>()> make)
{
    timerMaker() = std::move(make);
}

}  // namespace window
