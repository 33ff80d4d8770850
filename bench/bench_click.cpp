// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one spinner click, to be run under callgrind (see
// bench/click_cost.sh): for each panel of the real window, the click on its
// first coefficient's down arrow at the start scale, and on the straight
// line's also at scale 1 (the only panel that goes so low), from the press to the repainted window on the screen. With --bare the
// same is measured for the least a program can do for a click: a bare Qt
// label that shows a number and steps it down when clicked.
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
#include <QTest>

#include <valgrind/callgrind.h>

#include <cstdio>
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

int runWindow(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    application.CreateForm(Form1);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1))
        return 1;
    settle();
    for (const window::Panel& panel : panelsOf(*Form1)) {
        const window::PanelControls& c = panel.controls();
        controls::TUpDown* coefficient = c.spinners.front();
        const auto clickDown = [coefficient] { clickArrow(coefficient, controls::TUpDown::btPrev); };
        measure(qPrintable(QStringLiteral("%1, scale %2").arg(QLatin1String(panel.slug()), c.scaleBox->text())),
                clickDown);
        // Down to scale 1, where every pixel of the axes has a tick, on the
        // panel whose spinner goes that low.
        controls::TUpDown* scale = c.spinners.back();
        if (scale->min() > 1)
            continue;
        while (c.scaleBox->text() != QLatin1String("1")) {
            clickArrow(scale, controls::TUpDown::btPrev);
            settle();
        }
        measure(qPrintable(QStringLiteral("%1, scale 1").arg(QLatin1String(panel.slug()))), clickDown);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool bare = argc > 1 && std::string_view(argv[1]) == "--bare";
    return bare ? runBare(argc, argv) : runWindow(argc, argv);
}
