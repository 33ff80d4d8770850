// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/accessible_check_item.h"

#include <QAccessibleWidget>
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

bool isPlotMenu(const QMenu* menu)
{
    const QWidget* owner = menu ? menu->parentWidget() : nullptr;
    return owner && owner->inherits("controls::TImage");
}

// A plot's menu, which lists its items whatever their role. Qt's own menu
// finds among its children only menu items and separators, so a check box
// in it has no place, and a screen reader then gives up on it.
class AccessiblePlotMenu final : public QAccessibleWidget {
public:
    explicit AccessiblePlotMenu(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAction*> items = menu()->actions();
        return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* item = child ? qobject_cast<QAction*>(child->object()) : nullptr;
        return item ? int(menu()->actions().indexOf(item)) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAction* item = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        return text.isEmpty() && t == QAccessible::Name ? menu()->windowTitle() : text;
    }

private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
};

// Asked when a screen reader (or the menu's events) first names an action
// or a menu. A plot's menu and all its items answer here (Qt makes its own
// items only for its own menus); elsewhere only the checkable items do.
QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QMenu")) {
        auto* menu = qobject_cast<QMenu*>(object);
        return isPlotMenu(menu) ? new AccessiblePlotMenu(menu) : nullptr;
    }
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto* action = qobject_cast<QAction*>(object);
    if (!action || action->menu())
        return nullptr;
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner); menu && (action->isCheckable() || isPlotMenu(menu)))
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
    if (!action_)
        return QAccessible::MenuItem;
    if (action_->isSeparator())
        return QAccessible::Separator;
    return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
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
    if (!action_ || action_->isSeparator())
        return {};
    return {action_->isCheckable() ? toggleAction() : pressAction()};
}

void AccessibleCheckItem::doAction(const QString& actionName)
{
    if (actionNames().contains(actionName) && action_->isEnabled())
        action_->trigger();
}

QStringList AccessibleCheckItem::keyBindingsForAction(const QString& actionName) const
{
    if (!actionNames().contains(actionName) || action_->shortcut().isEmpty())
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
