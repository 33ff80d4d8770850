// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tapplication.h"
#include "panels.h"
#include "window_fixture.h"
#include "unit1.h"

#include <QtTest>

#include <QClipboard>

using controls::TEdit;
using controls::TUpDown;

namespace {

// Gives one "name=text" entry per box, for example "Edit7=2". The order of findChildren stays the
// same while no box is added or removed, so two snapshots can be compared entry by entry and a
// difference names its box.
QStringList allBoxTexts(const TForm1& form)
{
    QStringList texts;
    for (const TEdit* box : form.findChildren<TEdit*>())
        texts << box->objectName() + u'=' + box->text();
    return texts;
}

QColor pixelOf(const QImage& image, QPoint p)
{
    return image.pixelColor(p);
}

// The window's creation as the events delivered meanwhile show it: whether
// Form1 already pointed at the window while its constructor was adding the
// controls, and which plots were not yet drawn when it was first shown.
class CreationWatch : public QObject {
public:
    bool sawConstruction = false;
    bool publishedDuringConstruction = false;
    bool shown = false;
    QStringList undrawnWhenShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the application, so it sees the events of every object. ChildAdded
        // goes to the parent, and the cast succeeds only once TForm1's own constructor is running;
        // children added by a base constructor are not counted.
        if (event->type() == QEvent::ChildAdded && qobject_cast<TForm1*>(watched)) {
            sawConstruction = true;
            // The flag latches: one child added while Form1 already equals the window keeps it
            // true, whatever comes after.
            publishedDuringConstruction |= Form1 == watched;
        } else if (event->type() == QEvent::Show && watched == Form1 && !shown) {
            // Only the first show counts. The filter runs before the window handles the event, so
            // the plots are seen as they were before showing. hasBitmap() is asked first, so
            // bitmap() is not compared for a plot that has none.
            shown = true;
            for (const window::Panel& panel : panelsOf(*Form1))
                if (!panel.plot()->hasBitmap() || panel.plot()->bitmap() != freshRedraw(panel))
                    undrawnWhenShown << panel.slug();
        }
        // Returning false passes the event on, so watching does not change how the window is built
        // or shown.
        return false;
    }
};

// Filled while initTestCase creates and shows the window, then read by the test that follows it.
CreationWatch creation;

}  // namespace

// All tests share one window, and Qt Test runs them in the order declared. A test inherits the
// focus, texts and size left by those before it, so the start focus has to be checked before the
// tests that move it.
class TestForm1Layout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The filter must be in place before CreateForm, because the events of construction come
        // only once. It can go right after show(), which delivers the first Show event before it
        // returns.
        qApp->installEventFilter(&creation);
        static_cast<controls::TApplication*>(qApp)->CreateForm(Form1);
        QVERIFY(Form1);
        Form1->show();
        qApp->removeEventFilter(&creation);
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus and Tab tests depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    // Form1 is set once the window is wholly built, and FormCreate, reaching
    // the controls through it, has drawn all six plots before the first show.
    void windowIsPublishedWhenBuiltAndDrawnBeforeShown()
    {
        // Without this check the next one would pass even if the filter had seen no construction
        // at all.
        QVERIFY(creation.sawConstruction);
        QVERIFY(!creation.publishedDuringConstruction);
        QVERIFY(creation.shown);
        QCOMPARE(creation.undrawnWhenShown, QStringList());
    }

    void windowFrame()
    {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("\"Кривограм\" (лабораторный практикум)"));
        QCOMPARE(Form1->size(), QSize(1262, 688));
        // pos() includes the window frame, whereas size() above leaves it out.
        QCOMPARE(Form1->pos(), QPoint(612, 219));
        const Qt::WindowFlags flags = Form1->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(Form1->minimumSize() != Form1->maximumSize());  // sizeable
    }

    void plotsAreDrawnAtStart()
    {
        for (const window::Panel& panel : panelsOf(*Form1)) {
            QVERIFY2(panel.plot()->hasBitmap(), panel.slug());
            QCOMPARE(panel.plot()->bitmap().size(), panel.plot()->size());
            QVERIFY2(panel.plot()->bitmap() == freshRedraw(panel), panel.slug());
        }
        QCOMPARE(Form1->Image13->size(), QSize(232, 225));
    }

    void startFocusIsTheCubicScale()
    {
        QCOMPARE(QApplication::focusWidget(), Form1->m);
        QCOMPARE(Form1->m->selectedText(), QStringLiteral("20"));
    }

    void tabWalksEveryStopAndWraps()
    {
        // Each panel contributes its scale box, track bar, coefficient boxes and name box, in that
        // order except that two panels begin with or insert their boxes differently; the list is
        // therefore spelled out. Spinners are absent because they take no focus.
        const QStringList expected = {
            "m",      "TrackBar1", "Edit1",  "Edit2",     "Edit3",  "Edit4",  "Edit20",
            "Edit7",  "Edit8",     "m2",     "TrackBar2", "Edit23", "m1",     "TrackBar3",
            "Edit5",  "Edit6",     "Edit9",  "Edit21",    "m3",     "TrackBar4", "Edit10",
            "Edit11", "Edit24",    "m4",     "TrackBar5", "Edit12", "Edit13", "Edit22",
            "m6",     "TrackBar7", "Edit16", "Edit17",    "Edit25", "Edit26",
        };
        Form1->m->setFocus(Qt::OtherFocusReason);
        // The starting box is recorded before any key press, so 34 presses give 35 entries, and
        // the last must be "m" again for the walk to have wrapped.
        QStringList forward{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(forward, expected + QStringList{"m"});

        QStringList backward{QApplication::focusWidget()->objectName()};
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << QApplication::focusWidget()->objectName();
        }
        // The forward walk ended on "m", so the way back starts there. The reversed list runs from
        // "Edit26" to "m", and with the leading "m" it again makes 35 entries.
        QStringList reversed(expected.rbegin(), expected.rend());
        QCOMPARE(backward, QStringList{"m"} + reversed);
    }

    void tabSelectsTheWholeText()
    {
        Form1->Edit20->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(Form1->Edit20, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form1->Edit7);
        QCOMPARE(Form1->Edit7->selectedText(), QStringLiteral("2"));
    }

    void startValues_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        for (const char* box : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit8", "Edit5", "Edit6", "Edit9",
                                "Edit10", "Edit11", "Edit13", "Edit17"})
            QTest::newRow(box) << box << "1";
        for (const char* box : {"Edit7", "Edit12", "Edit16"})
            QTest::newRow(box) << box << "2";
        for (const char* box : {"m", "m1", "m2", "m3", "m4", "m6"})
            QTest::newRow(box) << box << "20";
    }

    void startValues()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QCOMPARE(Form1->findChild<TEdit*>(box)->text(), text);
    }

    // Every spinner has written its position into its box and sits against
    // the box's right edge, as tall as the box.
    void spinnersSitAgainstTheirBoxes()
    {
        for (const window::Panel& panel : panelsOf(*Form1)) {
            for (TUpDown* spinner : panel.controls().spinners) {
                const TEdit* box = spinner->associate();
                QVERIFY(box);
                // x() and y() are relative to the parent, so the comparisons below mean something
                // only if both controls share one.
                QCOMPARE(spinner->parentWidget(), box->parentWidget());
                // x + width is the first column right of the box, so equality rules out both a gap
                // and an overlap.
                QCOMPARE(spinner->x(), box->x() + box->width());
                QCOMPARE(spinner->y(), box->y());
                QCOMPARE(spinner->height(), box->height());
                QCOMPARE(box->text(), QString::number(spinner->position()));
                QCOMPARE(spinner->focusPolicy(), Qt::NoFocus);
            }
            QCOMPARE(panel.controls().trackBar->position(), 20);
        }
        QCOMPARE(Form1->UpDown11->min(), 0);
        QCOMPARE(Form1->UpDown11->max(), 100);
        QCOMPARE(Form1->UpDown4->min(), -20);
    }

    // No typing changes a value box's text ("+" and "-" step its spinner
    // instead: see tst_form1_keyboard).
    void valueBoxesTakeNoTyping()
    {
        // The snapshot covers every box, so typing in one box that changes another is noticed too.
        const QStringList before = allBoxTexts(*Form1);
        // Gives Ctrl+V something to paste; with an empty clipboard the paste below would prove
        // nothing.
        QApplication::clipboard()->setText(QStringLiteral("42"));
        for (TEdit* box : {Form1->m, Form1->Edit1, Form1->Edit7, Form1->m6}) {
            box->setFocus(Qt::TabFocusReason);
            // Focus by Tab has selected the whole text, so a key that was accepted would replace
            // the number. The keys leave out "+" and "-", which would step it.
            QTest::keyClicks(box, QStringLiteral("7x,"));
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Up);
        }
        QCOMPARE(allBoxTexts(*Form1), before);

        // Their text can still be copied.
        Form1->m2->setFocus(Qt::TabFocusReason);
        // The clipboard still holds "42" from above, so finding "20" there shows that the copy
        // took place.
        QTest::keyClick(Form1->m2, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("20"));
    }

    void nameBoxesTakeAnything_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("kept");  // whether the box keeps the text as it came
        QTest::newRow("Latin") << "Edit20" << "Cubic" << true;
        QTest::newRow("Greek and CJK") << "Edit21" << QString::fromUtf8("αβγ 函数") << true;
        // The literal is split before "b" because b is a hex digit: written in one piece, the
        // escape would be read as \x1bb.
        QTest::newRow("control characters") << "Edit24" << QString::fromUtf8("a\x01\x1b" "b") << false;
        QTest::newRow("long text") << "Edit26" << QString(5000, u'ж') << true;
    }

    void nameBoxesTakeAnything()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, kept);
        TEdit* edit = Form1->findChild<TEdit*>(box);
        // Taken anew for each row, since the text pasted by an earlier row stays in its box.
        const QStringList before = allBoxTexts(*Form1);
        edit->setFocus(Qt::TabFocusReason);  // selects all: typing replaces it
        QApplication::clipboard()->setText(typed);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        if (kept)
            QCOMPARE(edit->text(), typed);
        else
            QVERIFY(edit->text().startsWith(u'a') && edit->text().endsWith(u'b'));

        QStringList after = allBoxTexts(*Form1);
        // Skips the box that was pasted into. The "=" in the prefix makes the name match whole:
        // "m=" does not match "m1=20", which a bare "m" would.
        for (qsizetype i = 0; i < after.size(); ++i)
            if (!after[i].startsWith(box + u'='))
                QCOMPARE(after[i], before[i]);
        for (const window::Panel& panel : panelsOf(*Form1))
            QVERIFY(panel.plot()->bitmap() == freshRedraw(panel));
    }

    // Panel colours, the bevel's absence of gaps, white where nothing covers
    // the window, and the formula pictures cut off at their controls.
    void windowGrab()
    {
        // The points below are window coordinates used directly as image pixels, which holds at a
        // device pixel ratio of 1.
        const QImage shot = Form1->grab().toImage();
        const QColor highlight = Form1->palette().color(QPalette::Highlight);
        // Each of these six probes lies 10 pixels right of and 320 below its panel's origin. The
        // origins combine x = 0, 432 or 848 with y = 0 or 336.
        QCOMPARE(pixelOf(shot, {10, 320}), highlight);                   // cubic
        QCOMPARE(pixelOf(shot, {10, 336 + 320}), QColor(248, 253, 53));  // straight line
        QCOMPARE(pixelOf(shot, {432 + 10, 320}), QColor(83, 254, 52));   // parabola
        QCOMPARE(pixelOf(shot, {432 + 10, 336 + 320}), QColor(191, 0, 158));
        QCOMPARE(pixelOf(shot, {848 + 10, 320}), QColor(255, 128, 64));
        QCOMPARE(pixelOf(shot, {848 + 10, 336 + 320}), QColor(128, 0, 0));
        for (QPoint white : {QPoint(10, 680), QPoint(600, 687), QPoint(900, 672), QPoint(900, 687)})
            QCOMPARE(pixelOf(shot, white), QColor(Qt::white));

        // Hyperbola: the 96 x 53 picture in a 97 x 57 control at (40, 8).
        const QPoint hyperbola(432 + 40, 336 + 8);
        // The picture fills columns 0 to 95 and rows 0 to 52. Column 96 and row 54 are still
        // inside the control but outside the picture, so the panel's colour must show through;
        // (95, 52) is the picture's last pixel.
        QCOMPARE(pixelOf(shot, hyperbola + QPoint(96, 20)), QColor(191, 0, 158));
        QCOMPARE(pixelOf(shot, hyperbola + QPoint(20, 54)), QColor(191, 0, 158));
        QCOMPARE(pixelOf(shot, hyperbola + QPoint(95, 52)).lightness() > 200, true);
        // Cubic: the 195 x 32 picture shows its left 191 columns, then panel colour.
        const QPoint cubic(32, 16);
        // Column 190 is the last one shown and 191 the first one cut off. Row 33 lies below the
        // picture's rows 0 to 31.
        QVERIFY(pixelOf(shot, cubic + QPoint(190, 0)).lightness() > 200);
        QCOMPARE(pixelOf(shot, cubic + QPoint(191, 0)), highlight);
        QCOMPARE(pixelOf(shot, cubic + QPoint(20, 33)), highlight);
        // Logarithm: the 126 x 39 picture shows its top 35 rows only.
        const QPoint logarithm(848 + 32, 336 + 20);
        // Row 34 is the last of the 35 shown and row 35 the first cut off, although the picture
        // has 39. Column 126 is just right of its columns 0 to 125.
        QVERIFY(pixelOf(shot, logarithm + QPoint(0, 34)).lightness() > 200);
        QCOMPARE(pixelOf(shot, logarithm + QPoint(0, 35)), QColor(128, 0, 0));
        QCOMPARE(pixelOf(shot, logarithm + QPoint(126, 10)), QColor(128, 0, 0));
    }

    void resizingMovesNothing()
    {
        QList<QRect> before;
        // The widgets are listed once, nested ones included, so both geometry lists keep the same
        // order.
        const auto widgets = Form1->findChildren<QWidget*>();
        for (const QWidget* w : widgets)
            before << w->geometry();

        // One size larger and one smaller than the design, then the design size itself, so the way
        // back is checked as well.
        for (const QSize size : {QSize(1500, 900), QSize(400, 300), QSize(1262, 688)}) {
            Form1->resize(size);
            QCoreApplication::processEvents();
            QList<QRect> after;
            for (const QWidget* w : widgets)
                after << w->geometry();
            QCOMPARE(after, before);
        }
        Form1->resize(1500, 900);
        const QImage wide = Form1->grab().toImage();
        QCOMPARE(pixelOf(wide, {1400, 800}), QColor(Qt::white));
        // Column 1263 lies outside the design width of 1262 and is seen only in the widened
        // window, where Panel5's dark colour is expected. rgb() compares plain 8-bit values, while
        // QColor equality also compares how the colour is specified.
        QCOMPARE(pixelOf(wide, {1263, 100}).rgb(), Form1->Panel5->palette().color(QPalette::Dark).rgb());
        Form1->resize(1262, 688);
    }
};

int main(int argc, char** argv)
{
    // initTestCase casts qApp to this type to call CreateForm, so a plain QApplication would not
    // do here.
    controls::TApplication application(argc, argv);
    TestForm1Layout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form1_layout.moc"
