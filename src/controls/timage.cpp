// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/timage.h"

#include "controls/accessible_roles.h"
#include "surface/qimage_surface.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <exception>

namespace controls {

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    installAccessibleRoles();
}

TImage::~TImage() = default;

void TImage::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

plot::Surface& TImage::canvas()
{
    if (!surface_) {
        surface_ = std::make_unique<plot::QImageSurface>(size());
        // The bitmap covers the whole image, at any ratio: what lies under
        // it (the panel's colour) need not be painted first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        surface_->setChangeHandler([this] {
            // One update a picture rather than one a line: each costs the
            // repaint manager a region union, several times a short line.
            // The picture at the screen's ratio is made only by a paint,
            // which clears updateAsked_, so while it is set that picture is
            // already dropped.
            if (updateAsked_)
                return;
            updateAsked_ = true;
            hiRes_ = QImage();
            update();
        });
        update();
    }
    return *surface_;
}

QImage TImage::bitmap() const
{
    // In the form other programs take a bitmap in, whatever depth it is kept at.
    return surface_ ? surface_->image().convertToFormat(QImage::Format_RGB32) : QImage();
}

void TImage::setHiResSource(HiResSource source)
{
    hiResSource_ = std::move(source);
    hiRes_ = QImage();
    update();
}

void TImage::setToolTipSource(ToolTipSource source)
{
    toolTipSource_ = std::move(source);
    // Moves are needed only to follow the pointer with a tooltip.
    setMouseTracking(static_cast<bool>(toolTipSource_));
}

bool TImage::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTipSource_) {
        const auto* help = static_cast<QHelpEvent*>(event);
        showToolTip(help->pos(), help->globalPos());
        return true;
    }
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    ) {
        hiRes_ = QImage();
        update();
    }
    return QWidget::event(event);
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    // Only a tooltip of this image's own is followed, not one the pointer
    // brought along from elsewhere.
    if (toolTipSource_ && QToolTip::isVisible() && rect().contains(event->position().toPoint())
        && QToolTip::text() == shownToolTip_)
        showToolTip(event->position().toPoint(), event->globalPosition().toPoint());
    QWidget::mouseMoveEvent(event);
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    else
        QWidget::mouseDoubleClickEvent(event);
}

void TImage::showToolTip(QPoint at, QPoint globalAt)
{
    shownToolTip_ = toolTipSource_(at);
    if (shownToolTip_.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalAt, shownToolTip_, this, rect());
}

void TImage::setSpokenText(const QString& name, const QString& description)
{
    const bool nameChanged = name != spokenName_;
    const bool descriptionChanged = description != spokenDescription_;
    spokenName_ = name;
    spokenDescription_ = description;
    if (nameChanged) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (descriptionChanged) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

bool TImage::popupContextMenu()
{
    if (!menuFiller_)
        return false;
    const QPoint centre = rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, mapToGlobal(centre));
    contextMenuEvent(&event);
    return true;
}

void TImage::contextMenuEvent(QContextMenuEvent* event)
{
    if (!menuFiller_) {
        QWidget::contextMenuEvent(event);
        return;
    }
    QToolTip::hideText();
    auto menu = std::make_unique<QMenu>(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menuFiller_(*menu, event->pos());
    if (menu->isEmpty())
        return;
    // popup, not exec: no event loop of its own, so nothing that called
    // into this event waits on the pupil's choice.
    QMenu* shown = menu.release();
    shown->popup(event->globalPos());
    // Opened from the keyboard, it starts on its first item, as menus do
    // elsewhere: the focus is in the menu at once, where a screen reader
    // follows it and says the menu and the item.
    if (event->reason() == QContextMenuEvent::Keyboard)
        QTimer::singleShot(0, shown, [shown] {
            for (QAction* item : shown->actions())
                if (!item->isSeparator() && item->isEnabled() && item->isVisible()) {
                    shown->setActiveAction(item);
                    break;
                }
        });
}

void TImage::paintEvent(QPaintEvent*)
{
    updateAsked_ = false;
    QPainter painter(this);
    if (surface_)
        painter.drawImage(QPoint(0, 0), shownBitmap());
    else if (!picture_.isNull())
        painter.drawImage(QPoint(0, 0), picture_);
}

// On a scaled screen Qt would magnify the bitmap pixel by pixel; the plot is
// drawn again at the screen's resolution instead, once per redraw.
const QImage& TImage::shownBitmap()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0 || !hiResSource_)
        return surface_->image();
    if (hiRes_.isNull() || hiRes_.devicePixelRatio() != ratio) {
        try {
            hiRes_ = hiResSource_(ratio);
        } catch (const std::exception&) {
            hiRes_ = QImage();  // a plot that cannot be drawn again shows as its bitmap
        }
        if (hiRes_.isNull() || hiRes_.devicePixelRatio() != ratio) {
            hiRes_ = QImage();
            return surface_->image();
        }
    }
    return hiRes_;
}

}  // namespace controls
