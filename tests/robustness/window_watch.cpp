// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_watch.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

using controls::TEdit;
using controls::TTrackBar;
using controls::TUpDown;

namespace {

// A box's text for a message: control characters made visible, long texts cut.
QString quoted(const QString& text)
{
    QString shown = text.left(40);
    shown.replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")), QStringLiteral("·"));
    return QLatin1Char('"') + shown + (text.size() > 40 ? QStringLiteral("…\"") : QStringLiteral("\""));
}

}  // namespace

WindowWatch::WindowWatch(const WindowControls& controls)
    : controls_(controls)
    , redraws_(controls.panels.size(), 0)
    , spinnerAtMin_(controls.spinners.size())
    , spinnerAtMax_(controls.spinners.size())
    , trackBarAtMin_(controls.trackBars.size())
    , trackBarAtMax_(controls.trackBars.size())
{
    // Connected after the window's own handlers, so these run once the
    // panel has been redrawn.
    for (std::size_t i = 0; i < controls.spinners.size(); ++i) {
        const SpinnerSlot& slot = controls.spinners[i];
        connect(slot.spinner, &TUpDown::clicked, this, [this, i, slot] {
            spinnerAtMin_[i] = spinnerAtMin_[i] || slot.spinner->position() == slot.spinner->min();
            spinnerAtMax_[i] = spinnerAtMax_[i] || slot.spinner->position() == slot.spinner->max();
            onRedraw(slot.panel);
        });
    }
    for (std::size_t i = 0; i < controls.trackBars.size(); ++i) {
        const TrackBarSlot& slot = controls.trackBars[i];
        connect(slot.bar, &TTrackBar::changed, this, [this, i, slot] {
            trackBarAtMin_[i] = trackBarAtMin_[i] || slot.bar->position() == slot.bar->min();
            trackBarAtMax_[i] = trackBarAtMax_[i] || slot.bar->position() == slot.bar->max();
            onRedraw(slot.panel);
        });
    }
    // An error box waits in a loop of its own; this answers it from there.
    connect(&errorBoxWatcher_, &QTimer::timeout, this, &WindowWatch::answerErrorBox);
    errorBoxWatcher_.start(10);
}

void WindowWatch::answerErrorBox()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (errorBox_.isEmpty())
        errorBox_ = box ? box->text() : QStringLiteral("a modal %1").arg(modal->metaObject()->className());
    if (box && box->button(QMessageBox::Ok))
        box->button(QMessageBox::Ok)->click();  // OK carries on
    else
        modal->close();
}

void WindowWatch::onRedraw(int panel)
{
    ++redraws_[panel];
    if (!problemDuringAction_.isEmpty())
        return;
    const window::Panel& p = *controls_.panels[std::size_t(panel)];
    if (const QString problem = valueBoxProblem(); !problem.isEmpty())
        problemDuringAction_ = QStringLiteral("during a redraw of the %1 panel: %2").arg(QLatin1String(p.slug()), problem);
    else if (p.plot()->bitmap() != freshRedraw(p))
        problemDuringAction_ = QStringLiteral("right after a redraw the %1 plot differs from a fresh redraw").arg(QLatin1String(p.slug()));
}

void WindowWatch::beforeAction()
{
    std::fill(redraws_.begin(), redraws_.end(), 0);
    problemDuringAction_.clear();
    plotsBefore_.clear();
    for (const window::Panel* p : controls_.panels)
        plotsBefore_.push_back(p->plot()->bitmap());
    textsBefore_.clear();
    for (const TEdit* box : controls_.boxes)
        textsBefore_.push_back(box->text());
}

// Every value box holds a plain decimal integer within its spinner's range.
QString WindowWatch::valueBoxProblem() const
{
    static const QRegularExpression plainInteger(QStringLiteral("^-?(0|[1-9][0-9]*)$"));
    for (const SpinnerSlot& slot : controls_.spinners) {
        const QString text = slot.box->text();
        if (!plainInteger.match(text).hasMatch())
            return QStringLiteral("%1 shows %2").arg(slot.box->objectName(), quoted(text));
        const int value = text.toInt();
        if (value < slot.spinner->min() || value > slot.spinner->max())
            return QStringLiteral("%1 shows %2, outside %3..%4")
                .arg(slot.box->objectName(), text)
                .arg(slot.spinner->min())
                .arg(slot.spinner->max());
    }
    return {};
}

QString WindowWatch::modelProblem(const ExpectedWindow& expected) const
{
    for (std::size_t i = 0; i < controls_.spinners.size(); ++i) {
        const TEdit* box = controls_.spinners[i].box;
        if (box->text() != QString::number(expected.values[i]))
            return QStringLiteral("%1 shows %2, expected %3").arg(box->objectName(), quoted(box->text())).arg(expected.values[i]);
    }
    for (std::size_t i = 0; i < controls_.trackBars.size(); ++i) {
        const TTrackBar* bar = controls_.trackBars[i].bar;
        if (bar->position() != expected.trackPositions[i])
            return QStringLiteral("%1 stands at %2, expected %3").arg(bar->objectName()).arg(bar->position()).arg(expected.trackPositions[i]);
    }
    for (std::size_t p = 0; p < redraws_.size(); ++p)
        if (expected.redraws[p] >= 0 && redraws_[p] != expected.redraws[p])
            return QStringLiteral("the %1 panel was redrawn %2 times, expected %3")
                .arg(QLatin1String(controls_.panels[p]->slug())).arg(redraws_[p]).arg(expected.redraws[p]);
    if (expected.focus && QApplication::focusWidget() != expected.focus)
        return QStringLiteral("the focus is on %1, expected %2")
            .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("nothing"),
                 expected.focus->objectName());
    return {};
}

// Only the box the action worked in may change, and text put into an
// editable box must be found there.
QString WindowWatch::textBoxProblem(const ExpectedWindow& expected) const
{
    for (int i = controls_.valueBoxCount; i < int(controls_.boxes.size()); ++i) {
        const QString text = controls_.boxes[i]->text();
        if (i != expected.changeableTextBox && text != textsBefore_[i])
            return QStringLiteral("%1 changed from %2 to %3")
                .arg(controls_.boxes[i]->objectName(), quoted(textsBefore_[i]), quoted(text));
        if (i == expected.changeableTextBox && !text.contains(expected.mustContain))
            return QStringLiteral("%1 does not hold the text put into it; it shows %2")
                .arg(controls_.boxes[i]->objectName(), quoted(text));
    }
    return {};
}

QString WindowWatch::plotProblem(bool allAgainstRedraws) const
{
    for (std::size_t p = 0; p < controls_.panels.size(); ++p) {
        const window::Panel& panel = *controls_.panels[p];
        if (allAgainstRedraws || redraws_[p] != 0) {
            if (panel.plot()->bitmap() != freshRedraw(panel))
                return QStringLiteral("the %1 plot differs from a fresh redraw of its values").arg(QLatin1String(panel.slug()));
        } else if (panel.plot()->bitmap() != plotsBefore_[p]) {
            return QStringLiteral("the %1 plot changed without a redraw").arg(QLatin1String(panel.slug()));
        }
    }
    return {};
}

QString WindowWatch::afterAction(const ExpectedWindow& expected, bool allPlotsAgainstRedraws)
{
    if (!errorBox_.isEmpty())
        return QStringLiteral("an error box appeared: %1").arg(errorBox_);
    if (QWidget* modal = QApplication::activeModalWidget())
        return QStringLiteral("a modal %1 is open").arg(modal->metaObject()->className());
    if (!problemDuringAction_.isEmpty())
        return problemDuringAction_;
    // In this order: a plot can only be redrawn from boxes that hold numbers.
    if (QString problem = valueBoxProblem(); !problem.isEmpty())
        return problem;
    if (QString problem = modelProblem(expected); !problem.isEmpty())
        return problem;
    if (QString problem = textBoxProblem(expected); !problem.isEmpty())
        return problem;
    return plotProblem(allPlotsAgainstRedraws);
}

QString WindowWatch::stalePlots() const
{
    return plotProblem(true);
}

QStringList WindowWatch::controlsShortOfAnEnd() const
{
    QStringList shortOf;
    for (std::size_t i = 0; i < controls_.spinners.size(); ++i)
        if (!spinnerAtMin_[i] || !spinnerAtMax_[i])
            shortOf << controls_.spinners[i].spinner->objectName() + (spinnerAtMin_[i] ? " max" : " min");
    for (std::size_t i = 0; i < controls_.trackBars.size(); ++i)
        if (!trackBarAtMin_[i] || !trackBarAtMax_[i])
            shortOf << controls_.trackBars[i].bar->objectName() + (trackBarAtMin_[i] ? " max" : " min");
    return shortOf;
}
