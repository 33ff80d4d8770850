// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/value_fit.h"

#include <QFontMetricsF>

#include <algorithm>

namespace controls {

namespace {

// Narrower than this the digits would no longer read as digits.
constexpr int kNarrowestStretch = 60;

}  // namespace

ValueFit fitWhole(const QString& text, QFont font, int contentsWidth)
{
    ValueFit fit;
    if (text.isEmpty())
        return fit;
    // A font that sets no stretch is drawn unstretched: it is measured as it
    // is, since asking Qt for the same face at stretch 100 loads a font
    // engine of its own (a fontconfig match, some two million instructions).
    const bool stretchUnset = font.stretch() == QFont::AnyStretch;
    const auto widthAt = [&](int percent) {
        if (!(stretchUnset && percent == QFont::Unstretched))
            font.setStretch(percent);
        return qRound(QFontMetricsF(font).horizontalAdvance(text)) + kLineEditCursorWidth;
    };
    const auto area = [&] {
        return contentsWidth - (kLineEditInnerMargin - fit.leftInset) - (kLineEditInnerMargin - fit.rightInset);
    };

    const int natural = widthAt(QFont::Unstretched);
    while (fit.rightInset < kLineEditInnerMargin && natural > area())
        ++fit.rightInset;
    while (fit.leftInset < kLineEditInnerMargin - 1 && natural > area())
        ++fit.leftInset;
    if (natural <= area())
        return fit;
    fit.stretch = std::clamp(100 * area() / natural, kNarrowestStretch, 99);
    while (fit.stretch < 99 && widthAt(fit.stretch + 1) <= area())
        ++fit.stretch;
    while (fit.stretch > kNarrowestStretch && widthAt(fit.stretch) > area())
        --fit.stretch;
    return fit;
}

}  // namespace controls
