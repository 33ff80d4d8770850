// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The random-use stream's reach, proved on the stream alone: the default
// stream, as long as the soak's shortest run, takes every spinner and track
// bar of the window to both of its ends. The window is built only to read
// its controls' ranges and start values; no action is carried out on it, so
// the random-use test can drive the window with a much shorter stream.

#include "controls/tapplication.h"
#include "stream_reach.h"
#include "use_driver.h"
#include "window_controls.h"

#include <QtTest>

#include <algorithm>

namespace {

StreamReach::Shape shapeOf(const WindowControls& c)
{
    StreamReach::Shape shape;
    for (const SpinnerSlot& slot : c.spinners)
        shape.spinners.push_back({slot.spinner->min(), slot.spinner->max(), slot.box->text().toInt()});
    for (const TrackBarSlot& slot : c.trackBars) {
        shape.trackBars.push_back({slot.bar->min(), slot.bar->max(), slot.bar->position()});
        const auto spinner = std::find_if(c.spinners.begin(), c.spinners.end(),
                                          [&](const SpinnerSlot& s) { return s.box == slot.scaleBox; });
        shape.scaleSpinnerOfTrackBar.push_back(int(spinner - c.spinners.begin()));
    }
    return shape;
}

// One spinner from 0 in -3..3 and one track bar from 7 in 5..9, whose panel's
// scale spinner is spinner 1 (from 10 in 0..20, an end the track bar cannot
// write into the box).
StreamReach::Shape smallShape()
{
    return {{{-3, 3, 0}, {0, 20, 10}}, {{5, 9, 7}}, {1}};
}

UseAction act(UseAction::Kind kind, int target, int direction)
{
    UseAction a;
    a.kind = kind;
    a.target = target;
    a.direction = direction;
    return a;
}

UseAction key(UseAction::Kind kind, Qt::Key k)
{
    UseAction a = act(kind, 0, 1);
    a.key = k;
    return a;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<UseAction>)

class TestStreamReach : public QObject {
    Q_OBJECT

private slots:
    void defaultStreamReachesEveryEnd()
    {
        static_cast<controls::TApplication*>(qApp)->CreateForm(Form1);
        const WindowControls controls = windowControls(*Form1);
        StreamReach reach(shapeOf(controls));
        RandomUseStream stream(kDefaultUseSeed, {int(controls.spinners.size()), int(controls.trackBars.size()),
                                              int(controls.boxes.size())});
        for (int i = 0; i < kEventsReachingEveryEnd; ++i)
            reach.apply(stream.next());

        QStringList shortOf;
        for (int s : reach.spinnersShortOfAnEnd())
            shortOf << controls.spinners[s].spinner->objectName();
        for (int t : reach.trackBarsShortOfAnEnd())
            shortOf << controls.trackBars[t].bar->objectName();
        QVERIFY2(shortOf.isEmpty(), qPrintable("never reached: " + shortOf.join(QStringLiteral(", "))));
        delete Form1;
    }

    // What the model counts as reached, by hand: an end is reached only by
    // moves the stream fixes, never by one whose length the window decides.
    void reachOfActions_data()
    {
        using K = UseAction::Kind;
        QTest::addColumn<std::vector<UseAction>>("actions");
        QTest::addColumn<QString>("reached");  // spinner 0, track bar 0, scale spinner: "-" none, "<" min, ">" max, "<>" both

        const UseAction up = act(K::ArrowClick, 0, 1), down = act(K::ArrowClick, 0, -1);
        QTest::newRow("clicks short of the end") << std::vector{up, up} << "- - -";
        QTest::newRow("clicks to the end") << std::vector{up, up, up} << "> - -";
        QTest::newRow("a double click and a click") << std::vector{act(K::ArrowDoubleClick, 0, 1), up} << "> - -";
        QTest::newRow("clicks past the end and back down")
            << std::vector{up, up, up, up, up, down, down, down, down, down, down} << "<> - -";
        UseAction hold = act(K::ArrowHold, 0, -1);
        hold.holdPhasesMs = {600};  // repeats at 300 and 575 ms, and the release: 3 steps
        QTest::newRow("a hold of three steps") << std::vector{hold} << "< - -";
        hold.releaseOver = false;
        QTest::newRow("a hold released off the arrow") << std::vector{hold} << "- - -";
        QTest::newRow("slipping off steps nothing")
            << std::vector{act(K::ArrowSlipOff, 0, 1), act(K::ArrowSlipOff, 0, 1), act(K::ArrowSlipOff, 0, 1)}
            << "- - -";
        QTest::newRow("End on the track bar writes the scale box")
            << std::vector{key(K::TrackKey, Qt::Key_End)} << "- > -";
        QTest::newRow("Home after End") << std::vector{key(K::TrackKey, Qt::Key_End), key(K::TrackKey, Qt::Key_Home)}
                                        << "- <> -";
        QTest::newRow("an editing key may miss the track bar") << std::vector{key(K::EditKey, Qt::Key_End)} << "- - -";
        QTest::newRow("pages and drags go some way only")
            << std::vector{act(K::TrackPage, 0, 1), act(K::TrackDrag, 0, 1), act(K::TrackPage, 0, 1)} << "- - -";
        UseAction wheel = act(K::Wheel, 0, 1);
        wheel.notches = 1;
        QTest::newRow("wheel over the track bar, short") << std::vector{wheel} << "- - -";
        QTest::newRow("wheel over the track bar to its end") << std::vector{wheel, wheel} << "- > -";
        wheel.wheelOver = UseAction::OverSpinner;
        QTest::newRow("wheel over a spinner") << std::vector{wheel, wheel, wheel} << "- - -";
    }

    void reachOfActions()
    {
        QFETCH(std::vector<UseAction>, actions);
        QFETCH(QString, reached);
        StreamReach reach(smallShape());
        for (const UseAction& a : actions)
            reach.apply(a);
        QCOMPARE(describeReach(reach), reached);
    }

private:
    static QString describeReach(const StreamReach& reach);
};

// Which ends each control of the small shape stood at, as the table writes it.
QString TestStreamReach::describeReach(const StreamReach& reach)
{
    QStringList parts;
    for (const auto& [minReached, maxReached] : {reach.spinnerEnds(0), reach.trackBarEnds(0), reach.spinnerEnds(1)})
        parts << (minReached && maxReached ? QStringLiteral("<>")
                  : minReached             ? QStringLiteral("<")
                  : maxReached             ? QStringLiteral(">")
                                           : QStringLiteral("-"));
    return parts.join(QLatin1Char(' '));
}

int main(int argc, char** argv)
{
    controls::TApplication application(argc, argv);
    TestStreamReach test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stream_reach.moc"
