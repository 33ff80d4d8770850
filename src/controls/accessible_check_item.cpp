// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/accessible_check_item.h"

#include <QAction>
#include <QMenu>

namespace controls {

namespace {

// A menu text as it reads: "&&" is an ampersand, a single "&" marks the
// mnemonic and is not read.
QString withoutMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (++i == text.size())
                break;
        }
        plain += text[i];
    }
    return plain;
}

// Asked when a screen reader (or the menu's events) first names an action;
// an item that is not checkable then keeps Qt's own interface.
QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto* action = qobject_cast<QAction*>(object);
    if (!action || !action->isCheckable() || action->isSeparator() || action->menu())
        return nullptr;
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner))
            return new AccessibleCheckItem(menu, action);
    return nullptr;
}

}  // namespace

AccessibleCheckItem::AccessibleCheckItem(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

bool AccessibleCheckItem::isValid() const { return menu_ && action_; }

QObject* AccessibleCheckItem::object() const { return action_; }

QWindow* AccessibleCheckItem::window() const { return menu_ ? menu_->windowHandle() : nullptr; }

QAccessibleInterface* AccessibleCheckItem::parent() const
{
    return menu_ ? QAccessible::queryAccessibleInterface(menu_.data()) : nullptr;
}

QString AccessibleCheckItem::text(QAccessible::Text t) const
{
    if (!action_)
        return {};
    switch (t) {
    case QAccessible::Name:
        return withoutMnemonic(action_->text());
    case QAccessible::Accelerator:
        return action_->shortcut().toString(QKeySequence::NativeText);
    case QAccessible::Description:
        return action_->statusTip();
    default:
        return {};
    }
}

QRect AccessibleCheckItem::rect() const
{
    if (!menu_ || !action_)
        return {};
    const QRect place = menu_->actionGeometry(action_);
    return QRect(menu_->mapToGlobal(place.topLeft()), place.size());
}

QAccessible::Role AccessibleCheckItem::role() const
{
    return action_ && action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
}

QAccessible::State AccessibleCheckItem::state() const
{
    QAccessible::State state;
    if (!menu_ || !action_)
        return state;
    state.invisible = !menu_->isVisible() || !action_->isVisible();
    state.disabled = !action_->isEnabled();
    state.focusable = true;
    state.focused = menu_->activeAction() == action_;
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
}

void* AccessibleCheckItem::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList AccessibleCheckItem::actionNames() const
{
    return {toggleAction()};
}

void AccessibleCheckItem::doAction(const QString& actionName)
{
    if (actionName == toggleAction() && action_ && action_->isEnabled())
        action_->trigger();
}

QStringList AccessibleCheckItem::keyBindingsForAction(const QString& actionName) const
{
    if (actionName != toggleAction() || !action_ || action_->shortcut().isEmpty())
        return {};
    return {action_->shortcut().toString(QKeySequence::NativeText)};
}

void AccessibleCheckItem::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace controls
