// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the program against a bare Qt Widgets window, and against the
// same window with one line of text (the goal's yardstick: any window with
// words pays for the font set-up), all on a private Xvfb: from launch until
// the window is on the screen with its content painted (all six plots for
// the program). Peak resident memory is read a moment later, so work that a
// program puts off until its window is up still counts. Runs rotate between
// the three; medians are reported.
//
//   bench_startup <program> <bare window> [runs]
#include "start_plots.h"
#include "x_display.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Long enough for whatever a program does once its window is up.
constexpr unsigned long kSettleMs = 500;

struct Sample {
    double milliseconds = 0;
    double peakKiB = 0;
};

struct Subject {
    const char* label;
    QString program;
    QStringList arguments;
    QString title;
    // True once the window's content is on the screen.
    std::function<bool(const XDisplay&, QPoint origin)> painted;
    std::vector<Sample> samples;
};

bool hasRed(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 0))
                return true;
    return false;
}

bool allPlotsShown(const XDisplay& x, QPoint origin)
{
    return std::all_of(startPlots().begin(), startPlots().end(), [&](const StartPlot& plot) {
        return hasRed(x.screenshot(plot.place.translated(origin)));
    });
}

bool whiteShown(const XDisplay& x, QPoint origin)
{
    const QImage centre = x.screenshot(QRect(origin + QPoint(631, 344), QSize(1, 1)));
    return !centre.isNull() && centre.pixel(0, 0) == qRgb(255, 255, 255);
}

double peakResidentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    return 0;
}

bool runOnce(const XDisplay& x, Subject& subject, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(subject.program, subject.arguments);
    const unsigned long window = x.waitForWindow(subject.title, 30000);
    if (!window)
        return false;
    const QPoint origin = x.clientOrigin(window);
    while (!subject.painted(x, origin)) {
        if (clock.elapsed() > 30000)
            return false;
        QThread::usleep(200);
    }
    const double elapsed = clock.nsecsElapsed() / 1e6;
    QThread::msleep(kSettleMs);
    subject.samples.push_back({elapsed, peakResidentKiB(process.processId())});
    x.requestClose(window);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> field(const std::vector<Sample>& samples, double Sample::*member)
{
    std::vector<double> result;
    for (const Sample& s : samples)
        result.push_back(s.*member);
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_startup <program> <bare window> [runs]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;

    XDisplay x;
    QString error;
    if (!x.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QProcessEnvironment environment = x.clientEnvironment();

    const QString bareProgram = QString::fromLocal8Bit(argv[2]);
    Subject program{"krivogram", QString::fromLocal8Bit(argv[1]), {}, QStringLiteral("Кривограм"),
                    allPlotsShown, {}};
    Subject bare{"bare window", bareProgram, {}, QStringLiteral("bare window"), whiteShown, {}};
    Subject text{"bare window with a line of text", bareProgram, {QStringLiteral("--text")},
                 QStringLiteral("bare window"), whiteShown, {}};
    Subject* subjects[] = {&program, &bare, &text};

    // One unmeasured round warms the file cache and the X server's font cache.
    for (Subject* s : subjects)
        if (!runOnce(x, *s, environment)) {
            std::fprintf(stderr, "%s did not start\n", s->label);
            return 1;
        }
    for (Subject* s : subjects)
        s->samples.clear();

    // Rotating the order spreads any drift of the machine over all three.
    for (int i = 0; i < runs; ++i)
        for (int k = 0; k < 3; ++k) {
            Subject* s = subjects[(i + k) % 3];
            if (!runOnce(x, *s, environment)) {
                std::fprintf(stderr, "run %d of %s failed\n", i, s->label);
                return 1;
            }
        }

    const double programTime = median(field(program.samples, &Sample::milliseconds));
    const double bareTime = median(field(bare.samples, &Sample::milliseconds));
    const double textTime = median(field(text.samples, &Sample::milliseconds));
    const double programPeak = median(field(program.samples, &Sample::peakKiB));
    const double barePeak = median(field(bare.samples, &Sample::peakKiB));
    const double textPeak = median(field(text.samples, &Sample::peakKiB));
    std::printf("runs each:           %d (order rotating, after one warm-up)\n", runs);
    std::printf("start-up, median:    krivogram %.1f ms, bare window %.1f ms, with a line of text %.1f ms\n",
                programTime, bareTime, textTime);
    std::printf("                     ratio to the window with text %.3f (goal: at most 1.15), to bare %.3f\n",
                programTime / textTime, programTime / bareTime);
    std::printf("peak memory, median: krivogram %.0f KiB, bare window %.0f KiB, with a line of text %.0f KiB\n",
                programPeak, barePeak, textPeak);
    std::printf("                     ratio to the window with text %.3f (goal: at most 1.15), to bare %.3f\n",
                programPeak / textPeak, programPeak / barePeak);
    return 0;
}
