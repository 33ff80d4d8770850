// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A name box: how much it keeps, what its undo does, what memory it holds
// however often a pupil pastes, and where its view stands.

#include "controls/tnamebox.h"

#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// The sanitizer's allocator counts for itself; GCC installs no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using controls::TNameBox;

namespace {

constexpr int kFullBox = 32767;

// The heap in use by the whole process, large blocks included: the same
// steps always allocate the same, so this is a count, not a timing.
std::size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Cyrillic, Latin, Greek, CJK, Arabic, digits and emoji beyond the 16-bit
// range, repeated to exactly length UTF-16 units.
QString mixedScripts(qsizetype length)
{
    const QString piece = QStringLiteral("Функция x² αβγ 函数图像 دالة ١٢٣ 📈👍🏽 ");
    QString text;
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    if (text.back().isHighSurrogate())
        text.back() = u'.';  // no half of a pair at the end
    return text;
}

struct Fixture {
    QWidget window;
    TNameBox* name = new TNameBox(QString::fromUtf8("Парабола"), &window);
    TNameBox* other = new TNameBox(QStringLiteral("other"), &window);

    Fixture()
    {
        name->setGeometry(10, 10, 72, 23);
        other->setGeometry(10, 40, 120, 23);
        window.resize(200, 80);
        window.show();
    }
    // Arrives by Tab: the whole text selected, so a paste replaces it.
    void visit() const
    {
        other->setFocus(Qt::OtherFocusReason);
        name->setFocus(Qt::TabFocusReason);
    }
    void paste(const QString& text) const
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(name, QKeySequence::Paste);
    }
};

}  // namespace

class TestNameBox : public QObject {
    Q_OBJECT
private slots:
    void longerPasteIsCut_data();
    void longerPasteIsCut();
    void fullBoxOfMixedScripts();
    void twentyPastesKeepTheMemoryOfOne();

    void undoAndRedo_data();
    void undoAndRedo();
    void undoAfterAFullBoxPaste();
    void contextMenuUndoesAndRedoes();

    void typingScrollsAndAVisitShowsTheStart();
};

void TestNameBox::longerPasteIsCut_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<QString>("expected");
    const QString pasted = mixedScripts(40000);
    QTest::newRow("over the selected text") << true << pasted.left(kFullBox);
    // Into the middle of the name: the name stays, the paste takes the rest.
    QTest::newRow("into the text") << false
                                   << QString::fromUtf8("Пара") + pasted.left(kFullBox - 8)
                                          + QString::fromUtf8("бола");
}

void TestNameBox::longerPasteIsCut()
{
    QFETCH(bool, replacing);
    QFETCH(QString, expected);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.visit();
    if (!replacing)
        f.name->setCursorPosition(4);
    f.paste(mixedScripts(40000));
    QCOMPARE(f.name->text().size(), kFullBox);
    QVERIFY(f.name->text() == expected);  // not QCOMPARE: it would print 32,767 characters
    QCOMPARE(f.other->text(), "other");
}

void TestNameBox::fullBoxOfMixedScripts()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.visit();
    const QString full = mixedScripts(kFullBox);
    f.paste(full);
    QVERIFY(f.name->text() == full);
    QTest::keyClick(f.name, Qt::Key_X);  // a full box takes no more
    QVERIFY(f.name->text() == full);
    QTest::keyClick(f.name, Qt::Key_Backspace);
    QVERIFY(f.name->text() == full.chopped(1));
}

// Qt's line edit alone would keep two undo entries per character of every
// paste (the text it replaced, and the text put in): some 25 MB more after
// twenty pastes of a full box. The box's memory grows until it holds a
// paste as its undo step, with the second paste; after that, more pastes
// add nothing.
void TestNameBox::twentyPastesKeepTheMemoryOfOne()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    const QString full = mixedScripts(kFullBox);
    QGuiApplication::clipboard()->setText(full);
    const auto replaceByPaste = [&] {
        f.visit();
        QTest::keySequence(f.name, QKeySequence::Paste);
        QCoreApplication::processEvents();
    };

    replaceByPaste();
    const std::size_t afterOne = heapInUse();
    replaceByPaste();
    const std::size_t afterTwo = heapInUse();
    for (int i = 2; i < 20; ++i)
        replaceByPaste();
    const std::size_t afterTwenty = heapInUse();

    const std::size_t oneText = kFullBox * sizeof(QChar);
    const auto grew = [](std::size_t from, std::size_t to) {
        return QStringLiteral("%1 bytes more").arg(qint64(to) - qint64(from));
    };
    QVERIFY2(afterTwo <= afterOne + 3 * oneText, qPrintable(grew(afterOne, afterTwo)));
    QVERIFY2(afterTwenty <= afterTwo + oneText / 2, qPrintable(grew(afterTwo, afterTwenty)));
    QVERIFY(f.name->text() == full);
    QVERIFY(f.name->canUndoEdit());
}

void TestNameBox::undoAndRedo_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a typed run is one step") << "abc";
    QTest::newRow("nothing typed") << "";
}

void TestNameBox::undoAndRedo()
{
    QFETCH(QString, typed);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.name->setFocus(Qt::MouseFocusReason);
    f.name->end(false);
    QTest::keyClicks(f.name, typed);
    QTest::keySequence(f.name, QKeySequence::Undo);
    QCOMPARE(f.name->text(), QString::fromUtf8("Парабола"));
    QTest::keySequence(f.name, QKeySequence::Redo);
    QCOMPARE(f.name->text(), QString::fromUtf8("Парабола") + typed);
}

// Right after a paste that made Qt's own history too long to keep, undo
// still brings the name back, with its selection.
void TestNameBox::undoAfterAFullBoxPaste()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.visit();
    f.paste(mixedScripts(kFullBox));
    QTest::keyClick(f.name, Qt::Key_Z);
    QCOMPARE(f.name->text().size(), kFullBox);  // full: the Z went nowhere

    QTest::keySequence(f.name, QKeySequence::Undo);
    QCOMPARE(f.name->text(), QString::fromUtf8("Парабола"));
    QCOMPARE(f.name->selectedText(), QString::fromUtf8("Парабола"));
    QTest::keySequence(f.name, QKeySequence::Redo);
    QCOMPARE(f.name->text().size(), kFullBox);
}

void TestNameBox::contextMenuUndoesAndRedoes()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.visit();
    f.paste(QStringLiteral("Линейная"));
    // The menu's items by their texts, as the pupil finds them.
    const auto menuItem = [&](const char* text) {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), f.name->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(f.name, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* item = nullptr;
        for (QAction* action : menu ? menu->actions() : QList<QAction*>())
            if (action->text().startsWith(QLineEdit::tr(text)))
                item = action;
        return std::make_pair(menu, item);
    };

    auto [menu, undo] = menuItem("&Undo");
    QVERIFY(undo);
    QVERIFY(undo->isEnabled());
    undo->trigger();
    menu->close();
    QCOMPARE(f.name->text(), QString::fromUtf8("Парабола"));

    auto [again, redo] = menuItem("&Redo");
    QVERIFY(redo);
    QVERIFY(redo->isEnabled());
    redo->trigger();
    again->close();
    QCOMPARE(f.name->text(), QString::fromUtf8("Линейная"));
}

// While typing, the view follows the cursor to the end of a long text;
// after the box is left and visited again by keyboard, it shows the start.
void TestNameBox::typingScrollsAndAVisitShowsTheStart()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.visit();
    const QString typed = QStringLiteral("a rather long name for a box this narrow");
    QTest::keyClicks(f.name, typed);
    f.name->grab();  // the view is placed when the box is painted
    // Inside the frame, the left edge shows a later character, the right
    // edge the text's end.
    QVERIFY(f.name->cursorPositionAt(QPoint(2, 0)) > 0);
    QCOMPARE(f.name->cursorPositionAt(QPoint(f.name->width() - 3, 0)), typed.size());

    QTest::keyClick(f.name, Qt::Key_Tab);
    QVERIFY(f.other->hasFocus());
    QTest::keyClick(f.other, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(f.name->hasFocus());
    QCOMPARE(f.name->selectedText(), typed);
    f.name->grab();
    QCOMPARE(f.name->cursorPositionAt(QPoint(2, 0)), 0);
}

QTEST_MAIN(TestNameBox)
#include "tst_name_box.moc"
