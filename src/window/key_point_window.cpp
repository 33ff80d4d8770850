// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/key_point_window.h"

#include "controls/app_assets.h"
#include "controls/timage.h"
#include "window/comparison.h"

#include <QFontMetrics>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QRect>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace window {

namespace {

// The list is read from a little further away than the window's labels.
constexpr int kTextPixels = 15;
constexpr int kNarrowestWindow = 320;
constexpr int kWidestWindow = 640;
// Room around the text, so that it does not touch the window's edge.
constexpr int kTextMargin = 8;

}  // namespace

KeyPointWindow::KeyPointWindow(QWidget* mainWindow) : PanelWindow(mainWindow), text_(new QPlainTextEdit(this))
{
    QFont font = controls::bundledWindowFont();
    font.setPixelSize(kTextPixels);
    // The list is Cyrillic, Latin and signs, which read the same unshaped:
    // the window follows every step of a spinner, and shaping each line
    // again with HarfBuzz would cost that step most of its time.
    font.setStyleStrategy(QFont::PreferNoShaping);
    text_->setFont(font);
    text_->setReadOnly(true);
    // The focus is in the text when the window opens: a screen reader says
    // what it is before it reads the list.
    text_->setAccessibleName(QStringLiteral("Список особых точек"));
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setUndoRedoEnabled(false);
    text_->document()->setDocumentMargin(kTextMargin);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
}

void KeyPointWindow::showKeyPoints(const plot::KeyPoints& points)
{
    const QString title = QStringLiteral("Особые точки: ") + QString::fromStdString(points.title);
    const QStringList lines = keyPointListText(points).split(QLatin1Char('\n'));
    if (title == windowTitle() && lines == lines_)
        return;  // a change of scale moves no key point
    setWindowTitle(title);
    if (lines_.isEmpty()) {
        sizeFor(lines);
        text_->setPlainText(lines.join(QLatin1Char('\n')));
    } else {
        replaceChangedLines(lines);
        fitHeight();
    }
    lines_ = lines;
}

// Wide enough for the longest line, up to a limit past which lines wrap at
// word boundaries as the text box wraps them, and tall enough for every
// line, wrapped ones too, with a line to spare. The size is set before the
// text, so the text is laid out once, at the width it keeps.
void KeyPointWindow::sizeFor(const QStringList& lines)
{
    const QFontMetrics metrics(text_->font());
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int width = std::clamp(widest + margins() + scrollBarWidth(), kNarrowestWindow, kWidestWindow);
    const QRect room(0, 0, width - margins() - scrollBarWidth(), 1 << 20);
    int height = margins() + metrics.lineSpacing();
    for (const QString& line : lines)
        height += line.isEmpty() ? metrics.lineSpacing() : metrics.boundingRect(room, Qt::TextWordWrap, line).height();
    resize(width, height);
}

// Each line that changed is written over its own, the others are left with
// the layout they have: a redraw lays out and paints only what it changed.
void KeyPointWindow::replaceChangedLines(const QStringList& lines)
{
    QTextDocument* document = text_->document();
    QTextCursor cursor(document);
    // One edit: the cursor does not lay a line out to find its place after
    // each change, and the text box lays out what changed once.
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QTextBlock block = document->findBlockByNumber(int(i));
        if (!block.isValid()) {
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QLatin1Char('\n') + lines[i]);
        } else if (block.text() != lines[i]) {
            cursor.setPosition(block.position());
            cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
            cursor.insertText(lines[i]);
        }
    }
    const QTextBlock extra = document->findBlockByNumber(int(lines.size()));
    if (extra.isValid()) {
        cursor.setPosition(extra.position() - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

// Tall enough for every line as the text box has laid them out; a line
// that wrapped lets the window grow to its widest first.
void KeyPointWindow::fitHeight()
{
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(text_->document()->documentLayout());
    if (!layout)
        return;
    bool wraps = false;
    for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next()) {
        layout->ensureBlockLayout(block);
        wraps |= block.lineCount() > 1;
    }
    if (wraps && width() < kWidestWindow) {
        sizeFor(text().split(QLatin1Char('\n')));
        return;
    }
    qreal lines = 0;
    for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next())
        lines += layout->blockBoundingRect(block).height();
    const int height = margins() + int(std::ceil(lines)) + QFontMetrics(text_->font()).lineSpacing();
    if (height != this->height())
        resize(width(), height);
}

int KeyPointWindow::margins() const
{
    return 2 * (int(text_->document()->documentMargin()) + text_->frameWidth());
}

int KeyPointWindow::scrollBarWidth() const
{
    return text_->verticalScrollBar()->sizeHint().width();
}

QString KeyPointWindow::text() const { return text_->toPlainText(); }

QString keyPointListText(const plot::KeyPoints& points)
{
    QString text = QString::fromStdString(points.title) + QStringLiteral("\n");
    for (const std::string& line : points.lines)
        text += QStringLiteral("\n") + QString::fromStdString(line);
    return text;
}

void openKeyPointWindow(Panel& panel)
{
    openPanelWindow(panel.state.keyPointWindow, [&panel] {
        auto* window = new KeyPointWindow(panel.plot()->window());
        window->showKeyPoints(shownKeyPoints(panel, panel.values()));
        return window;
    });
}

void attachKeyPointWindows(const Panels& panels)
{
    for (Panel* panel : panels)
        panel->listen(Listener::KeyPointWindow, [panel](const Redraw& redraw) {
            if (panel->state.keyPointWindow)
                panel->state.keyPointWindow->showKeyPoints(redraw.keyPoints);
        });
}

}  // namespace window
