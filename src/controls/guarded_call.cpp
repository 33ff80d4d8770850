// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/guarded_call.h"

#include "controls/tapplication.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace controls {

namespace {

// Reports a caught exception's text in the application's error box, or on stderr before aborting
// when there is no TApplication.
QString messageOf(const std::exception_ptr& failure)
{
    try {
        // An exception_ptr can't be inspected directly; rethrowing lets the handlers sort it by
        // type.
        std::rethrow_exception(failure);
    } catch (const std::exception& known) {
        return QString::fromUtf8(known.what());
    } catch (...) {
        return QStringLiteral("Unknown failure");
    }
}

}  // namespace

void showFailure(std::exception_ptr failure) noexcept
{
    const QString message = messageOf(failure);
    if (auto* application = qobject_cast<TApplication*>(QCoreApplication::instance())) {
        application->ShowException(message);
        return;
    }
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    // Reached only without an error box to show the message in.
    std::abort();
}

}  // namespace controls
