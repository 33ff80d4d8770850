// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A redraw that fails, reached through real clicks, holds and drags: the
// pupil sees one error box with the failure's message, the failure never
// unwinds through Qt, and the control that ran the redraw works on after OK.
// The fault is planted as text no routine can read in a box the control
// itself does not write.
#include "controls/tapplication.h"
#include "error_boxes.h"
#include "manual_time.h"
#include "panels.h"
#include "window_fixture.h"

#include <QtTest>

#include <QStyleOptionSlider>

#include <memory>

using controls::TUpDown;

namespace {

// The program's application object, except that a failure reaching the
// event dispatch is recorded instead of shown: there, it has already crossed
// Qt's frames.
class WatchfulApplication : public controls::TApplication {
public:
    using TApplication::TApplication;
    QStringList escaped;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& failure) {
            escaped << QString::fromUtf8(failure.what());
        }
        return false;
    }
};

WatchfulApplication* app()
{
    return static_cast<WatchfulApplication*>(qApp);
}

const QString kBadInteger = controls::TApplication::errorBoxText("\"x\" is not a valid integer value");
const QString kBadReal = controls::TApplication::errorBoxText("\"x\" is not a valid floating point value");

// Plants "x" in a box for the life of the object.
class PlantedFault {
public:
    explicit PlantedFault(controls::TEdit* box) : box_(box), text_(box->text()) { box_->setText("x"); }
    ~PlantedFault() { box_->setText(text_); }
    PlantedFault(const PlantedFault&) = delete;
    PlantedFault& operator=(const PlantedFault&) = delete;

private:
    controls::TEdit* box_;
    QString text_;
};

QPoint thumbCentre(controls::TTrackBar* bar)
{
    struct Access : QSlider {
        using QSlider::initStyleOption;
    };
    QStyleOptionSlider option;
    (bar->*&Access::initStyleOption)(&option);
    return bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar).center();
}

void moveHeld(QWidget* widget, QPoint to)
{
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

}  // namespace

class TestForm1Faults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(showForm1()); }
    void init() { app()->escaped.clear(); }

    // Every spinner and every track bar: clicked with a fault planted, one
    // box with the message; without it, a plain redraw.
    void everyControlReportsItsRedrawsFailure_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("spinner");  // -1: the track bar
        const auto panels = panelsOf(*Form1);
        for (int p = 0; p < int(panels.size()); ++p) {
            for (int s = 0; s < int(panels[p].controls().spinners.size()); ++s)
                QTest::addRow("%s %s", panels[p].slug(), qPrintable(panels[p].controls().spinners[s]->objectName())) << p << s;
            QTest::addRow("%s track bar", panels[p].slug()) << p << -1;
        }
    }

    void everyControlReportsItsRedrawsFailure()
    {
        QFETCH(int, panel);
        QFETCH(int, spinner);
        const window::Panel& model = panelsOf(*Form1)[panel];
        const bool scaleControl = spinner < 0 || spinner == int(model.controls().spinners.size()) - 1;
        const auto act = [&] {
            if (spinner >= 0)
                clickArrow(model.controls().spinners[spinner], TUpDown::btPrev);
            else
                QTest::mouseClick(model.controls().trackBar, Qt::LeftButton, {},
                                  thumbCentre(model.controls().trackBar) - QPoint(20, 0));
        };
        {
            // A scale control writes the scale box, so the fault goes into a coefficient.
            PlantedFault fault(scaleControl ? model.controls().coefficientBoxes[0] : model.controls().scaleBox);
            ErrorBoxAnswerer answerer;
            act();
            QCOMPARE(answerer.texts, QStringList{scaleControl ? kBadReal : kBadInteger});
            QCOMPARE(answerer.icons.value(0), QMessageBox::Critical);
        }
        QCOMPARE(app()->escaped, QStringList());

        ErrorBoxAnswerer answerer;
        scribble(model);
        act();
        QVERIFY(!scribbled(model));
        QCOMPARE(model.plot()->bitmap(), freshRedraw(model));
        QCOMPARE(answerer.texts, QStringList());
    }

    // The modal box takes the mouse from a held spinner: its hold ends there,
    // and the pace of repeats does not open a box per repeat behind it.
    void holdingIntoAFaultOpensOneBox()
    {
        auto time = std::make_unique<ManualTime>();
        ManualTime* clock = time.get();
        Form1->UpDown7->setRepeatTimer(std::move(time));  // the parabola's b
        const QPoint upArrow(Form1->UpDown7->width() / 2, Form1->UpDown7->height() / 4);
        const QString before = Form1->Edit6->text();
        {
            PlantedFault fault(Form1->m1);
            ErrorBoxAnswerer answerer;
            answerer.whileFirstOpen = [&] { clock->advanceTo(clock->now() + 2000); };
            QTest::mousePress(Form1->UpDown7, Qt::LeftButton, {}, upArrow);
            clock->advanceTo(300);
            QCOMPARE(answerer.texts, QStringList{kBadInteger});

            clock->advanceTo(clock->now() + 3000);
            QTest::mouseRelease(Form1->UpDown7, Qt::LeftButton, {}, upArrow);
            QCOMPARE(answerer.texts.size(), 1);
            QCOMPARE(Form1->Edit6->text(), QString::number(before.toInt() + 1));  // the step before the fault
        }
        QCOMPARE(app()->escaped, QStringList());

        clickArrow(Form1->UpDown7, TUpDown::btPrev);
        QCOMPARE(Form1->Edit6->text(), before);
        QCOMPARE(Form1->Image2->bitmap(), freshRedraw(panelsOf(*Form1)[2]));
    }

    // A drag whose redraw failed, its release taken by the box, leaves the
    // track bar whole: once the fault is gone, every move of the next drag
    // redraws again.
    void trackBarDragsOnAfterAFault()
    {
        controls::TTrackBar* bar = Form1->TrackBar4;  // the hyperbola's
        const window::Panel& hyperbola = panelsOf(*Form1)[3];
        const QPoint grip = thumbCentre(bar);
        {
            PlantedFault fault(Form1->Edit10);
            ErrorBoxAnswerer answerer;
            QTest::mousePress(bar, Qt::LeftButton, {}, grip);
            moveHeld(bar, grip + QPoint(12, 0));
            QCOMPARE(answerer.texts, QStringList{kBadReal});
        }
        QCOMPARE(app()->escaped, QStringList());
        // No release: the box took it, as it does on the screen.

        const QPoint next = thumbCentre(bar);
        QTest::mousePress(bar, Qt::LeftButton, {}, next);
        for (int dx : {-9, -18, -27}) {
            scribble(hyperbola);
            moveHeld(bar, next + QPoint(dx, 0));
            QVERIFY2(!scribbled(hyperbola), qPrintable(QStringLiteral("move by %1").arg(dx)));
            QCOMPARE(Form1->m3->text(), QString::number(bar->position()));
            QCOMPARE(hyperbola.plot()->bitmap(), freshRedraw(hyperbola));
        }
        QTest::mouseRelease(bar, Qt::LeftButton, {}, next + QPoint(-27, 0));
    }
};

int main(int argc, char** argv)
{
    WatchfulApplication application(argc, argv);
    TestForm1Faults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form1_faults.moc"
