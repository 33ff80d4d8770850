// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on a private X server. On a Wayland desktop with
// XWayland (here: a compositor's socket beside the X server) the window goes
// to the X server, where it keeps its place; Qt's own options still work; and
// the window's class is the one the desktop entry names, so desktops put the
// entry's icon and name on it.
#include "display_fakes.h"
#include "x_display.h"

#include <QtTest>

#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

const QString kTitle = QStringLiteral("Кривограм");

QString startupWmClass()
{
    QFile entry(QStringLiteral(KRIVOGRAM_DESKTOP_ENTRY));
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : entry.readAll().split('\n'))
        if (line.startsWith("StartupWMClass="))
            return QString::fromUtf8(line.mid(int(qstrlen("StartupWMClass="))));
    return {};
}

QStringList windowClass(const QString& displayName, unsigned long window)
{
    Display* display = XOpenDisplay(displayName.toLatin1().constData());
    if (!display)
        return {};
    QStringList names;
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint)) {
        names << QString::fromLatin1(hint.res_name) << QString::fromLatin1(hint.res_class);
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    XCloseDisplay(display);
    return names;
}

}  // namespace

class TestProgramDisplay : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QString error;
        x_ = std::make_unique<XDisplay>();
        QVERIFY2(x_->start(&error), qPrintable(error));
        QVERIFY(runtime_.isValid());
    }

    void cleanup()
    {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished();
        }
        x_.reset();
    }

    // Without Qt's Wayland plugin Qt itself falls back to X11, and this
    // would prove nothing; with it, Qt would take the compositor's socket
    // below, which never answers, and no window would come.
    void prefersTheXServerToWayland()
    {
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
        QVERIFY2(QFile::exists(plugins + QStringLiteral("/platforms/libqwayland-generic.so")),
                 "Qt's Wayland plugin (package qt6-wayland) is not installed");
        const FakeCompositorSocket compositor(runtime_.filePath("wayland-0").toStdString(),
                                              FakeCompositorSocket::State::Listening);
        QVERIFY(compositor.ok());
        QProcessEnvironment environment = cleanEnvironment();
        // What Qt itself would read as a Wayland session to connect to.
        environment.insert("DISPLAY", x_->name());
        environment.insert("WAYLAND_DISPLAY", "wayland-0");
        environment.insert("XDG_SESSION_TYPE", "wayland");
        environment.insert("XDG_CURRENT_DESKTOP", "KDE");
        const unsigned long window = startAndFindWindow(environment, {});
        QVERIFY2(window, "no window on the X server");

        const QString wanted = startupWmClass();
        QVERIFY(!wanted.isEmpty());
        const QStringList names = windowClass(x_->name(), window);
        QVERIFY2(names.contains(wanted), qPrintable(names.join(u',')));

        closeAndExpectZero(window);
    }

    void takesQtsOwnOptions()
    {
        QProcessEnvironment environment = cleanEnvironment();
        const unsigned long window = startAndFindWindow(
            environment, {"-platform", "xcb", "-display", x_->name(), "--style", "Fusion"});
        QVERIFY2(window, "no window on the X server named by -display");
        closeAndExpectZero(window);
    }

private:
    QProcessEnvironment cleanEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                                 "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP"})
            environment.remove(name);
        environment.insert("XDG_RUNTIME_DIR", runtime_.path());
        return environment;
    }

    unsigned long startAndFindWindow(const QProcessEnvironment& environment,
                                     const QStringList& arguments)
    {
        program_.setProcessEnvironment(environment);
        program_.setProcessChannelMode(QProcess::ForwardedChannels);
        program_.start(QStringLiteral(KRIVOGRAM_PROGRAM), arguments);
        if (!program_.waitForStarted())
            return 0;
        return x_->waitForWindow(kTitle, 30000);
    }

    void closeAndExpectZero(unsigned long window)
    {
        x_->requestClose(window);
        QVERIFY(program_.waitForFinished(15000));
        QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program_.exitCode(), 0);
    }

    std::unique_ptr<XDisplay> x_;
    QTemporaryDir runtime_;
    QProcess program_;
};

QTEST_GUILESS_MAIN(TestProgramDisplay)

#include "tst_program_display.moc"
