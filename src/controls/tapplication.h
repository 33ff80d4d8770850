// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QPointer>

#include <new>

namespace controls {

// The application object: owns the event loop and the main window, and shows
// the error box for a failed handler (see guarded_call.h); OK goes back to
// the loop, Cancel ends the program. A failure that slipped past every
// handler's boundary is caught in notify, as the last resort.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Creates a window of class Form. The reference is set before the
    // window's construction starts, so code run by the constructor can reach
    // the window through it, and is reset to null if construction fails.
    // The first window created becomes the main window.
    template <typename Form>
    void CreateForm(Form*& reference);

    // Shows the main window and runs the event loop until it is closed.
    int Run();

    // The error box for a failure: OK returns, Cancel ends the program at
    // once with exit code 0.
    void ShowException(const QString& message);

    // The error box's text for a failure's message.
    static QString errorBoxText(const QString& message);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QPointer<QWidget> mainForm_;
};

template <typename Form>
void TApplication::CreateForm(Form*& reference)
{
    void* storage = ::operator new(sizeof(Form));
    reference = static_cast<Form*>(storage);
    try {
        new (storage) Form();
    } catch (...) {
        reference = nullptr;
        ::operator delete(storage);
        throw;
    }
    if (!mainForm_)
        mainForm_ = reference;
}

}  // namespace controls
