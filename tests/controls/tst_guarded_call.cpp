// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/guarded_call.h"
#include "controls/tapplication.h"
#include "controls/tvaluebox.h"
#include "controls/ttrackbar.h"
#include "controls/tupdown.h"
#include "error_boxes.h"

#include <QTest>

#include <stdexcept>

using controls::TApplication;
using controls::TUpDown;

namespace {

// The program's application object, except that a failure reaching the
// event dispatch is recorded instead of shown: there, it has already crossed
// Qt's frames.
class WatchfulApplication : public TApplication {
public:
    using TApplication::TApplication;
    int escaped = 0;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            ++escaped;
        }
        return false;
    }
};

WatchfulApplication* app()
{
    return static_cast<WatchfulApplication*>(qApp);
}

struct Failure {
    int kind;
    const char* message;

    [[noreturn]] void raise() const
    {
        switch (kind) {
        case 0: throw std::domain_error(message);
        case 1: throw std::overflow_error(message);
        default: throw 42;  // not even a std::exception
        }
    }
};

}  // namespace

Q_DECLARE_METATYPE(Failure)

class TestGuardedCall : public QObject {
    Q_OBJECT

private slots:
    void init() { app()->escaped = 0; }

    void failingSpinnerHandlerShowsTheBox_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a fault's message") << Failure{0, "Division by zero"}
                                           << TApplication::errorBoxText("Division by zero");
        QTest::newRow("ending in a full stop") << Failure{1, "Invalid floating point operation."}
                                               << TApplication::errorBoxText("Invalid floating point operation.");
        QTest::newRow("no std::exception") << Failure{2, ""} << TApplication::errorBoxText("Unknown failure");
    }

    // A spinner clicked with the mouse, its handler failing: the box shows
    // at the connection, the failure goes no further, and the spinner works
    // on after OK.
    void failingSpinnerHandlerShowsTheBox()
    {
        QFETCH(Failure, failure);
        QFETCH(QString, shown);
        QWidget window;
        auto* box = new controls::TValueBox(QStringLiteral("0"), &window);
        box->setGeometry(10, 10, 30, 23);
        auto* spinner = new TUpDown(&window);
        spinner->resize(17, 23);
        spinner->setMin(-10);
        spinner->setMax(10);
        spinner->setAssociate(box);
        QList<TUpDown::Button> calls;
        controls::connectGuarded(spinner, &TUpDown::clicked, &window, [&](TUpDown::Button button) {
            calls << button;
            failure.raise();
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        ErrorBoxAnswerer answerer;
        QTest::mouseClick(spinner, Qt::LeftButton, {}, QPoint(8, 17));  // the lower arrow
        QCOMPARE(calls, QList<TUpDown::Button>{TUpDown::btPrev});
        QCOMPARE(answerer.texts, QStringList{shown});
        QCOMPARE(answerer.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QCOMPARE(app()->escaped, 0);
        QCOMPARE(box->text(), QStringLiteral("-1"));

        QTest::mouseClick(spinner, Qt::LeftButton, {}, QPoint(8, 5));
        QCOMPARE(calls.size(), 2);
        QCOMPARE(answerer.texts.size(), 2);
        QCOMPARE(box->text(), QStringLiteral("0"));
        QCOMPARE(app()->escaped, 0);
    }

    // A handler that does not fail is called as a plain connection would.
    void handlerThatSucceedsShowsNoBox()
    {
        controls::TTrackBar bar;
        bar.setMin(5);
        bar.setMax(50);
        bar.setPosition(20);
        QList<int> seen;
        controls::connectGuarded(&bar, &controls::TTrackBar::changed, &bar, [&] { seen << bar.position(); });
        ErrorBoxAnswerer answerer;
        QTest::keyClick(&bar, Qt::Key_End);
        QCOMPARE(seen, QList<int>{50});
        QCOMPARE(answerer.texts, QStringList());
    }

    // Called directly, the failure stops there too: the test goes on.
    void guardedCallStopsTheFailure()
    {
        ErrorBoxAnswerer answerer;
        controls::guardedCall([] { throw std::runtime_error("Stopped here"); });
        QCOMPARE(answerer.texts, QStringList{TApplication::errorBoxText("Stopped here")});
    }
};

int main(int argc, char** argv)
{
    WatchfulApplication application(argc, argv);
    TestGuardedCall test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guarded_call.moc"
