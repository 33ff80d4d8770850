// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <utility>

namespace controls {

// Program code that Qt calls (a handler bound to a control's signal, a timer's
// callback) runs through guardedCall. A failure stops at this boundary and is
// shown in the application's error box; it never unwinds through Qt's own
// frames, which Qt does not allow and which Debian's Qt, built without
// exception tables, would leave without their clean-ups.
//
// The box comes from TApplication::ShowException. Without a TApplication
// there is nowhere to show it, and the program ends with the message on
// stderr rather than carry on as if nothing had failed.
void showFailure(std::exception_ptr failure) noexcept;

template <typename Code>
void guardedCall(Code&& code) noexcept
{
    try {
        std::invoke(std::forward<Code>(code));
    } catch (...) {
        showFailure(std::current_exception());
    }
}

// QObject::connect for a handler that may fail: the handler runs through
// guardedCall with the signal's arguments.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, const QObject* context,
                                       Handler handler)
{
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)](const auto&... arguments) {
                                guardedCall([&] { std::invoke(handler, arguments...); });
                            });
}

}  // namespace controls
