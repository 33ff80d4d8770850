// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "use_driver.h"
#include "window_controls.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <vector>

// Watches the window while a stream runs: checks each panel the moment one of
// its controls has redrawn it, answers any error box (and remembers it), and
// after each action compares the window with what the driver expects.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(const WindowControls& controls);

    void beforeAction();
    // What is wrong after the action, or an empty string. The panels the
    // action redrew are compared with fresh redraws of their values; the
    // others must not have changed at all, unless every plot is to be
    // compared with a fresh redraw.
    QString afterAction(const ExpectedWindow& expected, bool allPlotsAgainstRedraws);

    QString stalePlots() const;
    // The spinners and track bars that never stood at one of their ends.
    QStringList controlsShortOfAnEnd() const;

private:
    void onRedraw(int panel);
    void answerErrorBox();
    QString valueBoxProblem() const;
    QString modelProblem(const ExpectedWindow& expected) const;
    QString textBoxProblem(const ExpectedWindow& expected) const;
    QString plotProblem(bool allAgainstRedraws) const;

    const WindowControls& controls_;
    QTimer errorBoxWatcher_;
    QString errorBox_;
    QString problemDuringAction_;
    std::vector<int> redraws_;
    std::vector<QImage> plotsBefore_;
    std::vector<QString> textsBefore_;
    std::vector<bool> spinnerAtMin_, spinnerAtMax_, trackBarAtMin_, trackBarAtMax_;
};
