// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A private X server (Xvfb) for one test, and what the test needs of it:
// screenshots and a polite request to close a window.
class XDisplay {
public:
    // A screen of this size, in pixels.
    explicit XDisplay(QSize screen = QSize(1920, 1080));
    ~XDisplay();

    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // Starts the server; false with a reason when it could not.
    bool start(QString* error);
    QString name() const { return name_; }

    // This process's environment, made to run a Qt program on this server
    // through xcb, with a runtime folder of its own that lives as long as
    // the server.
    QProcessEnvironment clientEnvironment() const;

    // The screen as it is now, or the part of it in area.
    QImage screenshot(const QRect& area = {}) const;

    // A viewable top-level window whose name contains title, waiting up to
    // timeoutMs for it to appear; 0 when none did.
    unsigned long waitForWindow(const QString& title, int timeoutMs) const;

    // Where a window's client area lies on the screen.
    QPoint clientOrigin(unsigned long window) const;

    // A property of 32-bit numbers (type CARDINAL) on a window, such as the
    // icon a window manager reads (_NET_WM_ICON); empty when it has none.
    QList<quint32> cardinals(unsigned long window, const QString& property) const;

    // Asks the window to close, as a window manager's close button would.
    void requestClose(unsigned long window) const;

private:
    QSize screen_;
    QProcess server_;
    QString name_;
    QTemporaryDir runtime_;
    struct Connection;
    std::unique_ptr<Connection> connection_;
};
