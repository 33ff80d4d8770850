// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x_display.h"

#include <QElapsedTimer>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

// Runs an Xvfb server as a child process and talks to it over one Xlib connection, so that a test
// can look at and steer a program shown there. start() has to succeed first: it learns the
// display's name from the server and opens the connection that the screenshot, window and property
// calls rely on. clientEnvironment() passes the same name to the program under test. Windows
// travel as plain X ids, found by waitForWindow() and handed to the calls that take one.
struct XDisplay::Connection {
    Display* display = nullptr;
    ~Connection()
    {
        // Null when XOpenDisplay failed in start().
        if (display)
            XCloseDisplay(display);
    }
};

XDisplay::XDisplay(QSize screen) : screen_(screen) {}

XDisplay::~XDisplay()
{
    // The connection closes while the server still runs: XCloseDisplay talks to the server, and
    // Xlib ends the whole process when the server is gone.
    connection_.reset();
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(5000))
            server_.kill();
        // Collects the process after a kill; returns at once if it has already finished.
        server_.waitForFinished(5000);
    }
}

bool XDisplay::start(QString* error)
{
    // -displayfd: the server picks a free display and writes its number.
    // -noreset: a tool that connects and leaves (xdotool) must not make the
    // server reset under a program that is connecting at that moment.
    server_.setProgram(QStringLiteral("Xvfb"));
    server_.setArguments({"-displayfd", "1", "-noreset", "-screen", "0",
                            QStringLiteral("%1x%2x24").arg(screen_.width()).arg(screen_.height()), "-nolisten", "tcp"});
    server_.start();
    if (!server_.waitForStarted(10000)) {
        *error = QStringLiteral("Xvfb did not start: ") + server_.errorString();
        return false;
    }
    QByteArray number;
    // The number may come in pieces, so reading goes on to the newline; "1" alone could be the
    // start of "12". The ten seconds apply to each wait, not to the whole loop.
    while (!number.contains('\n') && server_.waitForReadyRead(10000))
        number += server_.readAllStandardOutput();
    if (!number.contains('\n')) {
        *error = QStringLiteral("Xvfb gave no display number");
        return false;
    }
    // The output "99\n" gives the name ":99".
    name_ = u':' + QString::fromLatin1(number.trimmed());
    connection_ = std::make_unique<Connection>();
    connection_->display = XOpenDisplay(name_.toLatin1().constData());
    if (!connection_->display) {
        *error = QStringLiteral("cannot connect to ") + name_;
        return false;
    }
    return true;
}

QProcessEnvironment XDisplay::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These replace inherited values, so the program does not open on the desktop the test was
    // started from. The name is empty before start().
    environment.insert(QStringLiteral("DISPLAY"), name_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    return environment;
}

QImage XDisplay::screenshot(const QRect& area) const
{
    Display* display = connection_->display;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    const QRect screen(0, 0, attributes.width, attributes.height);
    // Cut to the screen, as XGetImage fails on a part outside it. On a 1920 wide screen, an area
    // 100 wide from x = 1900 gives an image 20 wide.
    const QRect part = area.isNull() ? screen : area.intersected(screen);
    if (part.isEmpty())
        return {};
    XImage* shot = XGetImage(display, root, part.x(), part.y(), unsigned(part.width()),
                             unsigned(part.height()), AllPlanes, ZPixmap);
    if (!shot)
        return {};
    QImage image(part.size(), QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The upper byte of an X pixel carries no colour here; it is set to opaque so that pixels
        // compare equal to ordinary QRgb values.
        for (int x = 0; x < part.width(); ++x)
            line[x] = 0xFF000000u | (XGetPixel(shot, x, y) & 0xFFFFFFu);
    }
    XDestroyImage(shot);
    return image;
}

namespace {

QString windowName(Display* display, Window window)
{
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so at most 4096 bytes of the title are read.
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                           &remaining, &data) != Success || !data)
        return {};
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(count));
    XFree(data);
    return name;
}

}  // namespace

unsigned long XDisplay::waitForWindow(const QString& title, int timeoutMs) const
{
    Display* display = connection_->display;
    QElapsedTimer clock;
    clock.start();
    // Looks at least once, even with a timeout of 0. Only direct children of the root window are
    // examined, and the first match ends the search.
    do {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        unsigned long found = 0;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count && !found; ++i) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, children[i], &attributes)
                    && attributes.map_state == IsViewable && windowName(display, children[i]).contains(title))
                    found = children[i];
            }
            XFree(children);
        }
        if (found)
            return found;
        QThread::usleep(500);
    } while (clock.elapsed() < timeoutMs);
    return 0;
}

QPoint XDisplay::clientOrigin(unsigned long window) const
{
    Display* display = connection_->display;
    int x = 0;
    int y = 0;
    Window child;
    // The window's own corner (0, 0), expressed in the root window's coordinates.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y};
}

QList<quint32> XDisplay::cardinals(unsigned long window, const QString& property) const
{
    Display* display = connection_->display;
    const Atom name = XInternAtom(display, property.toLatin1().constData(), False);
    QList<quint32> values;
    long offset = 0;  // in 32-bit units
    unsigned long remaining = 0;
    do {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned char* data = nullptr;
        // Reads up to 65536 numbers a round. A 256 by 256 icon with its width and height has
        // 65538, so a second round starts at offset 65536 and fetches the last two.
        if (XGetWindowProperty(display, window, name, offset, 1 << 16, False, XA_CARDINAL, &type, &format, &count,
                               &remaining, &data) != Success)
            return {};
        // Xlib hands 32-bit items over as longs.
        if (data && format == 32)
            for (unsigned long i = 0; i < count; ++i)
                values.append(quint32(reinterpret_cast<const unsigned long*>(data)[i]));
        if (data)
            XFree(data);
        // A missing property reports format 0 and ends here with an empty list.
        if (format != 32)
            return {};
        offset += long(count);
    } while (remaining > 0);
    return values;
}

void XDisplay::requestClose(unsigned long window) const
{
    Display* display = connection_->display;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    // Xlib buffers requests; without the flush this one could wait until a later call.
    XFlush(display);
}
