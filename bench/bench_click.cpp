// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one spinner click, to be run under callgrind (see
// bench/click_cost.sh): for each panel of the real window, the click on its
// first coefficient's down arrow at the start scale, and on the straight
// line's also at scale 1 (the only panel that goes so low); then each
// panel's again at the start scale with its key-point window open (opened
// as a pupil opens it, by Ctrl+I in the panel's box, and closed after):
// from the press to the repainted windows on the screen. With --bare the same is measured for the
// least a program can do for a click: a bare Qt label that shows a number
// and steps it down when clicked.
//
// Each measured click follows one unmeasured click on the same control, so
// caches, glyphs and Qt's lazily made pieces are in place as they are for a
// pupil's clicks. Callgrind instruments from the first warm-up on (start-up
// runs uninstrumented, which keeps the run short) and dumps one profile per
// measured click, named by the line printed for it.
//
//   valgrind --tool=callgrind --instr-atstart=no bench_click [--bare]
#include "panels.h"
#include "spinner_arrows.h"
#include "unit1.h"
#include "controls/tapplication.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <vector>
#include <string_view>

namespace {

// Until the click's repaint is on the screen: the update it posted, the
// paint and the backing store's flush.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// One warm-up click, then the measured one, dumped as `name`.
template <typename Click>
void measure(const char* name, Click click)
{
    CALLGRIND_START_INSTRUMENTATION;
    click();
    settle();
    CALLGRIND_ZERO_STATS;
    click();
    settle();
    CALLGRIND_DUMP_STATS_AT(name);
    std::printf("measured %s\n", name);
    std::fflush(stdout);
}

// A number that steps down when clicked: the bare program's whole job.
class CountLabel : public QLabel {
public:
    explicit CountLabel(QWidget* parent) : QLabel(QStringLiteral("20"), parent) {}

protected:
    void mouseReleaseEvent(QMouseEvent*) override { setNum(text().toInt() - 1); }
};

int runBare(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1262, 688);
    auto* label = new CountLabel(&window);
    label->setGeometry(10, 10, 40, 20);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    settle();
    measure("bare label", [label] { QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5)); });
    return 0;
}

// Clicks the panel's scale spinner until its box shows the scale.
void stepScaleTo(const window::Panel& panel, const QString& scale)
{
    controls::TUpDown* spinner = panel.controls().spinners.back();
    const auto arrow = panel.controls().scaleBox->text().toInt() > scale.toInt() ? controls::TUpDown::btPrev
                                                                      : controls::TUpDown::btNext;
    while (panel.controls().scaleBox->text() != scale) {
        clickArrow(spinner, arrow);
        settle();
    }
}

// The panel's key-point window, opened by Ctrl+I in its first box: the
// top-level window that was not there before. Null when none came.
QWidget* openKeyPoints(const window::Panel& panel)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    // The last key-point window took the activation with it when it closed.
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1))
        return nullptr;
    controls::TEdit* box = panel.controls().coefficientBoxes.front();
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_I, Qt::ControlModifier);
    settle();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (!before.contains(widget) && widget->isVisible() && QTest::qWaitForWindowExposed(widget)) {
            settle();
            return widget;
        }
    return nullptr;
}

int runWindow(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    application.CreateForm(Form1);
    Form1->show();
    Form1->activateWindow();  // the key-point window's shortcut works in the active window
    if (!QTest::qWaitForWindowExposed(Form1) || !QTest::qWaitForWindowActive(Form1))
        return 1;
    settle();
    const auto panels = panelsOf(*Form1);
    QStringList startScales;
    for (const window::Panel& panel : panels) {
        controls::TUpDown* coefficient = panel.controls().spinners.front();
        const auto clickDown = [coefficient] { clickArrow(coefficient, controls::TUpDown::btPrev); };
        startScales << panel.controls().scaleBox->text();
        measure(qPrintable(QStringLiteral("%1, scale %2").arg(QLatin1String(panel.slug()), startScales.back())),
                clickDown);
        // Down to scale 1, where every pixel of the axes has a tick, on the
        // panel whose spinner goes that low.
        controls::TUpDown* scale = panel.controls().spinners.back();
        if (scale->min() > 1)
            continue;
        stepScaleTo(panel, QStringLiteral("1"));
        measure(qPrintable(QStringLiteral("%1, scale 1").arg(QLatin1String(panel.slug()))), clickDown);
    }
    // Then each panel again at its start scale, with its key-point window open.
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const window::Panel& panel = panels[i];
        controls::TUpDown* coefficient = panel.controls().spinners.front();
        const auto clickDown = [coefficient] { clickArrow(coefficient, controls::TUpDown::btPrev); };
        stepScaleTo(panel, startScales[qsizetype(i)]);
        QPointer<QWidget> keyPoints = openKeyPoints(panel);
        if (!keyPoints) {
            std::fprintf(stderr, "no key-point window for %s\n", panel.slug());
            return 1;
        }
        measure(qPrintable(QStringLiteral("%1, scale %2, key points open")
                               .arg(QLatin1String(panel.slug()), startScales[qsizetype(i)])),
                clickDown);
        keyPoints->close();
        settle();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool bare = argc > 1 && std::string_view(argv[1]) == "--bare";
    return bare ? runBare(argc, argv) : runWindow(argc, argv);
}
