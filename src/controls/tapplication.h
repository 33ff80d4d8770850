// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/tform.h"

#include <QApplication>
#include <QPointer>

#include <memory>
#include <type_traits>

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

    // Creates a window of class Form: builds it, then sets the reference,
    // then runs the window's FormCreate, which may reach the window through
    // the reference; nothing is shown yet. If building or FormCreate fails,
    // the reference is null again before the window is destroyed, and the
    // failure goes on to the caller. The first window created becomes the
    // main window.
    template <typename Form>
    void CreateForm(Form*& reference);

    // Shows the main window and runs the event loop until it is closed. The
    // windows get the application's icon once the main window's first frame
    // is painted (a second after it is shown at the latest).
    int Run();

    // The error box for a failure: OK returns, Cancel ends the program at
    // once with exit code 0.
    void ShowException(const QString& message);

    // The error box's text for a failure's message.
    static QString errorBoxText(const QString& message);

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveWindowIcon();

    QPointer<QWidget> mainForm_;
};

template <typename Form>
void TApplication::CreateForm(Form*& reference)
{
    static_assert(std::is_base_of_v<TForm, Form>, "CreateForm makes TForm windows");
    std::unique_ptr<Form> form;
    try {
        form = std::make_unique<Form>();
        reference = form.get();
        form->FormCreate();
    } catch (...) {
        reference = nullptr;
        throw;
    }
    if (!mainForm_)
        mainForm_ = form.get();
    form.release();  // the main window goes with the application, a later one with its creator
}

}  // namespace controls
