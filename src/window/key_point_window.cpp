// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/key_point_window.h"

#include "controls/app_assets.h"
#include "controls/guarded_call.h"
#include "window/plot_tooltip.h"
#include "window/plot_menu.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstddef>

using plot::Family;

namespace {

// The list is read from a little further away than the window's labels.
constexpr int kTextPixels = 15;
constexpr int kNarrowestWindow = 320;
constexpr int kWidestWindow = 640;
// Room around the text, so that it does not touch the window's edge.
constexpr int kTextMargin = 8;

class KeyPointTools final : public QObject {
    Q_OBJECT

public:
    explicit KeyPointTools(TForm1& form) : QObject(&form), form_(form), panels_(plotPanels(form))
    {
        form.installEventFilter(this);
        connect(&form, &TForm1::plotDrawn, this, &KeyPointTools::plotDrawn);
    }

    std::size_t indexOf(Family family) const
    {
        return std::size_t(std::find_if(panels_.begin(), panels_.end(),
                                        [family](const PlotPanel& p) { return p.family == family; })
                           - panels_.begin());
    }

    KeyPointWindow* window(Family family) const { return windows_.at(indexOf(family)); }
    bool marking(Family family) const { return marks_.at(indexOf(family)); }

    void openWindow(Family family)
    {
        const std::size_t i = indexOf(family);
        if (!windows_[i]) {
            windows_[i] = new KeyPointWindow(&form_);
            showValues(i);
        }
        windows_[i]->show();
        windows_[i]->raise();
        windows_[i]->activateWindow();
    }

    void setMarking(Family family, bool on)
    {
        const std::size_t i = indexOf(family);
        marks_[i] = on;
        form_.RedrawPlot(panels_[i].image);
    }

protected:
    // The windows belong to the main one: they close with it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &form_ && event->type() == QEvent::Close)
            for (const QPointer<KeyPointWindow>& window : windows_)
                if (window)
                    window->close();
        return false;
    }

private:
    void plotDrawn(controls::TImage* image)
    {
        for (std::size_t i = 0; i < panels_.size(); ++i) {
            if (panels_[i].image != image)
                continue;
            if (marks_[i])
                MarkKeyPoints(image, keyPointsOf(readPlotValues(panels_[i])));
            if (windows_[i])
                showValues(i);
        }
    }

    void showValues(std::size_t i)
    {
        const plot::KeyPoints points = keyPointsOf(readPlotValues(panels_[i]));
        windows_[i]->showText(QString::fromStdString(points.title), keyPointListText(points));
    }

    TForm1& form_;
    std::vector<PlotPanel> panels_;
    std::array<bool, 6> marks_{};
    std::array<QPointer<KeyPointWindow>, 6> windows_;
};

KeyPointTools& toolsOf(TForm1& form)
{
    auto* tools = form.findChild<KeyPointTools*>(QString(), Qt::FindDirectChildrenOnly);
    Q_ASSERT(tools);
    return *tools;
}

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

void KeyPointWindow::showText(const QString& title, const QString& text)
{
    setWindowTitle(QStringLiteral("Особые точки: ") + title);
    text_->setPlainText(text);
    // Wide enough for the longest line, up to a limit past which lines wrap
    // at word boundaries as the text box wraps them, and tall enough for
    // every line, wrapped ones too, with a line to spare.
    const QFontMetrics metrics(text_->font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int margins = 2 * (int(text_->document()->documentMargin()) + text_->frameWidth());
    const int scrollBar = text_->verticalScrollBar()->sizeHint().width();
    const int width = std::clamp(widest + margins + scrollBar, kNarrowestWindow, kWidestWindow);
    const QRect room(0, 0, width - margins - scrollBar, 1 << 20);
    int height = margins + metrics.lineSpacing();
    for (const QString& line : lines)
        height += line.isEmpty() ? metrics.lineSpacing() : metrics.boundingRect(room, Qt::TextWordWrap, line).height();
    resize(width, height);
}

QString KeyPointWindow::text() const { return text_->toPlainText(); }

void attachKeyPointTools(TForm1& form) { new KeyPointTools(form); }

void addKeyPointItems(QMenu& menu, TForm1& form, Family family)
{
    KeyPointTools& tools = toolsOf(form);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Особые точки…"), &tools,
                   [&tools, family] { controls::guardedCall([&] { tools.openWindow(family); }); })
        ->setShortcut(keyPointKeys());
    QAction* marks = menu.addAction(QStringLiteral("Отмечать особые точки"));
    marks->setCheckable(true);
    marks->setChecked(tools.marking(family));
    QObject::connect(marks, &QAction::toggled, &tools, [&tools, family](bool on) {
        controls::guardedCall([&] { tools.setMarking(family, on); });
    });
}

void openKeyPointWindow(TForm1& form, Family family) { toolsOf(form).openWindow(family); }

QKeySequence keyPointKeys() { return QKeySequence(Qt::CTRL | Qt::Key_I); }

KeyPointWindow* keyPointWindow(TForm1& form, Family family) { return toolsOf(form).window(family); }

bool markingKeyPoints(TForm1& form, Family family) { return toolsOf(form).marking(family); }

#include "key_point_window.moc"
