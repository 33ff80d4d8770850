// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader gets from a box's text interface, in-process: every
// piece at, before and after every offset, for every kind of piece, against
// pieces worked out by hand; the attributes as one run; edits only where the
// box takes them; and the value box as one spin button with its spinner.

#include "controls/accessible_spin_field.h"
#include "controls/accessible_text.h"
#include "controls/tnamebox.h"
#include "controls/tupdown.h"
#include "controls/tvaluebox.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <vector>

using controls::TNameBox;
using controls::TUpDown;
using controls::TValueBox;

namespace {

struct Piece {
    int start;
    int end;
};
using Pieces = std::vector<Piece>;

// The pieces of each text, worked out by hand: a word runs to the next
// word's first character, the line is the whole text.
struct Sample {
    const char* name;
    QString text;
    Pieces characters;
    Pieces words;
};

std::vector<Sample> samples()
{
    return {
        {"20", QStringLiteral("20"), {{0, 1}, {1, 2}}, {{0, 2}}},
        {"-10", QStringLiteral("-10"), {{0, 1}, {1, 2}, {2, 3}}, {{0, 3}}},
        // "Кубическая" is 10 letters, the blank is offset 10, "функция" 11..17.
        {"name", QStringLiteral("Кубическая функция"),
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11},
          {11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 16}, {16, 17}, {17, 18}},
         {{0, 11}, {11, 18}}},
        {"empty", QString(), {}, {}},
    };
}

// The piece holding offset, by a plain search of the hand-made list; -1
// past the last.
int indexHolding(const Pieces& pieces, int offset)
{
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].start <= offset && offset < pieces[i].end)
            return int(i);
    return -1;
}

struct Answer {
    QString text;
    int start;
    int end;
};

Answer ask(QAccessibleTextInterface* text, char which, int offset, QAccessible::TextBoundaryType type)
{
    Answer answer{QString(), -9, -9};
    if (which == 'a')
        answer.text = text->textAtOffset(offset, type, &answer.start, &answer.end);
    else if (which == 'b')
        answer.text = text->textBeforeOffset(offset, type, &answer.start, &answer.end);
    else
        answer.text = text->textAfterOffset(offset, type, &answer.start, &answer.end);
    return answer;
}

QString describe(const Answer& a)
{
    return QStringLiteral("«%1» (%2, %3)").arg(a.text).arg(a.start).arg(a.end);
}

QString describe(const QString& text, int start, int end)
{
    return QStringLiteral("«%1» (%2, %3)").arg(text.mid(start, end - start)).arg(start).arg(end);
}

}  // namespace

class TestAccessibleText : public QObject {
    Q_OBJECT
private slots:
    void everyOffsetEveryPiece_data();
    void everyOffsetEveryPiece();
    void offsetsOutsideAndConventions();
    void attributesCoverTheWholeText();
    void readOnlyBoxRefusesEdits();
    void nameBoxTakesEditsAsTyping();
    void lineEditsOfDialogsAreCovered();
    void valueBoxIsTheSpinButton();
};

void TestAccessibleText::everyOffsetEveryPiece_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    for (const Sample& s : samples())
        for (auto [type, name] : {std::pair{QAccessible::CharBoundary, "character"},
                                  {QAccessible::WordBoundary, "word"},
                                  {QAccessible::SentenceBoundary, "sentence"},
                                  {QAccessible::LineBoundary, "line"},
                                  {QAccessible::ParagraphBoundary, "paragraph"}})
            QTest::addRow("%s, %s", s.name, name) << s.text << int(type);
}

// Offsets 0..length-1 fall in a piece; at the length, the character is the
// empty one there and the word, sentence or line the last one.
void TestAccessibleText::everyOffsetEveryPiece()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    const auto boundary = QAccessible::TextBoundaryType(type);
    Sample sample;
    for (const Sample& s : samples())
        if (s.text == text)
            sample = s;
    const int length = int(text.size());
    const Pieces whole = length ? Pieces{{0, length}} : Pieces{};
    const Pieces& pieces = boundary == QAccessible::CharBoundary ? sample.characters
                           : boundary == QAccessible::WordBoundary ? sample.words
                                                                    : whole;  // a sentence, a line

    QWidget window;
    auto* box = new TNameBox(text, &window);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    QVERIFY(face && face->textInterface());
    QAccessibleTextInterface* faceText = face->textInterface();
    QCOMPARE(faceText->characterCount(), length);

    for (int offset = 0; offset <= length; ++offset) {
        int at = indexHolding(pieces, offset);
        if (offset == length)
            at = boundary == QAccessible::CharBoundary || pieces.empty() ? int(pieces.size())
                                                                        : int(pieces.size()) - 1;
        const auto expected = [&](int index) {
            if (index < 0)
                return describe(text, 0, 0);
            if (index >= int(pieces.size()))
                return describe(text, length, length);
            return describe(text, pieces[std::size_t(index)].start, pieces[std::size_t(index)].end);
        };
        QCOMPARE(describe(ask(faceText, 'a', offset, boundary)), expected(at));
        QCOMPARE(describe(ask(faceText, 'b', offset, boundary)), expected(at - 1));
        QCOMPARE(describe(ask(faceText, 'a', offset, boundary)), expected(at));
        QCOMPARE(describe(ask(faceText, 'f', offset, boundary)), expected(at + 1));
    }
}

// Outside the text there is no piece; -1 stands for the length and -2 for
// the cursor, as Qt's readers pass them.
void TestAccessibleText::offsetsOutsideAndConventions()
{
    QWidget window;
    auto* box = new TNameBox(QStringLiteral("Кубическая функция"), &window);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    for (auto type : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary}) {
        QCOMPARE(describe(ask(text, 'a', 19, type)), "«» (-1, -1)");
        QCOMPARE(describe(ask(text, 'b', -3, type)), "«» (-1, -1)");
        QCOMPARE(describe(ask(text, 'f', 1000, type)), "«» (-1, -1)");
    }
    QCOMPARE(describe(ask(text, 'a', -1, QAccessible::WordBoundary)), "«функция» (11, 18)");
    box->setCursorPosition(3);
    QCOMPARE(describe(ask(text, 'a', -2, QAccessible::WordBoundary)), "«Кубическая » (0, 11)");
    QCOMPARE(describe(ask(text, 'a', -2, QAccessible::CharBoundary)), "«и» (3, 4)");
}

void TestAccessibleText::attributesCoverTheWholeText()
{
    QWidget window;
    for (const Sample& s : samples()) {
        auto* box = new TValueBox(s.text, &window);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
        const int length = int(s.text.size());
        for (int offset = 0; offset <= length; ++offset) {
            int start = -9;
            int end = -9;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, length);
        }
    }
}

void TestAccessibleText::readOnlyBoxRefusesEdits()
{
    QWidget window;
    auto* box = new TValueBox(QStringLiteral("20"), &window);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    QVERIFY(face->state().readOnly);
    QVERIFY(face->editableTextInterface());
    face->editableTextInterface()->deleteText(0, 2);
    face->editableTextInterface()->insertText(0, QStringLiteral("7"));
    face->editableTextInterface()->replaceText(0, 1, QStringLiteral("9"));
    face->setText(QAccessible::Value, QStringLiteral("99"));
    QCOMPARE(box->text(), "20");
}

// A reader's edit is an edit like typing: the box's undo takes it back.
void TestAccessibleText::nameBoxTakesEditsAsTyping()
{
    QWidget window;
    auto* box = new TNameBox(QStringLiteral("Парабола"), &window);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    QVERIFY(face->state().editable);
    face->editableTextInterface()->replaceText(0, 8, QStringLiteral("Линия"));
    QCOMPARE(box->text(), QStringLiteral("Линия"));
    face->editableTextInterface()->insertText(5, QStringLiteral(" 2"));
    QCOMPARE(box->text(), QStringLiteral("Линия 2"));
    box->undoEdit();
    QCOMPARE(box->text(), QStringLiteral("Линия"));
    box->undoEdit();
    QCOMPARE(box->text(), QStringLiteral("Парабола"));
}

// Qt's own line edits (a file dialog's name, a print dialog's range) get the
// same answers; a spin box's inner line edit stays the spin box's.
void TestAccessibleText::lineEditsOfDialogsAreCovered()
{
    QWidget window;
    auto* plain = new QLineEdit(QStringLiteral("parabola_a1_b-2_c1_h20.png"), &window);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(plain)->textInterface();
    QVERIFY(text);
    QCOMPARE(describe(ask(text, 'a', 26, QAccessible::WordBoundary)), "«parabola_a1_b-2_c1_h20.png» (0, 26)");
    int start = -9;
    int end = -9;
    text->attributes(26, &start, &end);
    QCOMPARE(end - start, 26);

    controls::AccessibleSpinField::install();  // as the application object does
    auto* spin = new QSpinBox(&window);
    spin->setRange(1, 999);
    spin->setValue(20);
    QAccessibleInterface* spinFace = QAccessible::queryAccessibleInterface(spin);
    QCOMPARE(spinFace->role(), QAccessible::SpinBox);
    QVERIFY(spinFace->textInterface() && spinFace->valueInterface());
    QCOMPARE(describe(ask(spinFace->textInterface(), 'a', 2, QAccessible::WordBoundary)), "«20» (0, 2)");
    spinFace->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(spinFace->valueInterface()->currentValue().toInt(), 21);
    // Its inner line edit is read through it, and is no box of its own.
    auto* inner = spin->findChild<QLineEdit*>(QStringLiteral("qt_spinbox_lineedit"));
    QVERIFY(inner);
    QVERIFY(!dynamic_cast<controls::AccessibleTextBox*>(QAccessible::queryAccessibleInterface(inner)));
}

void TestAccessibleText::valueBoxIsTheSpinButton()
{
    QWidget window;
    auto* box = new TValueBox(QString(), &window);
    box->setAccessibleName(QStringLiteral("Парабола: коэффициент a"));
    QAccessibleInterface* alone = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(alone->role(), QAccessible::EditableText);
    QVERIFY(!alone->valueInterface());

    auto* spinner = new TUpDown(&window);
    spinner->setMin(-10);
    spinner->setMax(10);
    spinner->setAssociate(box);
    spinner->setPosition(1);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(face->role(), QAccessible::SpinBox);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Парабола: коэффициент a"));
    QCOMPARE(face->text(QAccessible::Value), "1");
    QVERIFY(face->valueInterface());
    QCOMPARE(face->valueInterface()->currentValue().toInt(), 1);
    QCOMPARE(face->valueInterface()->minimumValue().toInt(), -10);
    QCOMPARE(face->valueInterface()->maximumValue().toInt(), 10);
    QVERIFY(face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(box->text(), "2");
    face->valueInterface()->setCurrentValue(99);
    QCOMPARE(box->text(), "10");

    delete spinner;
    QCOMPARE(face->role(), QAccessible::EditableText);
}

QTEST_MAIN(TestAccessibleText)
#include "tst_accessible_text.moc"
