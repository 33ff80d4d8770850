// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tapplication.h"
#include "panels.h"
#include "window_fixture.h"
#include "unit1.h"

#include <QtTest>

#include <QAccessible>

using controls::TUpDown;

namespace {

// Every accessible object below the window, depth first.
QList<QAccessibleInterface*> walk(QAccessibleInterface* root)
{
    // Built in pre-order: each child is followed at once by its own descendants, so a control
    // nested at any depth is reached. The root itself is not in the list, and a root without
    // children gives an empty one.
    QList<QAccessibleInterface*> all;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        all << child << walk(child);
    }
    return all;
}

// The policy is tested as a bit mask, so Qt::StrongFocus and Qt::WheelFocus count too, as both
// contain the TabFocus bit, while a widget with Qt::ClickFocus alone does not. Spinners are let in
// by type, whatever their focus policy.
bool takesFocusOrClicks(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) || qobject_cast<const TUpDown*>(widget);
}

}  // namespace

// The slots share one Form1 and run in the order declared. The name checks only read the window;
// valuesAreExposed steps a spinner and moves a track bar without putting them back, so a slot
// added after it meets a = 2 and scale 50.
class TestForm1Accessibility : public QObject {
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the other slots, which all use Form1 unchecked.
    void initTestCase() { QVERIFY(showForm1()); }

    // Whatever takes the focus or a click has a name of its own.
    void everyWorkingControlHasADistinctName()
    {
        QHash<QString, QString> owners;  // name -> control
        int named = 0;
        for (QAccessibleInterface* iface : walk(QAccessible::queryAccessibleInterface(Form1))) {
            auto* widget = qobject_cast<QWidget*>(iface->object());
            // The cast also gives null for an accessible object with no widget behind it.
            if (!widget || !takesFocusOrClicks(widget))
                continue;
            const QString name = iface->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(!owners.contains(name), qPrintable(name + " names " + owners.value(name) + " and "
                                                        + widget->objectName()));
            // The object name is kept as the value so that a clash can report both controls, not
            // just the second.
            owners.insert(name, widget->objectName());
            // The count keeps the loop from passing idly: were the tree empty or a branch cut off,
            // no name would fail, but the total would fall short of 55.
            ++named;
        }
        // The 34 tab stops and the 21 spinners, all reached through the tree.
        QCOMPARE(named, 34 + 21);
    }

    void namesSayFamilyAndRole_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("cubic's a") << "Edit1" << "Кубическая функция: коэффициент a";
        QTest::newRow("cubic's d spinner") << "UpDown4" << "Кубическая функция: изменить коэффициент d";
        QTest::newRow("parabola's scale") << "m1" << "Квадратичная функция: масштаб h";
        QTest::newRow("straight line's scale spinner") << "UpDown11" << "Линейная функция: изменить масштаб h";
        QTest::newRow("hyperbola's track bar") << "TrackBar4" << "Гипербола: ползунок масштаба";
        QTest::newRow("logarithm's name box") << "Edit25" << "Логарифмическая функция: название функции";
        QTest::newRow("exponential's formula") << "Image10" << "Показательная функция: формула y = aˣ + b";
        QTest::newRow("credit") << "Edit26" << "О программе";
    }

    void namesSayFamilyAndRole()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        // Found by object name at any depth, so renaming a control breaks its row here.
        auto* widget = Form1->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    }

    // Boxes expose their text, track bars and spinners their positions,
    // and all follow the pupil's changes.
    void valuesAreExposed()
    {
        clickArrow(Form1->UpDown6, TUpDown::btNext);
        // End jumps to the track bar's maximum, hence the 50 expected below in both the bar and
        // its box m4.
        QTest::keyClick(Form1->TrackBar5, Qt::Key_End);

        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Form1->Edit5);
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("2"));

        QAccessibleInterface* spinner = QAccessible::queryAccessibleInterface(Form1->UpDown6);
        QCOMPARE(spinner->role(), QAccessible::SpinBox);
        // Null for an object that exposes no value, so it is checked before the calls through it.
        QVERIFY(spinner->valueInterface());
        QCOMPARE(spinner->valueInterface()->currentValue().toInt(), 2);
        QCOMPARE(spinner->valueInterface()->minimumValue().toInt(), -10);
        QCOMPARE(spinner->valueInterface()->maximumValue().toInt(), 10);

        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Form1->TrackBar5);
        QVERIFY(bar->valueInterface());
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), 50);
        QCOMPARE(QAccessible::queryAccessibleInterface(Form1->m4)->text(QAccessible::Value), QStringLiteral("50"));
    }
};

int main(int argc, char** argv)
{
    // Must exist before any widget does; the window is first shown inside qExec, from
    // initTestCase.
    controls::TApplication application(argc, argv);
    TestForm1Accessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form1_accessibility.moc"
