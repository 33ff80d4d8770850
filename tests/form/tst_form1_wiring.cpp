// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/tapplication.h"
#include "manual_time.h"
#include "panels.h"
#include "window_fixture.h"
#include "unit1.h"

#include <QtTest>

#include <QPushButton>
#include <QMessageBox>
#include <QProcess>

using controls::TUpDown;


namespace {

// Which panels lost their scribble (were redrawn) after an action. The
// others are then redrawn by the test, so every plot is clean again.
QList<int> redrawnAfter(const std::function<void()>& action)
{
    const auto panels = panelsOf(*Form1);
    for (const window::Panel& panel : panels)
        scribble(panel);
    action();
    QList<int> redrawn;
    for (int i = 0; i < int(panels.size()); ++i) {
        if (!scribbled(panels[i])) {
            redrawn << i;
            continue;
        }
        panels[i].redraw();
    }
    return redrawn;
}

bool allPlotsFresh()
{
    for (const window::Panel& panel : panelsOf(*Form1))
        if (panel.plot()->bitmap() != freshRedraw(panel))
            return false;
    return true;
}

}  // namespace

class TestForm1Wiring : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(showForm1()); }

    // Every arrow of every spinner, and every track bar, redraws its own
    // panel and no other.
    void eachControlRedrawsItsOwnPanel_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("spinner");  // -1: the track bar
        QTest::addColumn<int>("button");
        const auto panels = panelsOf(*Form1);
        for (int p = 0; p < int(panels.size()); ++p) {
            for (int s = 0; s < int(panels[p].controls().spinners.size()); ++s)
                for (int b : {TUpDown::btNext, TUpDown::btPrev})
                    QTest::addRow("%s %s %s", panels[p].slug(), qPrintable(panels[p].controls().spinners[s]->objectName()),
                                  b == TUpDown::btNext ? "up" : "down")
                        << p << s << b;
            QTest::addRow("%s track bar", panels[p].slug()) << p << -1 << 0;
        }
    }

    void eachControlRedrawsItsOwnPanel()
    {
        QFETCH(int, panel);
        QFETCH(int, spinner);
        QFETCH(int, button);
        const window::Panel& model = panelsOf(*Form1)[panel];
        const QList<int> redrawn = redrawnAfter([&] {
            if (spinner >= 0)
                clickArrow(model.controls().spinners[spinner], TUpDown::Button(button));
            else
                QTest::keyClick(model.controls().trackBar, Qt::Key_Right);
        });
        QCOMPARE(redrawn, QList<int>{panel});
        QVERIFY(allPlotsFresh());
    }

    // At the minimum the value stays, but the click still redraws.
    void clickAtTheEndStillRedraws()
    {
        for (int i = 0; i < 25; ++i)
            clickArrow(Form1->UpDown1, TUpDown::btPrev);
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("-10"));
        const QList<int> redrawn = redrawnAfter([] { clickArrow(Form1->UpDown1, TUpDown::btPrev); });
        QCOMPARE(redrawn, QList<int>{0});
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("-10"));
    }

    // The scale box is shared by the track bar and the spinner: the spinner
    // steps from what the box shows, and does not move the track bar.
    void spinnerContinuesFromTheTrackBar()
    {
        Form1->TrackBar3->setFocus();
        while (Form1->TrackBar3->position() < 35)
            QTest::keyClick(Form1->TrackBar3, Qt::Key_Right);
        QCOMPARE(Form1->m1->text(), QStringLiteral("35"));
        clickArrow(Form1->UpDown13, TUpDown::btNext);
        QCOMPARE(Form1->m1->text(), QStringLiteral("36"));
        QCOMPARE(Form1->TrackBar3->position(), 35);
        QVERIFY(allPlotsFresh());
    }

    // Holding the cubic's scale arrow for 1.95 s: ten repeats, one more on
    // release, each with its redraw; at the maximum the redraws go on.
    void holdingRepeatsEachStepWithItsRedraw()
    {
        auto time = std::make_unique<ManualTime>();
        ManualTime* clock = time.get();
        Form1->UpDown5->setRepeatTimer(std::move(time));
        const QPoint upArrow(Form1->UpDown5->width() / 2, Form1->UpDown5->height() / 4);
        const int start = Form1->m->text().toInt();

        QList<int> redrawsAt;
        const window::Panel& panel = panelsOf(*Form1)[0];
        scribble(panel);
        QTest::mousePress(Form1->UpDown5, Qt::LeftButton, {}, upArrow);
        for (int ms = 1; ms <= 1950; ++ms) {
            clock->advanceTo(ms);
            if (!scribbled(panel)) {
                redrawsAt << ms;
                QCOMPARE(panel.plot()->bitmap(), freshRedraw(panel));
                scribble(panel);
            }
        }
        QCOMPARE(redrawsAt, (QList<int>{300, 575, 825, 1050, 1250, 1425, 1575, 1700, 1800, 1900}));
        QTest::mouseRelease(Form1->UpDown5, Qt::LeftButton, {}, upArrow);
        QVERIFY(!scribbled(panel));
        QCOMPARE(Form1->m->text(), QString::number(start + 11));

        // Far past the maximum: the value stays at 50 and every tick redraws.
        QTest::mousePress(Form1->UpDown5, Qt::LeftButton, {}, upArrow);
        clock->advanceTo(clock->now() + 3000);
        QCOMPARE(Form1->m->text(), QStringLiteral("50"));
        scribble(panel);
        clock->advanceTo(clock->now() + 100);
        QVERIFY(!scribbled(panel));
        QTest::mouseRelease(Form1->UpDown5, Qt::LeftButton, {}, upArrow);
        QCOMPARE(Form1->m->text(), QStringLiteral("50"));
        QVERIFY(allPlotsFresh());
    }

    // The straight line's scale reaches 0 (axes only, nothing raised) and 100.
    void straightLineScaleRunsFromZeroToHundred()
    {
        bool errorBox = false;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget()) {
                errorBox = true;
                QApplication::activeModalWidget()->close();
            }
        });
        watcher.start(10);
        for (int i = 0; i < 30; ++i)
            clickArrow(Form1->UpDown11, TUpDown::btPrev);
        QCOMPARE(Form1->m2->text(), QStringLiteral("0"));
        QVERIFY(!errorBox);
        const QImage plot = Form1->Image5->bitmap();
        QVERIFY(plot == freshRedraw(panelsOf(*Form1)[1]));
        QCOMPARE(plot.pixel(116, 116), qRgb(0, 0, 0));  // the axes are there
        for (int y = 0; y < plot.height(); ++y)
            for (int x = 0; x < plot.width(); ++x)
                QVERIFY(plot.pixel(x, y) != qRgb(255, 0, 0));  // and no curve

        for (int i = 0; i < 110; ++i)
            clickArrow(Form1->UpDown11, TUpDown::btNext);
        QCOMPARE(Form1->m2->text(), QStringLiteral("100"));
        QVERIFY(!errorBox);
        QVERIFY(allPlotsFresh());
    }

    // The exponential at its steepest and smallest scale draws to the edge.
    void steepestExponentialDrawsWithoutFault()
    {
        for (int i = 0; i < 10; ++i)
            clickArrow(Form1->UpDown15, TUpDown::btNext);
        for (int i = 0; i < 20; ++i)
            clickArrow(Form1->UpDown19, TUpDown::btPrev);
        QCOMPARE(Form1->Edit12->text(), QStringLiteral("10"));
        QCOMPARE(Form1->m4->text(), QStringLiteral("5"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(allPlotsFresh());
    }

    void errorBoxText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        const QString tail = "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
        QTest::newRow("full stop appended") << "Division by zero" << "Division by zero." + tail;
        QTest::newRow("full stop kept") << "Done." << "Done." + tail;
        QTest::newRow("empty") << "" << "." + tail;
    }

    void errorBoxText()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(controls::TApplication::errorBoxText(message), text);
    }

    // A failure escaping a handler reaches the box; OK goes back to the loop.
    void okReturnsToTheLoop()
    {
        QString shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->text();
            icon = box->icon();
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
            QVERIFY(box->button(QMessageBox::Cancel));
            box->button(QMessageBox::Ok)->click();
        });
        Thrower thrower;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&thrower, &event);
        QCOMPARE(shown, controls::TApplication::errorBoxText("Injected failure"));
        QCOMPARE(icon, QMessageBox::Critical);
        clickArrow(Form1->UpDown2, TUpDown::btNext);  // the program goes on
        QVERIFY(allPlotsFresh());
    }

    // Cancel, Escape or closing the box ends the program at once, exit code 0.
    void cancelEndsTheProgram_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close") << "close";
        QTest::newRow("OK, then the window is closed") << "ok";
    }

    void cancelEndsTheProgram()
    {
        QFETCH(QString, answer);
        QProcess program;
        program.setProgram(QStringLiteral(KRIVOGRAM_FAULT_PROGRAM));
        program.setArguments({answer});
        program.start();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QByteArray out = program.readAllStandardOutput();
        QCOMPARE(out.contains("back in the loop"), answer == "ok");
    }
};

int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestForm1Wiring test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form1_wiring.moc"
