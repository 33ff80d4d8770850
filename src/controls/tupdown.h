// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/mouse_hold.h"
#include "controls/repeat_timer.h"
#include "controls/tedit.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QKeyEvent;

namespace controls {

// A vertical pair of arrow buttons stepping a 16-bit position by 1 between a
// minimum and a maximum, without wrapping. It takes no focus: the mouse
// clicks its arrows, a screen reader asks it for a step (click()), and in
// its read-only box "+" ("=", keypad +) steps up and "-" (keypad -) down.
//
// Bound to a box, it shows its position there and sits against the box's
// right edge. Each step starts from the box's text, so whatever else writes
// a number into the box is where the next step continues from.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    enum Button { btNext, btPrev };  // upper (increase), lower (decrease)
    Q_ENUM(Button)

    explicit TUpDown(QWidget* parent = nullptr);
    ~TUpDown() override;

    // Values are cut to the 16-bit range; the position stays within
    // [min, max] and is written to the bound box whenever it is set.
    void setMin(int min);
    void setMax(int max);
    void setPosition(int position);
    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    // The value the next step starts from: the box's number when it reads as
    // one (clamped to the range), else the position.
    int currentValue() const;

    // One step, exactly as a click released over that arrow makes it: from
    // the box's text, clamped, written back, announced, then clicked().
    void click(Button button);
    // Moves to value (clamped to the range) the way clicks would end there:
    // written to the box, announced, and clicked() once with the button
    // that points that way. Nothing happens when the value is already there.
    void moveTo(int value);

    // Writes the position into the box and places the spinner against it,
    // again whenever the box moves or changes size.
    void setAssociate(TEdit* box);
    TEdit* associate() const { return box_; }

    // For tests: replaces the timer that paces the auto-repeat.
    void setRepeatTimer(std::unique_ptr<RepeatTimer> timer);

    // How a box's text reads as a value: trimmed, thousands separators
    // dropped, then decimal digits only. Anything else reads as nothing.
    static std::optional<long long> readBoxNumber(const QString& text);

signals:
    // A step that changed the value, whoever asked for it (an arrow clicked
    // or held, a key in the box, a screen reader's action or value); sent
    // once the box shows the new value, before clicked(), so that whoever
    // follows the step knows of it before the redraw clicked() brings.
    void stepped();
    // After every step, also when an end of the range kept the value.
    void clicked(TUpDown::Button button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<Button> buttonAt(const QPoint& pos) const;
    QRect buttonRect(Button button) const;
    void settle(int value, Button button);
    bool stepFromKey(const QKeyEvent& key);
    void repeat();
    void endHold();
    void placeAgainstBox();
    void writeToBox();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    QPointer<TEdit> box_;
    std::unique_ptr<RepeatTimer> timer_;
    std::optional<Button> held_;  // the button the mouse went down on
    bool overHeld_ = false;       // and whether the pointer is over it now
    int nextInterval_ = 0;
    MouseHold hold_{this, [this] { endHold(); }};
};

}  // namespace controls
