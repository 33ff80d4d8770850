// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the program against a bare Qt Widgets window, and against the
// same window with one line of text (the goal's yardstick: any window with
// words pays for the font set-up), all on a private Xvfb: from launch until
// the window is on the screen with its content painted (all six plots for
// the program). At that moment the CPU time the process has used is read
// (the sum over its threads, in nanoseconds from the scheduler): unlike the
// elapsed time it does not follow how busy the machine is. Peak resident
// memory is read a moment later, so work that a program puts off until its
// window is up still counts. Runs rotate between the three; medians are
// reported.
//
//   bench_startup <program> <bare window> [runs]
#include "start_plots.h"
#include "x_display.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Long enough for whatever a program does once its window is up.
constexpr unsigned long kSettleMs = 500;

struct Sample {
    double milliseconds = 0;
    double cpuMilliseconds = 0;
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

// The CPU time of every thread the process has, from /proc/<pid>/task/*/schedstat.
double cpuMilliseconds(qint64 pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    double nanoseconds = 0;
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        if (schedstat.open(QIODevice::ReadOnly))
            nanoseconds += schedstat.readAll().split(' ').first().toDouble();
    }
    return nanoseconds / 1e6;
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
    const double cpu = cpuMilliseconds(process.processId());
    QThread::msleep(kSettleMs);
    subject.samples.push_back({elapsed, cpu, peakResidentKiB(process.processId())});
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

    const auto medians = [&](double Sample::*member) {
        return std::array{median(field(program.samples, member)), median(field(bare.samples, member)),
                          median(field(text.samples, member))};
    };
    const auto cpu = medians(&Sample::cpuMilliseconds);
    const auto time = medians(&Sample::milliseconds);
    const auto peak = medians(&Sample::peakKiB);
    std::printf("runs each: %d (order rotating, after one warm-up)\n", runs);
    std::printf("CPU time to the first frame, median: krivogram %.1f ms, bare window %.1f ms, "
                "with a line of text %.1f ms\n", cpu[0], cpu[1], cpu[2]);
    std::printf("  ratio to the window with text %.3f (goal: at most 1.10), to bare %.3f\n",
                cpu[0] / cpu[2], cpu[0] / cpu[1]);
    std::printf("peak memory, median: krivogram %.0f KiB, bare window %.0f KiB, with a line of text %.0f KiB\n",
                peak[0], peak[1], peak[2]);
    std::printf("  ratio to the window with text %.3f (goal: at most 1.12), to bare %.3f\n",
                peak[0] / peak[2], peak[0] / peak[1]);
    std::printf("elapsed to the first frame, median: krivogram %.1f ms, bare window %.1f ms, "
                "with a line of text %.1f ms\n", time[0], time[1], time[2]);
    std::printf("  ratio to the window with text %.3f, to bare %.3f (follows the machine's load)\n",
                time[0] / time[2], time[0] / time[1]);
    return 0;
}
