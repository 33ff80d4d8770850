// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tnamebox.h"
#include "controls/tvaluebox.h"

#include <QClipboard>
#include <QMenu>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

#include <memory>

using controls::TEdit;
using controls::TNameBox;
using controls::TValueBox;

namespace {

// A value box, a name box and a bystander box in one shown, active window.
struct Fixture {
    // The boxes are children of this window, which deletes them, so the raw pointers need no
    // delete. It must stay the first member, because the initialisers below hand its address to
    // the boxes as their parent.
    QWidget window;
    TValueBox* value = new TValueBox("20", &window);
    TNameBox* name = new TNameBox(QString::fromUtf8("Парабола"), &window);
    TNameBox* bystander = new TNameBox("credit", &window);

    Fixture()
    {
        // The rows do not overlap (y runs 10 to 32, 40 to 62 and 70 to 92), so a mouse event sent
        // to one box cannot fall on another.
        value->setGeometry(10, 10, 32, 23);
        name->setGeometry(10, 40, 72, 23);
        bystander->setGeometry(10, 70, 120, 23);
        window.resize(200, 120);
        // Showing the window does not make it active at once. Tests that move the focus therefore
        // wait with qWaitForWindowActive() before they touch the boxes.
        window.show();
    }
    // Lets one test body run on both kinds of box: true gives the value box, false the name box.
    // The cast gives the conditional a common type, since its two branches point to different
    // classes.
    TEdit* box(bool readOnly) const { return readOnly ? static_cast<TEdit*>(value) : name; }
};

// Plays a drag by sending the enter and then the drop straight to the box, with no real drag
// session. Sending is synchronous, so the mime data on the stack outlives both events.
void dropText(TEdit* box, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPointF at(box->width() / 2, box->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
}

// QTest::keyClicks() takes Latin-1 only; a keyboard of any script sends
// key events carrying the typed text.
void typeText(QWidget* widget, const QString& text)
{
    // The loop goes by UTF-16 unit, so a character outside the Basic Multilingual Plane would
    // arrive as two separate events. The texts typed in these tests contain none.
    for (QChar c : text) {
        // The key code is left unknown, so the only thing the box can act on is the text carried
        // by the event.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

}  // namespace

// Qt Test runs each slot that has a _data partner once for every row of it. Every test builds its
// own Fixture, so no box state passes between rows. The clipboard does pass on, so a test that
// pastes or copies first writes a value of its own there.
class TestTEdit : public QObject {
    Q_OBJECT
private slots:
    void keyboardFocusSelectsAll_data();
    void keyboardFocusSelectsAll();
    void mouseClickDoesNotSelectAll_data();
    void mouseClickDoesNotSelectAll();

    void readOnlyRefusesEdits_data();
    void readOnlyRefusesEdits();
    void readOnlyContextMenuChangesNothing();
    void nameBoxTakesInputMethodText();
    void readOnlyIgnoresUnaskedInputMethodText();
    void readOnlyTextCanBeCopied();

    void nameBoxTakesAnyText_data();
    void nameBoxTakesAnyText();

    void valueTooWideShowsItsStart();
};

// Crosses both kinds of box with four focus reasons, giving eight rows. The kind goes into the row
// name so that a failure tells which box it was.
void TestTEdit::keyboardFocusSelectsAll_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<Qt::FocusReason>("reason");
    for (bool readOnly : {true, false}) {
        const char* kind = readOnly ? "value box" : "name box";
        QTest::addRow("%s, Tab", kind) << readOnly << Qt::TabFocusReason;
        QTest::addRow("%s, Shift+Tab", kind) << readOnly << Qt::BacktabFocusReason;
        QTest::addRow("%s, window activated", kind) << readOnly << Qt::ActiveWindowFocusReason;
        // OtherFocusReason is what setFocus() uses when called without an argument, so this row
        // stands for plain calls from code.
        QTest::addRow("%s, from code", kind) << readOnly << Qt::OtherFocusReason;
    }
}

void TestTEdit::keyboardFocusSelectsAll()
{
    QFETCH(bool, readOnly);
    QFETCH(Qt::FocusReason, reason);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // The focus is parked elsewhere first. If the box already had it, setFocus() would deliver no
    // focus event and the reason would never reach the box.
    f.bystander->setFocus();
    TEdit* box = f.box(readOnly);
    // Moving the cursor also clears any selection, so the selection checked below can come only
    // from the focus change.
    box->setCursorPosition(0);

    box->setFocus(reason);

    QVERIFY(box->hasFocus());
    QCOMPARE(box->selectedText(), box->text());
    // A plain QLineEdit::selectAll() leaves the cursor at the end, position 2 for "20". Position 0
    // with everything selected means the selection was made from the end back to the start.
    QCOMPARE(box->cursorPosition(), 0);  // the view at the text's start
}

void TestTEdit::mouseClickDoesNotSelectAll_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("value box") << true;
    QTest::newRow("name box") << false;
}

void TestTEdit::mouseClickDoesNotSelectAll()
{
    QFETCH(bool, readOnly);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.bystander->setFocus();
    TEdit* box = f.box(readOnly);

    // The click lands near the right edge, at x = 29 in the 32 pixel value box and x = 69 in the
    // 72 pixel name box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 3, box->height() / 2));

    QVERIFY(box->hasFocus());
    QVERIFY(!box->hasSelectedText());
}

// Does what an input method does: asks whether the box takes its text, and
// commits the text only if it does. Returns whether the box took it.
bool commitFromInputMethod(TEdit* box, const QString& text)
{
    // The early return means that no event is sent when the box says no. The "input method" row of
    // readOnlyRefusesEdits relies on that false result.
    if (!box->inputMethodQuery(Qt::ImEnabled).toBool())
        return false;
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(box, &commit);
    return true;
}

void TestTEdit::nameBoxTakesInputMethodText()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.bystander->setFocus();
    f.name->setFocus(Qt::TabFocusReason);  // whole text selected: the commit replaces it
    QVERIFY(commitFromInputMethod(f.name, QString::fromUtf8("函数")));
    QCOMPARE(f.name->text(), QString::fromUtf8("函数"));
}

// A read-only box must not take committed text even from an input method
// that sends it without asking.
void TestTEdit::readOnlyIgnoresUnaskedInputMethodText()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.bystander->setFocus();
    // Focusing by Tab selects the whole text, so a commit that got through would leave "x" and not
    // merely add to "20".
    f.value->setFocus(Qt::TabFocusReason);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("x"));
    QCoreApplication::sendEvent(f.value, &commit);
    QCOMPARE(f.value->text(), "20");
}

// Each string here is matched by a branch in readOnlyRefusesEdits(). A new row needs a branch
// there too, because an unmatched string performs no action and the comparisons would hold without
// testing anything.
void TestTEdit::readOnlyRefusesEdits_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("typing digits") << "type";
    QTest::newRow("Backspace") << "backspace";
    QTest::newRow("Delete") << "delete";
    QTest::newRow("cut") << "cut";
    QTest::newRow("paste") << "paste";
    QTest::newRow("undo") << "undo";
    QTest::newRow("drop") << "drop";
    QTest::newRow("input method commit") << "input method";
}

void TestTEdit::readOnlyRefusesEdits()
{
    QFETCH(QString, action);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // The clipboard text differs from the box's "20", so a paste that took effect would show in
    // the comparison below.
    QGuiApplication::clipboard()->setText("99");
    f.bystander->setFocus();
    f.value->setFocus(Qt::TabFocusReason);  // whole text selected

    if (action == "type")
        typeText(f.value, QString::fromUtf8("75я"));
    else if (action == "backspace")
        QTest::keyClick(f.value, Qt::Key_Backspace);
    else if (action == "delete")
        QTest::keyClick(f.value, Qt::Key_Delete);
    else if (action == "cut")
        QTest::keySequence(f.value, QKeySequence::Cut);
    else if (action == "paste")
        QTest::keySequence(f.value, QKeySequence::Paste);
    else if (action == "undo")
        QTest::keySequence(f.value, QKeySequence::Undo);
    else if (action == "drop")
        dropText(f.value, "99");
    else if (action == "input method")
        QVERIFY(!commitFromInputMethod(f.value, QString::fromUtf8("x١٢")));

    // The neighbours are compared as well, so that input refused by the value box is also known
    // not to have ended up in another box.
    QCOMPARE(f.value->text(), "20");
    QCOMPARE(f.name->text(), QString::fromUtf8("Парабола"));
    QCOMPARE(f.bystander->text(), "credit");
}

// Triggers every enabled entry of the box's own menu in turn and checks that the text survives
// them all. No focus is involved, so the test does not wait for the window.
void TestTEdit::readOnlyContextMenuChangesNothing()
{
    Fixture f;
    QGuiApplication::clipboard()->setText("99");
    // Entries such as Cut and Delete depend on a selection. Without one they could be disabled for
    // that reason alone and would be skipped below.
    f.value->selectAll();
    // createStandardContextMenu() hands ownership to the caller, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(f.value->createStandardContextMenu());
    for (QAction* item : menu->actions())
        if (item->isEnabled())
            item->trigger();
    QCOMPARE(f.value->text(), "20");
}

void TestTEdit::readOnlyTextCanBeCopied()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // A known earlier value on the clipboard, so that "-10" can be found there only if the copy
    // worked.
    QGuiApplication::clipboard()->setText("before");
    // Read-only stops the user's edits, not setText(), so the program can still write the box.
    f.value->setText("-10");
    f.bystander->setFocus();
    f.value->setFocus(Qt::TabFocusReason);
    QTest::keySequence(f.value, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), "-10");
}

void TestTEdit::nameBoxTakesAnyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    // 30000 letters stay below QLineEdit's default limit of 32767. They are pasted because typing
    // them would take 60000 key events.
    QTest::newRow("long text, pasted") << QString(30000, QChar(0x044F)) << true;
    QTest::newRow("Latin, typed") << "Quadratic y=x^2 !@#$%" << false;
    QTest::newRow("Cyrillic, typed") << QString::fromUtf8("Функция прямой") << false;
    QTest::newRow("CJK and Hebrew, typed") << QString::fromUtf8("函数 פונקציה") << false;
    QTest::newRow("Arabic and Greek, pasted") << QString::fromUtf8("دالة συνάρτηση") << true;
    QTest::newRow("control characters, pasted") << QString::fromUtf8("a\tb\u0001c") << true;
}

void TestTEdit::nameBoxTakesAnyText()
{
    QFETCH(QString, text);
    QFETCH(bool, paste);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.name->setFocus(Qt::TabFocusReason);  // selected, so the input replaces it

    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(f.name, QKeySequence::Paste);
    } else {
        typeText(f.name, text);
    }

    QCOMPARE(f.name->text(), text);
    QCOMPARE(f.value->text(), "20");
    QCOMPARE(f.bystander->text(), "credit");
}

// A number wider than the box can hold even condensed still shows from its
// first character after every write, wherever the cursor stood before.
void TestTEdit::valueTooWideShowsItsStart()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.value->setGeometry(10, 10, 17, 23);
    for (const char* number : {"-1234567890", "-9876543210"}) {
        // A cursor at the end makes the box scroll to its end when painted. In the second round
        // that text is the overlong first number, so the view really starts out scrolled.
        f.value->setCursorPosition(f.value->text().size());
        f.value->grab();
        f.value->setText(number);
        f.value->grab();  // the view is placed when the box is painted
        // Asks which text position lies at the left edge. Position 0 means the first character is
        // there; a view still scrolled along would give a larger number.
        QCOMPARE(f.value->cursorPositionAt(QPoint(2, 0)), 0);
    }
}

// Generates main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestTEdit)
#include "tst_tedit.moc"
