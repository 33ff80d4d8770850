// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace controls {

// How a one-line box's text divides for a screen reader that reads it by
// character, word, sentence or line, and the piece at, before or after an
// offset. Every answer comes from one forward pass over the text, so it
// takes time in proportion to the text whatever the offset asked.
//
//   character  a grapheme cluster ("й" written with a combining breve is one)
//   word       a run of non-blank characters with the blanks after it ("-10"
//              is one word, "Кубическая " the first of two); blanks at the
//              start of the text are a piece of their own
//   sentence   up to and with the blanks after a run of . ! ? … that is
//              followed by a blank, or to the end
//   line       the whole text: a box has one line (so has a paragraph)
//
// At offset == length there is no character: the character there is empty
// (length, length), while the word, sentence or line there is the last one,
// the one a caret at the end stands after. Before the first piece and after
// the last, the answer is empty at that edge. An offset outside [0, length]
// has no piece: empty, at (-1, -1).
enum class TextUnit { Character, Word, Sentence, Line };

struct TextPiece {
    int start = -1;
    int end = -1;
    bool operator==(const TextPiece&) const = default;
};

TextPiece pieceAt(const QString& text, int offset, TextUnit unit);
TextPiece pieceBefore(const QString& text, int offset, TextUnit unit);
TextPiece pieceAfter(const QString& text, int offset, TextUnit unit);

}  // namespace controls
