// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a pupil reads on the window: the font is the one the program ships,
// every label keeps its design width, every value box shows its whole
// number at every value it can take, every name box shows its text from
// the start, and a focused track bar shows it on every panel colour. The
// cases are the layout's own rows. CTest runs this twice: once as the
// machine is, once with a font configuration offering only DejaVu Sans,
// full hinting and 144 dpi, as a desktop might.

#include "controls/tedit.h"
#include "controls/tlabel.h"
#include "controls/tpanel.h"
#include "controls/ttrackbar.h"
#include "panels.h"
#include "text_on_screen.h"
#include "unit1_layout.h"
#include "window_fixture.h"

#include <QFile>
#include <QFontInfo>
#include <QRawFont>
#include <QtTest>

using controls::TEdit;
using controls::TLabel;
using controls::TPanel;
using controls::TTrackBar;
using controls::TUpDown;

namespace {

const QString kFamily = QStringLiteral("Liberation Sans");
constexpr int kFontPixels = 12;

template <typename Widget = QWidget>
Widget* controlOf(const ControlRow& row)
{
    return Form1->findChild<Widget*>(QString::fromLatin1(row.name));
}

void addRows(ControlKind kind)
{
    QTest::addColumn<int>("row");
    const auto layout = formLayout();
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (layout[i].kind == kind)
            QTest::newRow(layout[i].name) << int(i);
}

const ControlRow& rowAt(int index)
{
    return formLayout()[std::size_t(index)];
}

TUpDown* spinnerOf(const TEdit* box)
{
    for (const ControlRow& row : formLayout())
        if (row.kind == ControlKind::UpDown && Form1->*row.associate == box)
            return controlOf<TUpDown>(row);
    return nullptr;
}

// The panel's track bar writes into its scale box.
TTrackBar* trackBarWriting(const ControlRow& box)
{
    if (QString::fromUtf8(box.role) != QStringLiteral("масштаб h"))
        return nullptr;
    for (const ControlRow& row : formLayout())
        if (row.kind == ControlKind::TrackBar && row.parent == box.parent)
            return controlOf<TTrackBar>(row);
    return nullptr;
}

}  // namespace

class TestForm1Readability : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(showForm1());
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    // The face and size of every text, and that the face is the program's
    // own file, whatever else the machine's font configuration offers.
    void everyTextUsesTheBundledFont()
    {
        QFile file(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRawFont bundled(file.readAll(), kFontPixels);
        QVERIFY(bundled.isValid());
        for (const ControlRow& row : formLayout()) {
            if (row.kind != ControlKind::Label && row.kind != ControlKind::ValueBox
                && row.kind != ControlKind::NameBox)
                continue;
            const QFont font = controlOf(row)->font();
            const QFontInfo info(font);
            QVERIFY2(info.family() == kFamily, row.name);
            QCOMPARE(info.pixelSize(), row.charHeight ? row.charHeight : kFontPixels);
            QVERIFY2(QRawFont::fromFont(font).fontTable("head") == bundled.fontTable("head"), row.name);
        }
    }

    void labelsKeepTheirDesignWidth_data() { addRows(ControlKind::Label); }
    void labelsKeepTheirDesignWidth()
    {
        QFETCH(int, row);
        const ControlRow& label = rowAt(row);
        const int width = controlOf(label)->width();
        QVERIFY2(std::abs(width - label.place.width()) <= 2,
                 qPrintable(QStringLiteral("%1 px wide, designed for %2").arg(width).arg(label.place.width())));
    }

    // A desktop theme may give labels and boxes fonts of their own.
    void themeFontsDoNotReachTheWindow()
    {
        const QFont theme(QStringLiteral("DejaVu Sans"), 15);
        QApplication::setFont(theme, "QLineEdit");
        QApplication::setFont(theme, "QLabel");
        for (QWidget* text : Form1->findChildren<QWidget*>()) {
            if (!qobject_cast<TEdit*>(text) && !qobject_cast<TLabel*>(text))
                continue;
            QVERIFY2(QFontInfo(text->font()).family() == kFamily, qPrintable(text->objectName()));
        }
        QApplication::setFont(QApplication::font());  // drops the fonts per kind again
    }

    void nameBoxesShowTheirStart_data() { addRows(ControlKind::NameBox); }
    void nameBoxesShowTheirStart()
    {
        QFETCH(int, row);
        auto* box = controlOf<TEdit>(rowAt(row));
        QCOMPARE(box->text(), QString::fromUtf8(rowAt(row).text));
        QString problem = wholeTextProblem(box, false);
        QVERIFY2(problem.isEmpty(), qPrintable("at start: " + problem));

        // A keyboard visit: in by Tab, the whole text selected, then out.
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->selectedText(), box->text());
        problem = wholeTextProblem(box, false);
        QVERIFY2(problem.isEmpty(), qPrintable("during a visit: " + problem));
        QTest::keyClick(box, Qt::Key_Tab);
        problem = wholeTextProblem(box, false);
        QVERIFY2(problem.isEmpty(), qPrintable("after a visit: " + problem));
    }

    // The window's bottom edge cuts the credit box after its top 14 rows:
    // its letters still show there, all but the tails of a few.
    void creditBoxReadsInTheWindow()
    {
        TEdit* credit = Form1->Edit26;
        Form1->m->setFocus(Qt::OtherFocusReason);
        const Ink whole = inkIn(credit->grab().toImage(), credit->rect());
        const QRect shown = credit->geometry() & Form1->rect();
        QCOMPARE(shown.height(), 14);
        const Ink inWindow = inkIn(Form1->grab().toImage(), shown);
        QVERIFY(whole.pixels > 0);
        QVERIFY2(inWindow.pixels * 10 >= whole.pixels * 9,
                 qPrintable(QStringLiteral("%1 of %2 ink pixels show").arg(inWindow.pixels).arg(whole.pixels)));
    }

    // Stepped by its spinner from its minimum to its maximum, and a scale
    // box also by its track bar over the bar's whole range.
    void valueBoxesShowEveryValueWhole_data() { addRows(ControlKind::ValueBox); }
    void valueBoxesShowEveryValueWhole()
    {
        QFETCH(int, row);
        const ControlRow& layout = rowAt(row);
        auto* box = controlOf<TEdit>(layout);
        TUpDown* spinner = spinnerOf(box);
        QVERIFY(spinner);
        Form1->Edit26->setFocus(Qt::OtherFocusReason);  // nothing selected in the panel
        const int start = spinner->position();
        const auto check = [&] {
            const QString problem = wholeTextProblem(box, true);
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("at \"%1\": %2").arg(box->text(), problem)));
            QCOMPARE(box->geometry(), layout.place);
        };

        while (spinner->position() > spinner->min())
            clickArrow(spinner, TUpDown::btPrev);
        for (;;) {
            check();
            if (spinner->position() == spinner->max())
                break;
            clickArrow(spinner, TUpDown::btNext);
        }
        while (spinner->position() > start)
            clickArrow(spinner, TUpDown::btPrev);

        if (TTrackBar* bar = trackBarWriting(layout)) {
            bar->setFocus(Qt::TabFocusReason);
            QTest::keyClick(bar, Qt::Key_Home);
            for (;;) {
                check();
                if (bar->position() == bar->max())
                    break;
                QTest::keyClick(bar, Qt::Key_Right);
            }
            while (bar->position() > start)
                QTest::keyClick(bar, Qt::Key_Left);
        }
        QCOMPARE(box->text(), QString::fromUtf8(layout.text));
    }

    // The focus shows round the bar in pixels that stand out from the
    // panel's colour along most of the bar's edge, and only with the focus.
    void trackBarFocusShowsOnEveryPanel_data() { addRows(ControlKind::Panel); }
    void trackBarFocusShowsOnEveryPanel()
    {
        QFETCH(int, row);
        auto* panel = controlOf<TPanel>(rowAt(row));
        auto* bar = panel->findChild<TTrackBar*>();
        QVERIFY(bar);
        const QRect edge = bar->geometry();
        const auto standingOut = [&](const QImage& shot) {
            int count = 0;
            for (int x = edge.left(); x <= edge.right(); ++x)
                for (int y : {edge.top(), edge.bottom()})
                    count += contrastRatio(shot.pixelColor(x, y), panel->color()) >= 3.0;
            for (int y = edge.top() + 1; y < edge.bottom(); ++y)
                for (int x : {edge.left(), edge.right()})
                    count += contrastRatio(shot.pixelColor(x, y), panel->color()) >= 3.0;
            return count;
        };
        const int perimeter = 2 * (edge.width() + edge.height()) - 4;

        Form1->Edit26->setFocus(Qt::OtherFocusReason);
        const int without = standingOut(panel->grab().toImage());
        bar->setFocus(Qt::TabFocusReason);
        const int with = standingOut(panel->grab().toImage());
        QVERIFY2(with >= perimeter * 2 / 5, qPrintable(QStringLiteral("%1 of %2").arg(with).arg(perimeter)));
        QVERIFY2(without <= perimeter / 20, qPrintable(QStringLiteral("%1 without the focus").arg(without)));
    }
};

int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestForm1Readability test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form1_readability.moc"
