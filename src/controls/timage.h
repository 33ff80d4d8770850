// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;

namespace plot {
class Surface;
class QImageSurface;
}  // namespace plot

namespace controls {

// Shows a picture unscaled from its top-left corner, cut off at its edges;
// where the picture does not reach, the parent shows through. The picture is
// either a stored one or a bitmap drawn on through canvas().
//
// An image takes no focus. It can offer a context menu and a tooltip that
// follows the pointer, and tells screen readers what it shows (a graphic
// with a name and a description); what they hold is its owner's business.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    void setPicture(const QImage& picture);

    // The drawing surface, made on first use as a bitmap of the control's
    // current size; drawing on it repaints the control.
    plot::Surface& canvas();
    bool hasBitmap() const { return surface_ != nullptr; }
    // The bitmap as a 32-bit RGB image; null until canvas() has been called.
    QImage bitmap() const;

    // Where the plot comes from at a device pixel ratio other than 1: the
    // same plot drawn again at that ratio, with its device pixel ratio set
    // (a null image when it cannot be drawn). Asked once a redraw and ratio
    // and kept until the bitmap changes or the screen's ratio does; without
    // a source, or at a ratio of 1, the image shows its bitmap.
    using HiResSource = std::function<QImage(qreal ratio)>;
    void setHiResSource(HiResSource source);

    // Fills the menu a right-click opens; without it the image has none.
    // The menu pops up without waiting and is deleted once closed; opened
    // from the keyboard, it starts on its first item.
    using MenuFiller = std::function<void(QMenu& menu, QPoint at)>;
    void setContextMenuFiller(MenuFiller filler) { menuFiller_ = std::move(filler); }

    // The tooltip's text for a point of the image; an empty text shows none.
    // Asked when the pointer comes to rest, and again as it moves while the
    // tooltip shows, so the text follows the pointer.
    using ToolTipSource = std::function<QString(QPoint at)>;
    void setToolTipSource(ToolTipSource source);

    // What a screen reader says of the image: a short name and a sentence
    // describing it. Each change is announced; setting the same text again
    // announces nothing.
    void setSpokenText(const QString& name, const QString& description);
    QString spokenName() const { return spokenName_; }
    QString spokenDescription() const { return spokenDescription_; }

    // Opens the image's context menu as the Menu key would, at its centre.
    // False when it has none.
    bool popupContextMenu();

signals:
    // A double click of the left button on the image.
    void doubleClicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showToolTip(QPoint at, QPoint globalAt);
    const QImage& shownBitmap();

    QImage picture_;
    std::unique_ptr<plot::QImageSurface> surface_;
    MenuFiller menuFiller_;
    ToolTipSource toolTipSource_;
    HiResSource hiResSource_;
    QImage hiRes_;  // the bitmap's picture at hiRes_'s device pixel ratio; null when stale
    bool updateAsked_ = false;  // since the last paint, for a change of the bitmap
    QString shownToolTip_;
    QString spokenName_;
    QString spokenDescription_;
};

}  // namespace controls
