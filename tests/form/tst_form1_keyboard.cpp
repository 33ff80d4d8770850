// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stepping a value with the keyboard: "+" and "-" in a value box step its
// spinner as a click on its arrow does, redraw included; a held key steps
// once per repeat and stops at the end of the range. Arrow keys and the
// name boxes keep their own meaning.

#include "panels.h"
#include "window_fixture.h"

#include <QtTest>

using controls::TEdit;
using controls::TUpDown;

namespace {

// The panel a box belongs to, for the redraw check.
window::Panel& panelWith(const TEdit* box)
{
    for (window::Panel& panel : panelsOf(*Form1)) {
        if (panel.controls().scaleBox == box)
            return panel;
        for (const TEdit* coefficient : panel.controls().coefficientBoxes)
            if (coefficient == box)
                return panel;
    }
    qFatal("box of no panel");
}

void press(QWidget* box, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {},
           bool autoRepeat = false)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(box, &event);
}

}  // namespace

class TestForm1Keyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(showForm1()); }

    // Every value box with its spinner's range and start value, as the
    // window's layout gives them.
    void plusAndMinusStep_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("start");
        const struct {
            const char* box;
            int min, max, start;
        } rows[] = {
            {"Edit1", -10, 10, 1}, {"Edit2", -10, 10, 1}, {"Edit3", -10, 10, 1}, {"Edit4", -20, 20, 1},
            {"m", 5, 50, 20},      {"Edit7", -10, 10, 2}, {"Edit8", -10, 10, 1}, {"m2", 0, 100, 20},
            {"Edit5", -10, 10, 1}, {"Edit6", -10, 10, 1}, {"Edit9", -10, 10, 1}, {"m1", 5, 50, 20},
            {"Edit10", -10, 10, 1}, {"Edit11", -10, 10, 1}, {"m3", 5, 50, 20}, {"Edit12", 1, 10, 2},
            {"Edit13", -10, 10, 1}, {"m4", 5, 50, 20},    {"Edit16", 2, 10, 2}, {"Edit17", 1, 10, 1},
            {"m6", 5, 50, 20},
        };
        for (const auto& row : rows)
            QTest::newRow(row.box) << QString::fromLatin1(row.box) << row.min << row.max << row.start;
    }

    void plusAndMinusStep()
    {
        QFETCH(QString, box);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, start);
        auto* edit = Form1->findChild<TEdit*>(box);
        QVERIFY(edit);
        const window::Panel& panel = panelWith(edit);
        edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->text(), QString::number(start));

        const struct {
            Qt::Key key;
            const char* text;
            Qt::KeyboardModifiers modifiers;
            int step;
        } keys[] = {
            {Qt::Key_Plus, "+", Qt::ShiftModifier, 1},  {Qt::Key_Minus, "-", {}, -1},
            {Qt::Key_Equal, "=", {}, 1},                {Qt::Key_Minus, "-", Qt::KeypadModifier, -1},
            {Qt::Key_Plus, "+", Qt::KeypadModifier, 1}, {Qt::Key_Minus, "-", {}, -1},
        };
        int expected = start;
        for (const auto& key : keys) {
            scribble(panel);
            press(edit, key.key, QString::fromLatin1(key.text), key.modifiers);
            expected += key.step;
            QCOMPARE(edit->text(), QString::number(expected));
            QVERIFY2(!scribbled(panel), key.text);  // redrawn
            QCOMPARE(panel.plot()->bitmap(), freshRedraw(panel));
        }

        // Held "+": one step per repeat up to the maximum, then nothing, not
        // even a redraw.
        for (int value = start + 1; value <= max; ++value) {
            press(edit, Qt::Key_Plus, QStringLiteral("+"), {}, value > start + 1);
            QCOMPARE(edit->text(), QString::number(value));
        }
        QCOMPARE(panel.plot()->bitmap(), freshRedraw(panel));
        scribble(panel);
        press(edit, Qt::Key_Plus, QStringLiteral("+"), {}, true);
        press(edit, Qt::Key_Equal, QStringLiteral("="));
        QCOMPARE(edit->text(), QString::number(max));
        QVERIFY(scribbled(panel));

        // Held "-" down to the minimum, and past it.
        for (int value = max - 1; value >= min; --value)
            press(edit, Qt::Key_Minus, QStringLiteral("-"), {}, value < max - 1);
        QCOMPARE(edit->text(), QString::number(min));
        QCOMPARE(panel.plot()->bitmap(), freshRedraw(panel));
        scribble(panel);
        press(edit, Qt::Key_Minus, QStringLiteral("-"), {}, true);
        press(edit, Qt::Key_Minus, QStringLiteral("-"), Qt::KeypadModifier);
        QCOMPARE(edit->text(), QString::number(min));
        QVERIFY(scribbled(panel));

        // Back to the start through the real key path, for the next rows.
        for (int value = min; value < start; ++value)
            QTest::keyClick(edit, Qt::Key_Plus, Qt::ShiftModifier);
        QCOMPARE(edit->text(), QString::number(start));
    }

    // A step from the keyboard starts from what the box shows, as a click does:
    // after the track bar set 35, "+" gives 36.
    void keysFollowTheTrackBar()
    {
        Form1->TrackBar3->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 15; ++i)
            QTest::keyClick(Form1->TrackBar3, Qt::Key_Right);
        QCOMPARE(Form1->m1->text(), QStringLiteral("35"));
        QTest::keyClick(Form1->m1, Qt::Key_Plus, Qt::ShiftModifier);
        QCOMPARE(Form1->m1->text(), QStringLiteral("36"));
        QCOMPARE(Form1->TrackBar3->position(), 35);
        QTest::keyClick(Form1->m1, Qt::Key_Minus);
        QTest::keyClick(Form1->TrackBar3, Qt::Key_Home);
        QTest::keyClick(Form1->TrackBar3, Qt::Key_End);
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(Form1->TrackBar3, Qt::Key_Left);
        QCOMPARE(Form1->m1->text(), QStringLiteral("20"));
    }

    // The arrows, other letters and keys with Ctrl leave a value box's number.
    void otherKeysDoNotStep_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Up") << int(Qt::Key_Up) << 0;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0;
        QTest::newRow("Right") << int(Qt::Key_Right) << 0;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0;
        QTest::newRow("digit") << int(Qt::Key_7) << 0;
        QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << int(Qt::ControlModifier);
        QTest::newRow("Alt+-") << int(Qt::Key_Minus) << int(Qt::AltModifier);
    }

    void otherKeysDoNotStep()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Form1->Edit6->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form1->Edit6, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Form1->Edit6->text(), QStringLiteral("1"));
        QCOMPARE(Form1->UpDown7->position(), 1);
    }

    // In a name box "+" and "-" are letters like any other.
    void nameBoxesTakeTheSigns()
    {
        Form1->Edit21->setFocus(Qt::TabFocusReason);  // whole text selected
        QTest::keyClicks(Form1->Edit21, QStringLiteral("y=+-"));
        QCOMPARE(Form1->Edit21->text(), QStringLiteral("y=+-"));
        QCOMPARE(Form1->Edit5->text(), QStringLiteral("1"));
        Form1->Edit21->setText(QStringLiteral("Парабола"));
    }
};

int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestForm1Keyboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form1_keyboard.moc"
