// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Comparing two panels on the real window as a pupil does it: the values
// set with the spinners' arrows, the choice made in the dialog that Ctrl+M
// opens; and what a compared plot must show, made from fresh plots.

#include "menu_driver.h"
#include "panels.h"
#include "surface/rgb.h"
#include "window/comparison.h"
#include "window/comparison_chooser.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <optional>
#include <vector>

inline const QRgb kRed = qRgb(255, 0, 0);

// Steps each coefficient's spinner until its box shows the value.
inline void setCoefficients(const window::Panel& panel, const std::vector<int>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        controls::TEdit* box = panel.controls().coefficientBoxes[i];
        for (int guard = 0; guard < 40 && box->text().toInt() != values[i]; ++guard)
            clickArrow(panel.controls().spinners[i],
                       box->text().toInt() < values[i] ? controls::TUpDown::btNext : controls::TUpDown::btPrev);
    }
}

// The focus into the panel's first box, the window active first: a dialog
// that closed may have left it inactive.
inline bool focusPanel(const window::Panel& panel)
{
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1))
        return false;
    QWidget* box = panel.controls().coefficientBoxes[0];
    box->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([box] { return QApplication::focusWidget() == box; });
}

// Ctrl+M in the panel's box, then the arrow keys to the option of `with`
// ("нет" for none), then Enter; or Escape instead of Enter. False when a
// step fails.
inline bool compareByKeys(const window::Panel& panel, const window::Panel* with, bool escape = false)
{
    if (!focusPanel(panel))
        return false;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
    auto* dialog = waitForModal<window::ComparisonDialog>(5000);
    if (!dialog)
        return false;
    const QString start = with ? with->name() + QStringLiteral(": ") : QStringLiteral("нет");
    const QList<QRadioButton*> options = dialog->findChildren<QRadioButton*>();
    qsizetype from = -1, to = -1;
    for (qsizetype i = 0; i < options.size(); ++i) {
        from = options[i]->isChecked() ? i : from;
        to = options[i]->text().startsWith(start) ? i : to;
    }
    if (from < 0 || to < 0 || !QTest::qWaitFor([&] { return QApplication::focusWidget() == options[from]; }))
        return false;
    for (qsizetype i = from; i != to; i += to > from ? 1 : -1)
        QTest::keyClick(QApplication::focusWidget(), to > from ? Qt::Key_Down : Qt::Key_Up);
    if (!options[to]->isChecked())
        return false;
    QTest::keyClick(QApplication::focusWidget(), escape ? Qt::Key_Escape : Qt::Key_Return);
    return QTest::qWaitFor([] { return !QApplication::activeModalWidget(); });
}

// The colour `other`'s curve is drawn in on another panel's plot.
inline QRgb comparedRgb(const window::Panel& other)
{
    return plot::toQRgb(window::comparedColor(other.controls().panel->color()));
}

inline std::vector<std::string> coefficientTexts(const window::Panel& panel)
{
    std::vector<std::string> texts;
    for (const controls::TEdit* box : panel.controls().coefficientBoxes)
        texts.push_back(box->text().toStdString());
    return texts;
}

// What `own`'s plot shows compared with `other`: its fresh plot with, where
// its red curve is not, the other's fresh curve in this plot's frame, in
// the other's colour (over the axes, as a curve is).
inline QImage comparedPlot(const window::Panel& own, const window::Panel& other)
{
    QImage want = freshRedraw(own);
    const QImage theirs = freshPlot(other.family(), own.plot()->size(),
                                    own.controls().scaleBox->text().toStdString(), coefficientTexts(other));
    const QRgb colour = comparedRgb(other);
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (want.pixel(x, y) != kRed && theirs.pixel(x, y) == kRed)
                want.setPixel(x, y, colour);
    return want;
}

// How many pixels of the image have exactly this colour.
inline int pixelsOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}
