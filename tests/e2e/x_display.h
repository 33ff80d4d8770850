#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QString>

#include <memory>

// A private X server (Xvfb) for one test, and what the test needs of it:
// screenshots and a polite request to close a window.
class XDisplay {
public:
    XDisplay();
    ~XDisplay();

    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // Starts the server; false with a reason when it could not.
    bool start(QString* error);
    QString name() const { return name_; }

    // The whole screen as it is now.
    QImage screenshot() const;

    // Where a window's client area lies on the screen.
    QPoint clientOrigin(unsigned long window) const;

    // Asks the window to close, as a window manager's close button would.
    void requestClose(unsigned long window) const;

private:
    QProcess server_;
    QString name_;
    struct Connection;
    std::unique_ptr<Connection> connection_;
};
