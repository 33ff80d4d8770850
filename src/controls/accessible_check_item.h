// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QPointer>

class QAction;
class QMenu;

namespace controls {

// A menu's check item ("Отмечать особые точки") as a screen reader must
// hear it: on or off, both ways. Qt 6.4 reports a menu item's checked
// state but not that it can be checked, so Orca says "отмечено" when it is
// on and nothing when it is off, and Qt's bridge does not pass on that an
// item can be checked. Here the item is a check box inside its menu: Orca
// says its name with "не отмечено" or "отмечено". Otherwise it answers as
// Qt's own menu item does: its name without mnemonic marks, its keys, its
// place in the menu, the focus while it is the menu's active item, and
// Toggle, which triggers it. A plot's menu (a TImage's) lists such items
// among its children, where Qt's own menu would not find them.
class AccessibleCheckItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleCheckItem(QMenu* menu, QAction* action);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // Registers the interface with Qt's accessibility for the checkable
    // items of every menu; safe to call often.
    static void install();

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

}  // namespace controls
