// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls/tedit.h"

#include <QPointer>

namespace controls {

class TUpDown;

// A spinner's read-only box (see TUpDown). Its text can be selected and
// copied, never edited: not by keys, a paste, a drop or an input method.
//
// It shows its whole number from the first character: where the number is
// wider than the box's text area, the box gives up its inner margins and
// then condenses its font horizontally for that value alone (fitWhole).
class TValueBox : public TEdit {
    Q_OBJECT
public:
    explicit TValueBox(const QString& text = {}, QWidget* parent = nullptr);

    // The spinner bound to the box (TUpDown::setAssociate), if any.
    TUpDown* spinner() const;
    void setSpinner(TUpDown* spinner);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void textWritten() override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitWholeText();

    QPointer<TUpDown> spinner_;
    bool fitting_ = false;
    int stretch_ = 0;  // the condensed font's stretch; 0: the inherited font
};

}  // namespace controls
