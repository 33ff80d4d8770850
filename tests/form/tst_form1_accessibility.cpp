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
    QList<QAccessibleInterface*> all;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        // The child goes in before its own descendants. The root itself is never in the list, so
        // callers that want the window must ask for it separately.
        all << child << walk(child);
    }
    return all;
}

QString nameOf(QObject* object)
{
    // The object must have an accessible interface, since the result is used at once.
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString descriptionOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

controls::TImage* formulaOf(const window::Panel& panel)
{
    return panel.controls().formula;
}

bool takesFocusOrClicks(const QWidget* widget)
{
    // Spinners are let in by type because they need not be tab stops: a click is enough to work
    // them. A widget that takes focus by click alone, and is no spinner, is left out.
    return (widget->focusPolicy() & Qt::TabFocus) || qobject_cast<const TUpDown*>(widget);
}

}  // namespace

// The cases share one window, shown once in initTestCase, and Qt Test runs them in the order they
// are declared. What one case changes is still there for the next: valuesAreExposed leaves a
// coefficient at 2, and the first row of actionsStepAsAClick starts from it. Moving, adding or
// removing a case can therefore change what later ones must expect. Most checks go through
// QAccessible, as a screen reader would, and then compare with the boxes and plots of the form.
class TestForm1Accessibility : public QObject {
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the remaining cases, so they can use Form1 without
    // checking it.
    void initTestCase() { QVERIFY(showForm1()); }

    // Whatever takes the focus or a click has a name of its own.
    void everyWorkingControlHasADistinctName()
    {
        QHash<QString, QString> owners;  // name -> control
        int named = 0;
        for (QAccessibleInterface* iface : walk(QAccessible::queryAccessibleInterface(Form1))) {
            // Accessible objects without a widget behind them give null here and are passed over.
            auto* widget = qobject_cast<QWidget*>(iface->object());
            if (!widget || !takesFocusOrClicks(widget))
                continue;
            const QString name = iface->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
            // The message names both controls that share the name, the earlier one being looked up
            // in the map.
            QVERIFY2(!owners.contains(name), qPrintable(name + " names " + owners.value(name) + " and "
                                                        + widget->objectName()));
            owners.insert(name, widget->objectName());
            // Counted so that the case can't pass on a tree that lacks controls: a missing control
            // would break no rule above, but the total would fall short.
            ++named;
        }
        // The 34 tab stops and the 21 spinners, all reached through the tree.
        QCOMPARE(named, 34 + 21);
    }

    void namesSayFamilyAndRole_data()
    {
        // The column names and types must match the QFETCH lines of the case below.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("cubic's a") << "Edit1" << "Кубическая функция: коэффициент a";
        QTest::newRow("cubic's d spinner") << "UpDown4" << "Кубическая функция: изменить коэффициент d";
        QTest::newRow("parabola's scale") << "m1" << "Парабола: масштаб h";
        QTest::newRow("straight line's scale spinner") << "UpDown11" << "Функция прямой: изменить масштаб h";
        QTest::newRow("hyperbola's track bar") << "TrackBar4" << "Гипербола: ползунок масштаба";
        QTest::newRow("logarithm's name box") << "Edit25" << "Логарифмическая функция: название функции";
        QTest::newRow("exponential's formula") << "Image10" << "Показательная функция: формула y = 2ˣ + 1";
        QTest::newRow("straight line's plot") << "Image5" << "Функция прямой: y = 2x + 1, масштаб 20";
        QTest::newRow("panel") << "Panel3" << "Парабола";
        // The expected name has no blank at its end, though the label's own text has one.
        QTest::newRow("label with a trailing blank") << "Label16" << "параметры плоскости";
        QTest::newRow("credit") << "Edit26" << "О программе";
    }

    void namesSayFamilyAndRole()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        // Found by object name, so the first column must hold the name of a widget below Form1.
        auto* widget = Form1->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    }

    // Boxes expose their text, track bars and spinners their positions,
    // and all follow the pupil's changes.
    void valuesAreExposed()
    {
        // One step up takes the parabola's a from 1 to 2. It isn't put back here, and
        // actionsStepAsAClick_data counts on that.
        clickArrow(Form1->UpDown6, TUpDown::btNext);
        // End sends the track bar to the end of its range, 50, and the box m4 must follow it.
        QTest::keyClick(Form1->TrackBar5, Qt::Key_End);

        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Form1->Edit5);
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("2"));

        QAccessibleInterface* spinner = QAccessible::queryAccessibleInterface(Form1->UpDown6);
        QCOMPARE(spinner->role(), QAccessible::SpinBox);
        // Checked before use: an interface without a value part returns null here, and the lines
        // below would crash instead of failing.
        QVERIFY(spinner->valueInterface());
        QCOMPARE(spinner->valueInterface()->currentValue().toInt(), 2);
        QCOMPARE(spinner->valueInterface()->minimumValue().toInt(), -10);
        QCOMPARE(spinner->valueInterface()->maximumValue().toInt(), 10);

        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Form1->TrackBar5);
        QVERIFY(bar->valueInterface());
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), 50);
        QCOMPARE(QAccessible::queryAccessibleInterface(Form1->m4)->text(QAccessible::Value), QStringLiteral("50"));
    }

    // The window is a window, each panel a group named as the pupil sees
    // it, each plot and formula a graphic.
    void roles()
    {
        QCOMPARE(QAccessible::queryAccessibleInterface(Form1)->role(), QAccessible::Window);
        for (const window::Panel& panel : panelsOf(*Form1)) {
            // The plot sits directly in its panel's group, so its parent is the widget whose role
            // is tested.
            QWidget* group = panel.plot()->parentWidget();
            QCOMPARE(QAccessible::queryAccessibleInterface(group)->role(), QAccessible::Grouping);
            QCOMPARE(QAccessible::queryAccessibleInterface(panel.plot())->role(), QAccessible::Graphic);
        }
        // Compared with the text of the panel's title box, not with a fixed string, so the two
        // must agree whatever the box says.
        QCOMPARE(nameOf(Form1->Panel2), Form1->Edit23->text());
        QCOMPARE(nameOf(Form1->Panel5), Form1->Edit22->text());
        QCOMPARE(QAccessible::queryAccessibleInterface(Form1->Image4)->role(), QAccessible::Graphic);
    }

    // No name a screen reader speaks ends or begins with a blank.
    void namesHaveNoOuterBlanks()
    {
        // Objects with no name pass too, since an empty string equals its trimmed self. The quotes
        // in the message make a stray blank visible.
        for (QAccessibleInterface* iface : walk(QAccessible::queryAccessibleInterface(Form1))) {
            const QString name = iface->text(QAccessible::Name);
            QVERIFY2(name == name.trimmed(), qPrintable(QLatin1Char('"') + name + QLatin1Char('"')));
        }
    }

    // A spinner's Increase and Decrease actions step it once, as a click on
    // its arrow does: the box, the redraw, and the plot's and the formula's
    // new names and description.
    void actionsStepAsAClick_data()
    {
        // Each row starts where the one before left its spinner, so their order matters: a goes 2,
        // 1, 0, 1, the line's scale 20, 19, 20, and the logarithm's b 1, 2, 1. The last row for
        // each spinner brings it back to the value the window began with.
        QTest::addColumn<QString>("spinner");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plotName");
        QTest::addColumn<QString>("formulaName");
        // Taken from Qt rather than spelled out, since doAction and actionNames work with these
        // very strings.
        const QString up = QAccessibleActionInterface::increaseAction();
        const QString down = QAccessibleActionInterface::decreaseAction();
        // valuesAreExposed left the parabola's a at 2.
        QTest::newRow("parabola's a down") << "UpDown6" << down << "Edit5" << "1"
                                           << "Парабола: y = x² + x + 1, масштаб 20"
                                           << "Парабола: формула y = x² + x + 1";
        // At 0 the whole x² term must vanish from both names, not read as 0x².
        QTest::newRow("parabola's a down to 0") << "UpDown6" << down << "Edit5" << "0"
                                                << "Парабола: y = x + 1, масштаб 20" << "Парабола: формула y = x + 1";
        QTest::newRow("parabola's a back up") << "UpDown6" << up << "Edit5" << "1"
                                              << "Парабола: y = x² + x + 1, масштаб 20"
                                              << "Парабола: формула y = x² + x + 1";
        // An empty last column means the formula's name isn't checked in this row.
        QTest::newRow("line's scale down") << "UpDown11" << down << "m2" << "19"
                                           << "Функция прямой: y = 2x + 1, масштаб 19" << "";
        QTest::newRow("line's scale up") << "UpDown11" << up << "m2" << "20"
                                         << "Функция прямой: y = 2x + 1, масштаб 20" << "";
        QTest::newRow("logarithm's b up") << "UpDown23" << up << "Edit17" << "2"
                                          << "Логарифмическая функция: y = log₂ x + 2, масштаб 20"
                                          << "Логарифмическая функция: формула y = log₂ x + 2";
        QTest::newRow("logarithm's b down") << "UpDown23" << down << "Edit17" << "1"
                                            << "Логарифмическая функция: y = log₂ x + 1, масштаб 20"
                                            << "Логарифмическая функция: формула y = log₂ x + 1";
    }

    void actionsStepAsAClick()
    {
        QFETCH(QString, spinner);
        QFETCH(QString, action);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, plotName);
        QFETCH(QString, formulaName);
        auto* updown = Form1->findChild<TUpDown*>(spinner);
        auto* edit = Form1->findChild<controls::TEdit*>(box);
        QVERIFY(updown && edit);
        const auto panels = panelsOf(*Form1);
        // A spinner and the plot it changes have the same parent widget, which is how the panel is
        // found from the spinner alone.
        const auto panel = std::find_if(panels.begin(), panels.end(), [&](const window::Panel& p) {
            return p.plot()->parentWidget() == updown->parentWidget();
        });
        // Marks the plot before the step, so that the check after it can tell a redrawn plot from
        // one left as it was.
        scribble(*panel);
        // The spy must exist before the action, or the click would go uncounted.
        QSignalSpy clicks(updown, &TUpDown::clicked);

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(updown);
        QVERIFY(iface->actionInterface());
        QVERIFY(iface->actionInterface()->actionNames().contains(action));
        iface->actionInterface()->doAction(action);

        // Exactly one: none would mean the action bypassed the click, and two that it stepped or
        // reported twice.
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(edit->text(), text);
        QCOMPARE(iface->valueInterface()->currentValue().toInt(), text.toInt());
        QVERIFY(!scribbled(*panel));
        QCOMPARE((*panel).plot()->bitmap(), freshRedraw(*panel));
        // The events that tell a screen reader are checked through AT-SPI
        // (tests/e2e/atspi_walk.py): Qt sends none without its bridge.
        QCOMPARE(nameOf((*panel).plot()), plotName);
        // The description must contain the bare equation. From "Парабола: y = x² + x + 1, масштаб
        // 20" the first section drops the family and the second the scale, leaving "y = x² + x +
        // 1".
        QVERIFY2(descriptionOf((*panel).plot()).contains(plotName.section(QStringLiteral(": "), 1, 1)
                                                          .section(QStringLiteral(", "), 0, 0)),
                 qPrintable(descriptionOf((*panel).plot())));
        if (!formulaName.isEmpty())
            QCOMPARE(nameOf(formulaOf(*panel)), formulaName);
    }

    // Setting a value moves the spinner there, clamped to its range, with
    // one click and one redraw; setting the value it has does nothing.
    void settingTheValueClamps_data()
    {
        QTest::addColumn<double>("wanted");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("clicks");
        QTest::newRow("inside") << 7.0 << 7 << 1;
        // Tells rounding from cutting off, which would give 3.
        QTest::newRow("rounded") << 3.6 << 4 << 1;
        QTest::newRow("above the maximum") << 99.0 << 20 << 1;
        // Far outside the range of int, so the value has to be clamped while still a double;
        // converting it first would be undefined.
        QTest::newRow("far below the minimum") << -1e300 << -20 << 1;
        // The spinner stands at 1 when each row begins, so this asks for no change and expects no
        // click.
        QTest::newRow("where it is") << 1.0 << 1 << 0;
    }

    void settingTheValueClamps()
    {
        QFETCH(double, wanted);
        QFETCH(int, expected);
        QFETCH(int, clicks);
        QSignalSpy spy(Form1->UpDown4, &TUpDown::clicked);  // cubic's d, -20 to 20
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Form1->UpDown4);
        iface->valueInterface()->setCurrentValue(wanted);
        QCOMPARE(Form1->Edit4->text(), QString::number(expected));
        // Counted before the value is put back below, which would add a click of its own.
        QCOMPARE(spy.size(), clicks);
        // The sign is written apart from the number: -20 gives "x − 20" with the true minus sign
        // U+2212, not a hyphen, and 20 gives "x + 20".
        QCOMPARE(nameOf(Form1->Image1),
                 QStringLiteral("Кубическая функция: y = x³ + x² + x %1, масштаб 20")
                     .arg(expected < 0 ? QStringLiteral("\u2212 %1").arg(-expected)
                                       : QStringLiteral("+ %1").arg(expected)));
        // Each row relies on starting from 1, above all the one that expects no click.
        iface->valueInterface()->setCurrentValue(1);  // back to the start
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("1"));
    }
};

int main(int argc, char** argv)
{
    // The application must exist before any widget does, and being declared first it also outlives
    // the test object.
    controls::TApplication application(argc, argv);
    TestForm1Accessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form1_accessibility.moc"
