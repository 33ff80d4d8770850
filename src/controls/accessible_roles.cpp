// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/accessible_roles.h"

#include "controls/accessible_check_item.h"
#include "controls/accessible_spin_field.h"
#include "controls/accessible_text.h"
#include "controls/accessible_value_box.h"
#include "controls/tform.h"
#include "controls/timage.h"
#include "controls/tpanel.h"

#include <QAccessibleWidget>

namespace controls {

namespace {

// Supplies Qt's accessibility with roles for the program's forms, panels and images. Qt hands
// makeInterface a class name and the object, and a null answer sends it on to the next base class.
// AccessibleImage keeps no copy of the spoken texts: it asks the TImage at each query, so a
// changed text is heard next time.
class AccessibleImage final : public QAccessibleWidget {
public:
    explicit AccessibleImage(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* image = static_cast<const TImage*>(widget());
        // An empty spoken name or description falls through to Qt's own answer for the widget.
        if (t == QAccessible::Name && !image->spokenName().isEmpty())
            return image->spokenName();
        if (t == QAccessible::Description && !image->spokenDescription().isEmpty())
            return image->spokenDescription();
        return QAccessibleWidget::text(t);
    }
};

// Qt asks once per class up the object's inheritance, most derived first.
QAccessibleInterface* makeInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // A TForm embedded in another widget is no window, so it is left to the role of its base
    // class.
    if (className == QLatin1String("controls::TForm") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("controls::TPanel"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == QLatin1String("controls::TImage"))
        return new AccessibleImage(static_cast<TImage*>(widget));
    return nullptr;
}

}  // namespace

void installAccessibleRoles()
{
    // The static's initialiser runs once, so repeated calls register no factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        AccessibleTextBox::install();
        AccessibleCheckItem::install();
        AccessibleSpinField::install();
        AccessibleValueBox::install();
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace controls
