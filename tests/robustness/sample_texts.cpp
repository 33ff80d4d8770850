// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sample_texts.h"

#include <QStringList>

namespace {

// Builds random texts by joining whole pieces picked from two fixed lists. Typed text draws on the
// first list alone, while pasted text mixes in the second, which holds control characters and line
// breaks. All randomness comes from the caller's generator, so adding or reordering pieces or
// draws changes what a given seed produces.
const std::vector<QString>& typeablePieces()
{
    static const std::vector<QString> pieces = {
        // Latin, and digits a value box might be expected to take.
        QStringLiteral("x"), QStringLiteral("abc"), QStringLiteral("Hello, world"),
        QStringLiteral("12"), QStringLiteral("-3"), QStringLiteral("0"), QStringLiteral("1,000"),
        QStringLiteral("99999999999"), QStringLiteral("+5"), QStringLiteral(" 7 "),
        QStringLiteral("1e9"), QStringLiteral("0x1F"), QStringLiteral("½"),
        // Cyrillic.
        QStringLiteral("Кубическая"), QStringLiteral("функция"), QStringLiteral("ёЁ ЖЩ"),
        // CJK.
        QStringLiteral("函数"), QStringLiteral("二次函数图像"), QStringLiteral("グラフ"),
        QStringLiteral("그래프"),
        // Right-to-left scripts and non-Latin digits.
        QStringLiteral("دالة خطية"), QStringLiteral("١٢٣"), QStringLiteral("פונקציה"),
        QStringLiteral("１２３"), QStringLiteral("²³"),
        // Emoji beyond the 16-bit range, with modifiers and joiners.
        QStringLiteral("📈"), QStringLiteral("😀"), QStringLiteral("👍🏽"),
        QStringLiteral("👨‍👩‍👧"), QStringLiteral("🇯🇵"),
        // Combining mark, zero-width space, right-to-left mark and override,
        // byte-order mark, no-break space.
        QStringLiteral("e\u0301"), QStringLiteral("\u200B"), QStringLiteral("\u200F"),
        QStringLiteral("\u202E"), QStringLiteral("\uFEFF"), QStringLiteral("\u00A0"),
    };
    return pieces;
}

const std::vector<QString>& clipboardOnlyPieces()
{
    static const std::vector<QString> pieces = {
        QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("\r\n"), QString(QChar(0)),
        QStringLiteral("\x1b"), QStringLiteral("\x7f"), QStringLiteral("\x01\x02\x03"),
        QString(QChar(0xD800)), QStringLiteral("\u2028"), QStringLiteral("line one\nline two"),
    };
    return pieces;
}

}  // namespace

QString typedText(UseRandom& random)
{
    QString text;
    // Pieces join without a separator and may repeat: "12" then "-3" gives "12-3".
    for (int n = random.between(1, 3); n > 0; --n)
        text += random.pick(typeablePieces());
    return text;
}

QString pastedText(UseRandom& random)
{
    // Rolls afresh for each piece, so one text can mix both lists.
    const auto piece = [&] {
        return random.chance(25) ? random.pick(clipboardOnlyPieces()) : random.pick(typeablePieces());
    };
    QString text;
    if (random.chance(30)) {
        const int length = random.between(1000, 6000);
        // Ends because no piece is empty. Size counts UTF-16 units, and the last piece is kept
        // whole: at 998 of 1000, "Hello, world" makes 1010.
        while (text.size() < length)
            text += piece();
        return text;
    }
    // Rolled only once the long text has been ruled out.
    if (random.chance(5))
        return text;  // an empty clipboard
    for (int n = random.between(1, 4); n > 0; --n)
        text += piece();
    return text;
}
