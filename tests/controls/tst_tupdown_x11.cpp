// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A spinner held on a real X server while its window is unmapped, as a
// switch of virtual desktop does: the release goes to another window and
// never reaches the spinner, which must stop stepping all the same.
#include "controls/tvaluebox.h"
#include "controls/tupdown.h"
#include "manual_time.h"
#include "x_display.h"

#include <QtTest>

#include <QProcess>
#include <QWindow>

#include <cstdio>
#include <memory>

using controls::TValueBox;
using controls::TUpDown;

namespace {

XDisplay* server = nullptr;

bool xdotool(const QStringList& arguments)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", server->name());
    tool.setProcessEnvironment(environment);
    tool.start("xdotool", arguments);
    return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// Notes when a widget has had a mouse button pressed on it, which the server
// sends in its own time. A press within the double-click interval of the
// last one at the same spot reaches the widget as a double click instead
// (taken as a press all the same); which of the two comes depends on how
// long the steps before it took, the previous row's click included, so on
// the machine's load.
struct PressWatch : QObject {
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen |= event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        return false;
    }
};

}  // namespace

class TestTUpDownOnX : public QObject {
    Q_OBJECT

private slots:
    // A failed check must not leave the button down for the next test.
    void cleanup() { xdotool({"mouseup", "1"}); }

    // A window that takes the focus also loses it when unmapped; one that
    // never takes it shows the unmap only as no longer being exposed.
    void unmappingTheWindowEndsTheHold_data()
    {
        QTest::addColumn<bool>("takesFocus");
        QTest::newRow("active window") << true;
        QTest::newRow("window without focus") << false;
    }

    void unmappingTheWindowEndsTheHold()
    {
        QFETCH(bool, takesFocus);
        QWidget window;
        window.setWindowTitle("spinner");
        window.setWindowFlag(Qt::WindowDoesNotAcceptFocus, !takesFocus);
        window.setGeometry(100, 100, 200, 100);
        auto* box = new TValueBox(QString(), &window);
        box->setGeometry(20, 20, 40, 23);
        auto* spinner = new TUpDown(&window);
        spinner->resize(17, 23);
        spinner->setMin(-1000);
        spinner->setMax(1000);
        spinner->setPosition(0);
        spinner->setAssociate(box);
        auto time = std::make_unique<ManualTime>();
        ManualTime* clock = time.get();
        spinner->setRepeatTimer(std::move(time));
        QList<int> stepTimes;
        connect(spinner, &TUpDown::clicked, [&] { stepTimes << clock->now(); });
        PressWatch presses;
        spinner->installEventFilter(&presses);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString id = QString::number(window.winId());

        const QPoint arrow = spinner->mapToGlobal(QPoint(spinner->width() / 2, spinner->height() / 4));
        // From elsewhere: --sync waits for the pointer to move.
        QVERIFY(xdotool({"mousemove", "0", "0", "mousemove", "--sync", QString::number(arrow.x()),
                         QString::number(arrow.y()), "mousedown", "1"}));

        QTRY_VERIFY_WITH_TIMEOUT(presses.seen, 10000);
        clock->advanceTo(300);
        QCOMPARE(stepTimes, QList<int>{300});  // the hold is on

        QTRY_COMPARE_WITH_TIMEOUT(window.isActiveWindow(), takesFocus, 10000);  // the click activates it
        QVERIFY(xdotool({"windowunmap", "--sync", id}));
        QTRY_VERIFY_WITH_TIMEOUT(!window.windowHandle()->isExposed(), 10000);
        QVERIFY(xdotool({"mousemove", "--sync", "900", "700", "mouseup", "1"}));
        QVERIFY(xdotool({"windowmap", "--sync", id}));
        QTRY_VERIFY_WITH_TIMEOUT(window.windowHandle()->isExposed(), 10000);
        QTest::qWait(100);  // whatever the server still sends

        clock->advanceTo(5000);
        QCOMPARE(stepTimes, QList<int>{300});
        QCOMPARE(box->text(), QStringLiteral("1"));

        // Nothing is left held: the next click is one step.
        QVERIFY(xdotool({"mousemove", "--sync", QString::number(arrow.x()), QString::number(arrow.y()),
                         "click", "1"}));
        QTRY_COMPARE_WITH_TIMEOUT(box->text(), QStringLiteral("2"), 10000);
        clock->advanceTo(8000);
        QCOMPARE(box->text(), QStringLiteral("2"));
    }
};

int main(int argc, char** argv)
{
    // The server first: the application connects to it when it is made.
    XDisplay display;
    QString error;
    if (!display.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    server = &display;
    qputenv("DISPLAY", display.name().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    TestTUpDownOnX test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tupdown_x11.moc"
