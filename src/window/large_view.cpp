// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/large_view.h"

#include "controls/guarded_call.h"
#include "controls/timage.h"
#include "controls/tvaluebox.h"
#include "window/comparison.h"
#include "window/large_view_controls.h"
#include "window/plot_speech.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <optional>

namespace window {

namespace {

// At most one view is open; it is made when first asked for.
QPointer<LargeView> theView;

constexpr QSize kSmallestView(480, 360);

// A screen reader meets the view as a frame, named by its title.
QAccessibleInterface* viewInterface(const QString& className, QObject* object)
{
    // Qt asks with the class names up an object's inheritance chain, so the match is on the full
    // name with its namespace, and it is what makes the cast below valid. A null answer leaves
    // other objects to other factories and Qt's own interfaces.
    if (className == QLatin1String("window::LargeView"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// The letters that choose a box, and the keys that carry them in a
// Russian layout, where a teacher's keyboard may well be.
QChar letterOf(const QString& typed)
{
    // The second of each pair is the Cyrillic letter on the same key; the с beside c is a
    // different character. A typed В is lowered to в and gives d. Empty or longer text equals no
    // single character, so it gives the null QChar that handleKey() tests for.
    static const char16_t keys[][2] = {{u'a', u'ф'}, {u'b', u'и'}, {u'c', u'с'}, {u'd', u'в'}, {u'h', u'р'}};
    const QString lower = typed.toLower();
    for (const auto& [latin, russian] : keys)
        if (lower == QChar(latin) || lower == QChar(russian))
            return QChar(latin);
    return {};
}

}  // namespace

// The view's plot: the picture drawn for its size when first painted after
// a change of what it shows or of its size, and kept until the next one.
class LargeView::Plot final : public controls::TImage {
public:
    explicit Plot(QWidget* parent) : TImage(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    const std::optional<LargeContent>& content() const { return content_; }
    const plot::KeyPoints& keyPoints() const { return keyPoints_; }

    void showContent(const LargeContent& content, const plot::KeyPoints& keyPoints)
    {
        content_ = content;
        keyPoints_ = keyPoints;
        // Dropping the picture is what makes the next paint draw anew. update() only schedules
        // that paint, so several changes in a row can cost one drawing.
        picture_ = QImage();
        update();
    }

    int drawn = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!content_)
            return;
        const qreal ratio = devicePixelRatioF();
        // The logical size is kept apart because the picture's own is in device pixels, and
        // rounded: a width of 801 at a ratio of 1.5 becomes 1202, which does not divide back to
        // 801.
        if (picture_.isNull() || picture_.devicePixelRatio() != ratio || pictureSize_ != size()) {
            ++drawn;
            pictureSize_ = size();
            try {
                picture_ = drawLargePlot(*content_, keyPoints_, size(), ratio);
            } catch (const std::exception&) {
                // The blank picture has the size and ratio the check above compares, so a failed
                // drawing is not tried again at every paint, only after the content, the size or
                // the ratio changes.
                picture_ = QImage(size() * ratio, QImage::Format_RGB32);  // white rather than a frame lost
                picture_.setDevicePixelRatio(ratio);
                picture_.fill(Qt::white);
            }
        }
        QPainter(this).drawImage(QPoint(0, 0), picture_);
    }

private:
    std::optional<LargeContent> content_;
    plot::KeyPoints keyPoints_;
    QImage picture_;
    QSize pictureSize_;
};

LargeView::LargeView(const Panels& panels, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), panels_(panels), plot_(new Plot(this))
{
    static const bool roleInstalled = [] {
        QAccessible::installFactory(viewInterface);
        return true;
    }();
    Q_UNUSED(roleInstalled);
    // Closing deletes the view, which clears theView, a QPointer; the next openLargeView() then
    // makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kSmallestView);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(plot_, 1);
    // plotLayout() dereferences the content, so it is called only once there is some. An exception
    // ends here as an empty tooltip instead of passing through Qt's event handling.
    plot_->setToolTipSource([this](QPoint at) {
        try {
            return plot_->content() ? largeToolTip(plotLayout(), plot_->keyPoints(), at) : QString();
        } catch (const std::exception&) {
            return QString();
        }
    });
    // Closes with the main window, whose close ends the program.
    mainWindow->installEventFilter(this);
}

controls::TImage& LargeView::plot() const { return *plot_; }

LargeLayout LargeView::plotLayout() const { return largeLayout(plot_->content()->values, plot_->size()); }

int LargeView::picturesDrawn() const { return plot_->drawn; }

// Builds a new row for the panel, as the row is tied to one panel's spinners, then fills row and
// plot through showContent(), which needs panel_ and row_ already set.
void LargeView::showPanel(Panel& panel)
{
    const PlotValues values = panel.values();  // before anything changes: it throws on a box without a number
    // The chosen letter carries over and must be read before the old row is deleted: from d,
    // PageDown lands on d again if the next panel has one, otherwise on its first box. With the
    // focus outside the row the letter is a.
    QChar letter = QLatin1Char('a');
    if (row_ && row_->isAncestorOf(QApplication::focusWidget()))
        for (const QChar kept : QStringLiteral("abcdh"))
            if (row_->boxOf(kept) == row_->chosen())
                letter = kept;
    panel_ = &panel;
    delete row_;
    row_ = new LargeViewControls(panel, this);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, row_);
    // A key press goes to the focused box, not to the view, so the view filters its boxes to see
    // the keys first.
    for (controls::TValueBox* box : row_->findChildren<controls::TValueBox*>())
        box->installEventFilter(this);
    row_->fit(boardScale(size()), width());
    setWindowTitle(panel.name());
    showContent(largeContentOf(values, panel.state), shownKeyPoints(panel, values));
    controls::TValueBox* chosen = row_->boxOf(letter) ? row_->boxOf(letter) : row_->chosen();
    if (chosen)
        chosen->setFocus(Qt::OtherFocusReason);
}

void LargeView::follow(const Redraw& redraw)
{
    showContent(largeContentOf(redraw.values, panel_->state), redraw.keyPoints);
}

void LargeView::showContent(const LargeContent& content, const plot::KeyPoints& keyPoints)
{
    // A redraw that changes nothing shown stops here, before the row, the spoken text or the
    // picture is touched.
    if (plot_->content() && *plot_->content() == content)
        return;
    row_->showValues(content.values);
    plot_->setSpokenText(plotName(panel_->name(), content.values), QString::fromStdString(keyPoints.summary));
    plot_->showContent(content, keyPoints);
}

bool LargeView::handleKey(const QKeyEvent& key)
{
    // Shift is not in the mask, so a + typed with Shift still steps the box.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_F11:
        // Flips the full-screen bit alone, so a maximised view is maximised again when it leaves
        // full screen.
        setWindowState(windowState() ^ Qt::WindowFullScreen);
        return true;
    case Qt::Key_Escape:
        if (isFullScreen())
            setWindowState(windowState() & ~Qt::WindowFullScreen);
        else
            close();
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const auto at = std::find(panels_.begin(), panels_.end(), panel_) - panels_.begin();
        const auto count = std::ptrdiff_t(panels_.size());
        // Wraps at both ends. Adding count - 1 steps back without a negative remainder: with six
        // panels, PageUp from 0 gives 5 % 6 = 5 and PageDown from 5 gives 6 % 6 = 0.
        const auto next = (at + (key.key() == Qt::Key_PageDown ? 1 : count - 1)) % count;
        showPanel(**(panels_.begin() + next));
        return true;
    }
    default:
        break;
    }
    const QString text = key.text();
    if (key.key() == Qt::Key_Plus || key.key() == Qt::Key_Equal || text == QLatin1String("+")) {
        row_->step(row_->chosen(), controls::TUpDown::btNext);
        return true;
    }
    if (key.key() == Qt::Key_Minus || text == QLatin1String("-") || text == QStringLiteral("\u2212")) {
        row_->step(row_->chosen(), controls::TUpDown::btPrev);
        return true;
    }
    if (const QChar letter = letterOf(text); !letter.isNull()) {
        if (controls::TValueBox* box = row_->boxOf(letter))
            box->setFocus(Qt::OtherFocusReason);
        else
            QApplication::beep();  // the straight line has no c
        return true;
    }
    return false;
}

void LargeView::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    controls::guardedCall([&] { handled = handleKey(*event); });
    if (!handled)
        QWidget::keyPressEvent(event);
}

bool LargeView::eventFilter(QObject* watched, QEvent* event)
{
    // The close event is observed, not consumed: the view closes and the main window goes on with
    // its own close.
    if (event->type() == QEvent::Close && watched == parent())
        close();
    // Keys from the row's boxes. One that handleKey() does not take returns false here and reaches
    // the box itself.
    if (event->type() == QEvent::KeyPress && watched != parent()) {
        bool handled = false;
        controls::guardedCall([&] { handled = handleKey(*static_cast<QKeyEvent*>(event)); });
        return handled;
    }
    return QWidget::eventFilter(watched, event);
}

void LargeView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (row_)
        row_->fit(boardScale(size()), width());
}

void openLargeView(Panel& panel, const Panels& all)
{
    if (!theView) {
        panel.values();  // throws before anything is made, on a box without a number
        QWidget* mainWindow = panel.plot()->window();
        theView = new LargeView(all, mainWindow);
        theView->showPanel(panel);
        // Placed on the main window's screen first, so that it is maximised there.
        theView->setGeometry(mainWindow->screen()->availableGeometry());
        theView->showMaximized();
    } else {
        if (&theView->panel() != &panel)
            theView->showPanel(panel);
        // Clears the minimised bit alone, so the view comes back maximised or full screen as it
        // was.
        theView->setWindowState(theView->windowState() & ~Qt::WindowMinimized);
        theView->show();
    }
    theView->raise();
    theView->activateWindow();
}

LargeView* largeView() { return theView; }

void attachLargeView(const Panels& panels)
{
    for (Panel* panel : panels) {
        // Registered before any view exists, so it looks theView up at each redraw; the null test
        // must come before panel().
        panel->listen(Listener::LargeView, [panel](const Redraw& redraw) {
            if (theView && &theView->panel() == panel)
                theView->follow(redraw);
        });
        // The lambda runs after this function has returned, so it holds its own copy of panels.
        // With the plot as context, the connection ends when the plot does.
        QObject::connect(panel->plot(), &controls::TImage::doubleClicked, panel->plot(), [panel, panels] {
            controls::guardedCall([&] { openLargeView(*panel, panels); });
        });
    }
}

}  // namespace window
