// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace controls {

// A top-level window with a white client area and fixed-place children: no
// layouts, no scroll bars, nothing follows a resize.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    // The window's creation handler: TApplication::CreateForm runs it once
    // the window is wholly built and its variable set, before it is shown.
    virtual void FormCreate() {}

    void setCaption(const QString& caption) { setWindowTitle(caption); }
    void setClientSize(int width, int height) { resize(width, height); }
    // Places the outer top-left corner of the frame; the window is not moved
    // to fit the screen.
    void setFramePosition(const QPoint& screenPoint) { move(screenPoint); }

    // Tab and Shift+Tab walk these widgets in this order, wrapping around at
    // either end. The first one gets the focus when the window is shown.
    void setTabSequence(const QList<QWidget*>& stops);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QList<QPointer<QWidget>> tabStops_;
};

}  // namespace controls
