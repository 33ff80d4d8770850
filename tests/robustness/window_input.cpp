// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_input.h"

#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

WindowInput::WindowInput(QWidget* window)
    : window_(window)
    , handle_(window->windowHandle())
{
}

QPoint WindowInput::inWindow(QWidget* widget, QPoint at) const
{
    return widget->mapTo(window_, at);
}

void WindowInput::press(QWidget* widget, QPoint at)
{
    QTest::mousePress(handle_, Qt::LeftButton, {}, inWindow(widget, at));
}

void WindowInput::move(QWidget* widget, QPoint to)
{
    QTest::mouseMove(handle_, inWindow(widget, to));
}

void WindowInput::release(QWidget* widget, QPoint at)
{
    QTest::mouseRelease(handle_, Qt::LeftButton, {}, inWindow(widget, at));
}

void WindowInput::click(QWidget* widget, QPoint at)
{
    QTest::mouseClick(handle_, Qt::LeftButton, {}, inWindow(widget, at));
}

void WindowInput::doubleClick(QWidget* widget, QPoint at)
{
    QTest::mouseDClick(handle_, Qt::LeftButton, {}, inWindow(widget, at));
}

void WindowInput::rightClick(QWidget* widget, QPoint at)
{
    QTest::mouseClick(handle_, Qt::RightButton, {}, inWindow(widget, at));
}

// QTest has no wheel; the event goes to the window as the platform
// integration hands it over, and Qt finds the widget under the pointer.
void WindowInput::wheel(QWidget* widget, QPoint at, int notches, Qt::KeyboardModifiers modifiers)
{
    const QPoint local = inWindow(widget, at);
    QWheelEvent event(local, handle_->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(handle_, &event);
    QCoreApplication::processEvents();
}

void WindowInput::key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, handle_, key, text, modifiers);
}

namespace {

// The key code a keyboard reports with a character: Qt's own code for ASCII,
// the upper-case code point for other characters of the 16-bit range (as
// X11 does), and no code at all beyond it.
Qt::Key keyFor(const QString& character)
{
    if (character.size() != 1)
        return Qt::Key_unknown;
    const QChar c = character.at(0).toUpper();
    return Qt::Key(c.unicode());
}

}  // namespace

void WindowInput::type(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        key(keyFor(character), Qt::NoModifier, character);
        i += length - 1;
    }
}
