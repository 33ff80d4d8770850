// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program started the ways that must end before any window: with
// its options, with a wrong one, and with no display to go to. None of these
// needs a display, and none may end in a signal.
#include "display_fakes.h"

#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

namespace {

// The defaults describe a run that never ended by itself. CrashExit and -1 match no expected
// result, so an Outcome returned early fails the test that asked for it.
struct Outcome {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
    QString err;
};

// Runs the program with no display in its environment and no Wayland
// compositor in its runtime folder, plus the variables given.
Outcome runProgram(const QStringList& arguments, const QStringList& variables)
{
    // Static, so that all runs share one folder, which is removed when the test program ends.
    static QTemporaryDir runtime;  // empty: no compositor's socket in it
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Values inherited from the tester's own desktop would otherwise decide where the program
    // goes. They are removed before the caller's variables are inserted, so a row can set any of
    // them again.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    // Splits at the first '=' only: "QT_QPA_PLATFORM=xcb" gives the name QT_QPA_PLATFORM and the
    // value "xcb", and a value holding a further '=' stays whole.
    for (const QString& variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KRIVOGRAM_PROGRAM), arguments);
    Outcome outcome;
    // On a timeout the child is killed and waited for, so none outlives the call. Status and code
    // keep their failing defaults.
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        outcome.err = QStringLiteral("<the program did not end within 30 s>");
        return outcome;
    }
    outcome.status = program.exitStatus();
    outcome.code = program.exitCode();
    outcome.out = QString::fromUtf8(program.readAllStandardOutput());
    outcome.err = QString::fromUtf8(program.readAllStandardError());
    return outcome;
}

// The usage the other tests compare with comes from the program itself, so this fixed beginning is
// what ties it to a known text.
const QString kUsageStart = QStringLiteral("Usage: krivogram ");

}  // namespace

class TestProgramStart : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once, before it calls any _data function, so the rows below can already
    // build on dead_. If a check here fails, no test runs.
    void initTestCase()
    {
        dead_ = deadDisplayName();
        QVERIFY(!dead_.isEmpty());
        const Outcome help = runProgram({"--help"}, {});
        QCOMPARE(help.code, 0);
        usage_ = help.out;
    }

    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("variables");
        QTest::newRow("--help") << QStringList{"--help"} << QStringList{};
        QTest::newRow("-h") << QStringList{"-h"} << QStringList{};
        // Qt's options come first and name a display that cannot answer: the help must be printed
        // without trying to connect.
        QTest::newRow("--help, a dead display chosen")
            << QStringList{"-platform", "xcb", "--help"} << QStringList{"DISPLAY=" + dead_};
    }

    void answersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, variables);
        const Outcome outcome = runProgram(arguments, variables);
        QCOMPARE(outcome.status, QProcess::NormalExit);
        // Compared before the exit code, because the first failing comparison ends the test: an
        // unexpected message is then what the report shows.
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.code, 0);
        QVERIFY(outcome.out.startsWith(kUsageStart));
        QCOMPARE(outcome.out, usage_);
    }

    void version()
    {
        const Outcome outcome = runProgram({"--version"}, {});
        QCOMPARE(outcome.status, QProcess::NormalExit);
        QCOMPARE(outcome.code, 0);
        // The version macro must be a string literal, since it is joined to its neighbours at
        // compile time.
        QCOMPARE(outcome.out, QStringLiteral("krivogram " KRIVOGRAM_VERSION "\n"));
        QCOMPARE(outcome.err, QString());
    }

    // One line saying what is wrong, then the usage, on standard error.
    void refusesAWrongArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("unknown option") << QStringList{"--frobnicate"}
                                        << "krivogram: unknown option '--frobnicate'";
        QTest::newRow("a file") << QStringList{"plot.txt"}
                                << "krivogram: unexpected argument 'plot.txt'";
        // The option stands last, so no argument follows that could be taken as its value.
        QTest::newRow("Qt's option without its value")
            << QStringList{"-style"} << "krivogram: option '-style' needs a value";
    }

    void refusesAWrongArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, complaint);
        const Outcome outcome = runProgram(arguments, {});
        QCOMPARE(outcome.status, QProcess::NormalExit);
        QCOMPARE(outcome.code, 2);
        QCOMPARE(outcome.out, QString());
        // The complaints in the rows carry no line end; it is added here. The usage must be the
        // same text that --help prints, though there it goes to standard output.
        QCOMPARE(outcome.err, complaint + u'\n' + usage_);
    }

    // Where Qt would abort with signal 6 and its advice to reinstall, the
    // program says which display failed and exits with 1.
    void saysWhichDisplayFailed_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("line");
        // One text for four rows: the message must not depend on whether the name came from
        // DISPLAY or -display, nor on who noticed the failure.
        const QString deadLine = "krivogram: cannot connect to the display \"" + dead_ + "\"\n";
        QTest::newRow("no DISPLAY")
            << QStringList{} << QStringList{}
            << "krivogram: no display to open the window on: DISPLAY is not set\n";
        QTest::newRow("a dead X server") << QStringList{} << QStringList{"DISPLAY=" + dead_}
                                         << deadLine;
        QTest::newRow("-display of a dead X server")
            << QStringList{"-display", dead_} << QStringList{} << deadLine;
        // These reach Qt, which gives up starting its platform.
        QTest::newRow("QT_QPA_PLATFORM=xcb, dead X server")
            << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + dead_} << deadLine;
        QTest::newRow("-platform xcb -display dead")
            << QStringList{"-platform", "xcb", "-display", dead_} << QStringList{} << deadLine;
        QTest::newRow("an unknown -platform")
            << QStringList{"-platform", "bogus"} << QStringList{}
            << "krivogram: cannot start the Qt platform \"bogus\"\n";
        // The runtime folder is empty, so no socket named wayland-9 can be found there.
        QTest::newRow("Wayland chosen, no compositor")
            << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-9"}
            << "krivogram: cannot connect to the Wayland display \"wayland-9\"\n";
    }

    void saysWhichDisplayFailed()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, variables);
        QFETCH(QString, line);
        const Outcome outcome = runProgram(arguments, variables);
        QCOMPARE(outcome.status, QProcess::NormalExit);
        // The whole of standard error is compared, so any additional message from Qt fails the row
        // too.
        QCOMPARE(outcome.err, line);
        QCOMPARE(outcome.code, 1);
        QCOMPARE(outcome.out, QString());
    }

private:
    // Both are set in initTestCase and only read afterwards, so the tests do not depend on their
    // order.
    QString dead_;
    QString usage_;
};

QTEST_GUILESS_MAIN(TestProgramStart)

#include "tst_program_start.moc"
