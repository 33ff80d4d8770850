// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/text_segments.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace controls {

namespace {

bool isBlank(QChar c)
{
    return c.isSpace();
}

bool endsSentence(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u'\u2026';
}

// The offsets where pieces start, then the text's length: strictly rising,
// from 0. An empty text has the one boundary 0 and no piece.
std::vector<int> boundaries(const QString& text, TextUnit unit)
{
    const int length = int(text.size());
    std::vector<int> cuts{0};
    switch (unit) {
    case TextUnit::Character: {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        // Each step moves forward or ends: at most length steps.
        for (int step = 0; step < length; ++step) {
            const qsizetype next = finder.toNextBoundary();
            if (next <= cuts.back() || next > length)
                break;
            cuts.push_back(int(next));
        }
        break;
    }
    case TextUnit::Word:
        for (int i = 1; i < length; ++i)
            if (isBlank(text[i - 1]) && !isBlank(text[i]))
                cuts.push_back(i);
        break;
    case TextUnit::Sentence:
        for (int i = 1; i < length; ++i) {
            if (isBlank(text[i]) || !isBlank(text[i - 1]))
                continue;
            int mark = i - 1;  // back over the blanks to what ends the sentence
            while (mark > 0 && isBlank(text[mark]))
                --mark;
            if (endsSentence(text[mark]))
                cuts.push_back(i);
        }
        break;
    case TextUnit::Line:
        break;
    }
    if (cuts.back() != length)
        cuts.push_back(length);
    return cuts;
}

// Which piece an offset falls in: index k for [cuts[k], cuts[k + 1]); at the
// text's end, the piece after the last (a character) or the last piece.
// -1: outside the text.
int pieceIndex(const std::vector<int>& cuts, int offset, TextUnit unit)
{
    const int length = cuts.back();
    const int pieces = int(cuts.size()) - 1;
    if (offset < 0 || offset > length)
        return -1;
    if (offset == length)
        return unit == TextUnit::Character || pieces == 0 ? pieces : pieces - 1;
    const auto after = std::upper_bound(cuts.begin(), cuts.end(), offset);
    return int(after - cuts.begin()) - 1;
}

TextPiece piece(const std::vector<int>& cuts, int index)
{
    const int pieces = int(cuts.size()) - 1;
    if (index < 0)
        return {0, 0};
    if (index >= pieces)
        return {cuts.back(), cuts.back()};
    return {cuts[std::size_t(index)], cuts[std::size_t(index) + 1]};
}

}  // namespace

TextPiece pieceAt(const QString& text, int offset, TextUnit unit)
{
    const std::vector<int> cuts = boundaries(text, unit);
    const int index = pieceIndex(cuts, offset, unit);
    return index < 0 ? TextPiece{} : piece(cuts, index);
}

TextPiece pieceBefore(const QString& text, int offset, TextUnit unit)
{
    const std::vector<int> cuts = boundaries(text, unit);
    const int index = pieceIndex(cuts, offset, unit);
    return index < 0 ? TextPiece{} : piece(cuts, index - 1);
}

TextPiece pieceAfter(const QString& text, int offset, TextUnit unit)
{
    const std::vector<int> cuts = boundaries(text, unit);
    const int index = pieceIndex(cuts, offset, unit);
    return index < 0 ? TextPiece{} : piece(cuts, index + 1);
}

}  // namespace controls
