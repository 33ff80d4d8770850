// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/colors.h"
#include "controls/tnamebox.h"
#include "controls/tvaluebox.h"
#include "controls/tform.h"
#include "controls/tlabel.h"
#include "controls/tpanel.h"
#include "controls/ttrackbar.h"
#include "controls/tupdown.h"

#include <QTest>

using namespace controls;

namespace {

// Two panels whose tab stops were created in an order unlike the tab order,
// with labels and spinners between them, plus a box directly on the window.
class SampleForm : public TForm {
public:
    // The panels are declared before the controls placed on them, because members are initialised
    // in this order and the later ones take left or right as their parent.
    TPanel* left = new TPanel(this);
    TPanel* right = new TPanel(this);
    TEdit* credit = new TNameBox("credit", this);
    TEdit* coefficient = new TValueBox("1", left);
    TUpDown* spinner = new TUpDown(left);
    TLabel* label = new TLabel("h =", left);
    TEdit* scale = new TValueBox("20", left);
    TTrackBar* bar = new TTrackBar(left);
    TEdit* name = new TNameBox("name", left);
    TEdit* rightScale = new TValueBox("20", right);
    TTrackBar* rightBar = new TTrackBar(right);

    SampleForm()
    {
        setCaption("sample");
        // The client area is 20 pixels taller than the panels, which leaves a bare strip at the
        // bottom for whiteBackgroundAndNothingFollowsAResize() to sample at y = 210.
        setClientSize(400, 220);
        left->setGeometry(0, 0, 200, 200);
        left->setColor(colorFromBgr(0x35FDF8));
        right->setGeometry(200, 0, 200, 200);
        right->useMenuHighlightColor();
        credit->setGeometry(250, 200, 150, 23);
        coefficient->setGeometry(10, 10, 25, 23);
        // Only a size is given here: setAssociate() moves the spinner against its box, which is
        // why the box gets its geometry first.
        spinner->resize(17, 23);
        spinner->setAssociate(coefficient);
        label->move(10, 50);
        scale->setGeometry(40, 50, 32, 23);
        bar->setGeometry(10, 90, 130, 32);
        name->setGeometry(10, 150, 100, 23);
        rightScale->setGeometry(10, 10, 32, 23);
        rightBar->setGeometry(10, 90, 130, 32);
        // Names the tab stops only, so the label and the spinner are left out. The first entry,
        // scale, is also the one expected to have the focus when the form opens.
        setTabSequence({scale, bar, coefficient, name, rightScale, rightBar, credit});
    }
    // Must repeat the list passed to setTabSequence() in the same order, since
    // tabWalksTheSequence() derives its expected walk from it.
    QList<QWidget*> sequence() const
    {
        return {scale, bar, coefficient, name, rightScale, rightBar, credit};
    }
};

}  // namespace

class TestTForm : public QObject {
    Q_OBJECT
private slots:
    void firstStopHasFocusWithTextSelected();
    void tabWalksTheSequence_data();
    void tabWalksTheSequence();
    void whiteBackgroundAndNothingFollowsAResize();
    void framePlacedWhereAsked();
};

// Nothing is clicked or focused by the test, so both the focus and the selection must come from
// showing the form.
void TestTForm::firstStopHasFocusWithTextSelected()
{
    SampleForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.scale);
    QCOMPARE(form.scale->selectedText(), "20");
}

void TestTForm::tabWalksTheSequence_data()
{
    QTest::addColumn<bool>("forward");
    QTest::newRow("Tab") << true;
    QTest::newRow("Shift+Tab") << false;
}

void TestTForm::tabWalksTheSequence()
{
    QFETCH(bool, forward);
    SampleForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The walk starts on scale, which is therefore visited last either way. Forward gives bar,
    // coefficient, name, rightScale, rightBar, credit, scale; backward gives credit, rightBar,
    // rightScale, name, coefficient, bar, scale.
    QList<QWidget*> expected = form.sequence();
    if (forward)
        expected.append(expected.takeFirst());  // ... credit, then round to scale
    else
        std::reverse(expected.begin(), expected.end());  // credit first, wrapping back

    QList<QWidget*> visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Each key goes to whichever widget has the focus at that moment, as from a real keyboard.
        // Qt treats Tab with Shift held as a step backwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, expected);
    QCOMPARE(QApplication::focusWidget(), form.scale);
    if (forward)
        QCOMPARE(form.scale->selectedText(), "20");  // arriving by Tab selects
}

void TestTForm::whiteBackgroundAndNothingFollowsAResize()
{
    SampleForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect nameBefore = form.name->geometry();
    const QRect creditBefore = form.credit->geometry();

    form.resize(600, 400);
    // The window system may apply a resize later, so the size is polled before the picture is
    // taken.
    QTRY_COMPARE(form.size(), QSize(600, 400));
    const QImage shot = form.grab().toImage();

    QCOMPARE(form.name->geometry(), nameBefore);
    QCOMPARE(form.credit->geometry(), creditBefore);
    // The left panel keeps its 200 by 200 pixels although the form grew to 600 by 400.
    QCOMPARE(form.left->geometry(), QRect(0, 0, 200, 200));
    QCOMPARE(shot.pixelColor(10, 210), QColor(Qt::white));    // below the panels
    // x = 590 lies beyond the form's first width of 400, so this pixel exists only since the
    // resize. The next check takes the outermost corner of the new size.
    QCOMPARE(shot.pixelColor(590, 100), QColor(Qt::white));   // the uncovered area
    QCOMPARE(shot.pixelColor(599, 399), QColor(Qt::white));
}

void TestTForm::framePlacedWhereAsked()
{
    SampleForm form;
    // Partly off the default offscreen screen: still not moved to fit.
    form.setFramePosition(QPoint(612, 519));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // pos() counts the window frame while size() does not, so this compares the frame's corner and
    // the next line the client area set by setClientSize().
    QCOMPARE(form.pos(), QPoint(612, 519));
    QCOMPARE(form.size(), QSize(400, 220));
    const Qt::WindowFlags flags = form.windowFlags();
    // Each hint is tested separately, so flags other than these five may be set without failing
    // the test.
    for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint,
                                Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                Qt::WindowCloseButtonHint})
        QVERIFY(flags.testFlag(hint));
}

QTEST_MAIN(TestTForm)
#include "tst_tform.moc"
