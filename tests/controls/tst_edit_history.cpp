// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/edit_history.h"

#include <QTest>

using controls::EditHistory;
using controls::EditState;

namespace {

// Cursor and anchor get the same offset, so the state has no selection.
EditState at(const QString& text, int cursor)
{
    return {text, cursor, cursor};
}

// Types text into history one keystroke at a time, from state, and returns
// where it ends.
EditState type(EditHistory& history, EditState state, const QString& text)
{
    for (QChar c : text) {
        // Each keystroke is recorded as a pair of states, before and after. The anchor moves along
        // with the cursor, so no selection appears between keystrokes, and the state after one
        // keystroke is the state before the next.
        EditState next = state;
        next.text.insert(state.cursor, c);
        next.cursor = next.anchor = state.cursor + 1;
        history.record(state, next);
        state = next;
    }
    return state;
}

}  // namespace

// Every test builds its own EditHistory, so no steps carry over from one test to another and their
// order does not matter.
class TestEditHistory : public QObject {
    Q_OBJECT
private slots:
    void aTypedRunIsOneStep();
    void aRunEndsWhereTheCursorMoved_data();
    void aRunEndsWhereTheCursorMoved();
    void undoThenRedoWalksBothWays();
    void aNewEditDropsTheRedoSteps();
    void theBudgetDropsTheOldestSteps();
    void aFullBoxStillHasOneStep();
    void stepsAreCapped();
};

void TestEditHistory::aTypedRunIsOneStep()
{
    EditHistory history;
    const EditState start = at("ab", 2);
    const EditState typed = type(history, start, "cdef");

    const auto back = history.undo(typed);
    // undo returns an empty optional when there is no step, so this check has to come before the
    // dereference.
    QVERIFY(back);
    QCOMPARE(*back, start);
    // Four keystrokes were recorded, yet one undo went from "abcdef" to "ab" and used up the
    // history.
    QVERIFY(!history.canUndo());
}

void TestEditHistory::aRunEndsWhereTheCursorMoved_data()
{
    QTest::addColumn<int>("secondRunAt");
    QTest::addColumn<QString>("afterOneUndo");
    // Typing "cd" after "ab" leaves the cursor at 4. An "x" typed there joins the run, so one undo
    // takes "abcdx" back to "ab"; typed at 0 it makes "xabcd" and a step of its own, so one undo
    // gives "abcd".
    QTest::newRow("typing on where it ended") << 4 << "ab";
    QTest::newRow("typing elsewhere") << 0 << "abcd";
}

// A run continues only from where the last keystroke left the cursor.
void TestEditHistory::aRunEndsWhereTheCursorMoved()
{
    QFETCH(int, secondRunAt);
    QFETCH(QString, afterOneUndo);
    EditHistory history;
    EditState state = type(history, at("ab", 2), "cd");
    // The move itself is not recorded: the history can notice it only from the state before the
    // next keystroke.
    state.cursor = state.anchor = secondRunAt;
    state = type(history, state, "x");

    const auto back = history.undo(state);
    QVERIFY(back);
    QCOMPARE(back->text, afterOneUndo);
}

void TestEditHistory::undoThenRedoWalksBothWays()
{
    EditHistory history;
    const EditState first = at("one", 3);
    const EditState pasted{"one two", 7, 7};
    const EditState replaced{"three", 5, 0};  // the whole text selected backwards
    history.record(first, pasted);
    history.record(pasted, replaced);

    // The caller passes the state it is leaving, which redo later hands back. Whole states are
    // compared, so cursor and anchor must come back along with the text.
    QCOMPARE(*history.undo(replaced), pasted);
    QCOMPARE(*history.undo(pasted), first);
    // An undo with nothing left must not disturb the redo steps, which the next two lines still
    // walk.
    QVERIFY(!history.undo(first));
    QCOMPARE(*history.redo(first), pasted);
    QCOMPARE(*history.redo(pasted), replaced);
    QVERIFY(!history.canRedo());
}

void TestEditHistory::aNewEditDropsTheRedoSteps()
{
    EditHistory history;
    history.record(at("a", 1), at("ab", 2));
    QVERIFY(history.undo(at("ab", 2)));
    QVERIFY(history.canRedo());
    history.record(at("a", 1), at("", 0));
    QVERIFY(!history.canRedo());
    QCOMPARE(history.undo(at("", 0))->text, "a");
}

// Ten pastes of a 10,000-character text: only what fits the budget stays,
// and the newest steps are the ones kept.
void TestEditHistory::theBudgetDropsTheOldestSteps()
{
    EditHistory history;
    EditState state = at("start", 5);
    for (int i = 0; i < 10; ++i) {
        // Each paste is one repeated letter, from "а" for the first to "й" for the tenth, so the
        // first character tells which text came back.
        const EditState pasted = at(QString(10000, QChar(u'а' + i)), 10000);
        history.record(state, pasted);
        state = pasted;
    }
    QVERIFY(history.keptCharacters() <= EditHistory::kCharacterBudget);
    QStringList undone;
    while (const auto back = history.undo(state)) {
        undone << back->text.left(1);
        state = *back;
    }
    // 32,767 characters hold three texts of 10,000: the pastes before the
    // last one, newest first.
    QCOMPARE(undone, (QStringList{"и", "з", "ж"}));
}

void TestEditHistory::aFullBoxStillHasOneStep()
{
    EditHistory history;
    const EditState full = at(QString(EditHistory::kCharacterBudget, u'x'), 0);
    const EditState other = at(QString(EditHistory::kCharacterBudget, u'y'), 0);
    history.record(full, other);
    // One text alone takes up the whole budget, and the step must still be kept.
    QCOMPARE(*history.undo(other), full);
    QCOMPARE(*history.redo(full), other);
    // Each text is as long as the budget, so this holds only while no more than one of them is
    // counted.
    QVERIFY(history.keptCharacters() <= EditHistory::kCharacterBudget);
}

void TestEditHistory::stepsAreCapped()
{
    EditHistory history;
    EditState state = at("", 0);
    for (std::size_t i = 0; i < EditHistory::kMaxSteps + 20; ++i) {
        const EditState next = at(QString::number(i), 0);  // no typing run: one step each
        history.record(state, next);
        state = next;
    }
    std::size_t steps = 0;
    while (const auto back = history.undo(state)) {
        state = *back;
        ++steps;
    }
    QCOMPARE(steps, EditHistory::kMaxSteps);
    // The steps dropped are those that started from "" and from "0" to "18", so the oldest one
    // left goes back to "19".
    QCOMPARE(state.text, QString::number(19));  // the 20 oldest went
}

QTEST_GUILESS_MAIN(TestEditHistory)
#include "tst_edit_history.moc"
