// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/announcer.h"

#include "controls/guarded_call.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace window {

namespace {

// The window's announcer: never shown, so the window looks as it did. A
// screen reader speaks a notification when it is shown, its name first;
// Qt 6.4 has no event for an announcement, and a changed name or
// description of the focused control is either not spoken or, for the
// description, fails inside Orca 43, which expects the text where Qt puts
// the object. So the text becomes the notification's name, and the
// notification says it was shown.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window) : QWidget(window)
    {
        setObjectName(QLatin1String(kAnnouncerName));
        setAttribute(Qt::WA_DontShowOnScreen);
        hide();
        window->installEventFilter(this);
    }

    const QString& told() const { return told_; }

    void announce(const QString& text)
    {
        waiting_ = text;
        if (window()->isActiveWindow())
            tellLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::WindowActivate && !waiting_.isEmpty())
            tellLater();
        return false;
    }

private:
    // After the events that are already queued: the window's activation
    // and its focus, which a screen reader speaks first.
    void tellLater()
    {
        QTimer::singleShot(0, this, [this] { controls::guardedCall([this] { tell(); }); });
    }

    void tell()
    {
        if (waiting_.isEmpty() || !window()->isActiveWindow())
            return;  // told already, or the window lost the focus again: wait for it
        told_ = std::exchange(waiting_, QString());
        if (QAccessible::isActive()) {
            QAccessibleEvent shown(this, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        }
    }

    QString waiting_;
    QString told_;
};

class AccessibleAnnouncer final : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Announcer*>(widget())->told() : QString();
    }
};

QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("window::Announcer"))
        return new AccessibleAnnouncer(static_cast<Announcer*>(object));
    return nullptr;
}

Announcer* announcerOf(const QWidget* window)
{
    return window ? window->findChild<Announcer*>(QLatin1String(kAnnouncerName), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

}  // namespace

void announce(QWidget* context, const QString& text)
{
    if (!context || text.isEmpty())
        return;
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    QWidget* window = context->window();
    Announcer* announcer = announcerOf(window);
    if (!announcer)
        announcer = new Announcer(window);
    announcer->announce(text);
}

QString lastAnnouncement(const QWidget* window)
{
    const Announcer* announcer = announcerOf(window);
    return announcer ? announcer->told() : QString();
}

}  // namespace window

#include "announcer.moc"
