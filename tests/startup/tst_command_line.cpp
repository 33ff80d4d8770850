// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line as the program reads it before Qt does: its own two
// options, Qt's options passed through, everything else refused.
#include "startup/command_line.h"

#include <QtTest>

#include <string>
#include <vector>

using startup::CommandLine;
using Action = CommandLine::Action;

Q_DECLARE_METATYPE(Action)

namespace {

CommandLine parse(const QStringList& arguments)
{
    std::vector<std::string> storage{"krivogram"};
    for (const QString& argument : arguments)
        storage.push_back(argument.toStdString());
    std::vector<const char*> argv;
    for (const std::string& argument : storage)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);  // as main() gets it
    return startup::parseCommandLine(int(storage.size()), argv.data());
}

const QString kNone = QStringLiteral("<none>");

QString orNone(const std::optional<std::string>& value)
{
    return value ? QString::fromStdString(*value) : kNone;
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("complaint");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("highContrast");

        const auto run = [](const char* name, const QStringList& arguments,
                            const QString& platform = kNone, const QString& display = kNone) {
            QTest::newRow(name) << arguments << Action::Run << QString() << platform << display
                                << arguments.contains(QStringLiteral("--high-contrast"));
        };
        const auto refused = [](const char* name, const QStringList& arguments, const char* why) {
            QTest::newRow(name) << arguments << Action::Refuse << QString(why) << kNone << kNone << false;
        };
        const auto answered = [](const char* name, const QStringList& arguments, Action action) {
            QTest::newRow(name) << arguments << action << QString() << kNone << kNone << false;
        };

        run("nothing", {});
        answered("--help", {"--help"}, Action::Help);
        answered("-h", {"-h"}, Action::Help);
        answered("--version", {"--version"}, Action::Version);
        answered("help after Qt's options", {"-style", "Fusion", "--help"}, Action::Help);
        answered("the first of help and version", {"--version", "--help"}, Action::Version);

        // Qt's options, with one dash or two, their values taken along.
        run("-platform", {"-platform", "offscreen"}, "offscreen");
        run("--platform", {"--platform", "xcb"}, "xcb");
        run("-display", {"-display", ":5"}, kNone, ":5");
        run("both", {"-display", ":5", "-platform", "xcb"}, "xcb", ":5");
        run("-style NAME", {"-style", "Fusion"});
        run("-style=NAME", {"-style=Fusion"});
        run("--stylesheet=FILE", {"--stylesheet=look.qss"});
        run("flags", {"-reverse", "--nograb", "-widgetcount"});
        run("X11 aliases", {"-geometry", "100x100+0+0", "-title", "T", "-name", "n"});
        run("a value that looks like an option", {"-qwindowtitle", "--help"});
        run("--high-contrast", {"--high-contrast"});
        run("--high-contrast among Qt's", {"-style", "Fusion", "--high-contrast", "-display", ":5"}, kNone, ":5");

        refused("unknown long option", {"--frobnicate"}, "unknown option '--frobnicate'");
        refused("unknown short option", {"-x"}, "unknown option '-x'");
        refused("-version is not ours", {"-version"}, "unknown option '-version'");
        refused("--", {"--"}, "unknown option '--'");
        refused("= where Qt takes none", {"-platform=xcb"}, "unknown option '-platform=xcb'");
        refused("a file", {"plot.txt"}, "unexpected argument 'plot.txt'");
        refused("a lone dash", {"-"}, "unexpected argument '-'");
        refused("a stray word after a value", {"-display", ":1", "extra"},
                "unexpected argument 'extra'");
        refused("a missing value", {"-platform"}, "option '-platform' needs a value");
        refused("a missing value, two dashes", {"--display"}, "option '--display' needs a value");
        refused("refused before help", {"--bogus", "--help"}, "unknown option '--bogus'");
        refused("-high-contrast is not ours", {"-high-contrast"}, "unknown option '-high-contrast'");
    }

    void parses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, complaint);
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(bool, highContrast);

        const CommandLine line = parse(arguments);
        QCOMPARE(line.action, action);
        QCOMPARE(QString::fromStdString(line.complaint), complaint);
        if (action == Action::Run) {
            QCOMPARE(orNone(line.platform), platform);
            QCOMPARE(orNone(line.display), display);
            QCOMPARE(line.highContrast, highContrast);
        }
    }

    void versionComesFromTheBuild()
    {
        QCOMPARE(QString::fromStdString(startup::versionText()),
                 QStringLiteral("krivogram " KRIVOGRAM_VERSION "\n"));
    }

    // The usage names the program's own options, the Qt ones the manual page
    // describes and the plot menu's keys, on lines that fit a terminal.
    void usageNamesTheOptions()
    {
        const QString usage = QString::fromStdString(startup::usageText());
        QVERIFY(usage.startsWith(QStringLiteral("Usage: krivogram ")));
        for (const char* option : {"--help", "--version", "--high-contrast", "-platform", "-display", "-style"})
            QVERIFY2(usage.contains(QLatin1String(option)), option);
        // and the window's keys for the plot menu
        for (const char* keys : {"Ctrl+Shift+C", "Ctrl+S", "Ctrl+P", "Ctrl+I", "Shift+F10"})
            QVERIFY2(usage.contains(QLatin1String(keys)), keys);
        QVERIFY(usage.endsWith(u'\n'));
        for (const QString& line : usage.split(u'\n'))
            QVERIFY2(line.size() <= 79, qPrintable(line));
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)

#include "tst_command_line.moc"
