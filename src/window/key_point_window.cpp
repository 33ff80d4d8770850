// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/key_point_window.h"

#include "controls/app_assets.h"
#include "controls/timage.h"
#include "window/comparison.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QRect>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace window {

namespace {

// The list is read from a little further away than the window's labels.
constexpr int kTextPixels = 15;
constexpr int kNarrowestWindow = 320;
constexpr int kWidestWindow = 640;
// Room around the text, so that it does not touch the window's edge.
constexpr int kTextMargin = 8;

// Closes the key-point windows with the main window they belong to.
class CloseWithMainWindow final : public QObject {
public:
    CloseWithMainWindow(QWidget& mainWindow, const Panels& panels) : QObject(&mainWindow), panels_(panels)
    {
        mainWindow.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched == parent())
            for (const Panel* panel : panels_)
                if (panel->state.keyPointWindow)
                    panel->state.keyPointWindow->close();
        return false;
    }

private:
    Panels panels_;
};

}  // namespace

KeyPointWindow::KeyPointWindow(QWidget* parent) : QWidget(parent, Qt::Window), text_(new QPlainTextEdit(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    QFont font = controls::bundledWindowFont();
    font.setPixelSize(kTextPixels);
    text_->setFont(font);
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->document()->setDocumentMargin(kTextMargin);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
}

void KeyPointWindow::showKeyPoints(const plot::KeyPoints& points)
{
    const QString title = QStringLiteral("Особые точки: ") + QString::fromStdString(points.title);
    const QString text = keyPointListText(points);
    if (title == windowTitle() && text == text_->toPlainText())
        return;  // a change of scale moves no key point
    setWindowTitle(title);

    // Wide enough for the longest line, up to a limit past which lines wrap
    // at word boundaries as the text box wraps them. The size is set before
    // the text, so the text is laid out once, at the width it keeps.
    const QFontMetrics metrics(text_->font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int margins = 2 * (int(text_->document()->documentMargin()) + text_->frameWidth());
    const int scrollBar = text_->verticalScrollBar()->sizeHint().width();
    const int width = std::clamp(widest + margins + scrollBar, kNarrowestWindow, kWidestWindow);
    // Tall enough for every line, wrapped ones too, with a line to spare.
    const QRect room(0, 0, width - margins - scrollBar, 1 << 20);
    int height = margins + metrics.lineSpacing();
    for (const QString& line : lines)
        height += line.isEmpty() ? metrics.lineSpacing() : metrics.boundingRect(room, Qt::TextWordWrap, line).height();
    if (size() != QSize(width, height))
        resize(width, height);
    text_->setPlainText(text);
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
    QPointer<KeyPointWindow>& window = panel.state.keyPointWindow;
    if (!window) {
        window = new KeyPointWindow(panel.plot()->window());
        window->showKeyPoints(shownKeyPoints(panel, panel.values()));
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void attachKeyPointWindows(QWidget& mainWindow, const Panels& panels)
{
    new CloseWithMainWindow(mainWindow, panels);
    for (Panel* panel : panels)
        panel->listen(Listener::KeyPointWindow, [panel](const Redraw& redraw) {
            if (panel->state.keyPointWindow)
                panel->state.keyPointWindow->showKeyPoints(redraw.keyPoints);
        });
}

}  // namespace window
