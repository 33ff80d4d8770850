// SPDX-FileCopyrightText: 2026 Krivogram developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon a window manager reads from the main window on a real X server
// (_NET_WM_ICON, where Qt puts each image the window's icon lists): the
// images a title bar and a task bar show, up to 64 pixels, pixel for pixel
// as the icon file holds them, and none of the larger ones, which decoding
// just after the first frame would cost more than the rest of the icon.
#include "controls/tapplication.h"
#include "controls/tform.h"
#include "icon_images.h"
#include "x_display.h"

#include <QtTest>

#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

XDisplay* server = nullptr;
controls::TForm* form = nullptr;

}  // namespace

class TestWindowIconOnX : public QObject {
    Q_OBJECT

private slots:
    void windowManagerReadsTheSmallImages()
    {
        auto* app = static_cast<controls::TApplication*>(qApp);
        app->CreateForm(form);
        QList<quint32> icon;
        QTimer poll;
        // Read until the icon is there, then no more: the window goes once
        // closed, and a late look would find nothing.
        connect(&poll, &QTimer::timeout, [&icon, &poll] {
            icon = server->cardinals(form->winId(), QStringLiteral("_NET_WM_ICON"));
            if (!icon.isEmpty()) {
                poll.stop();
                form->close();
            }
        });
        poll.start(5);
        QTimer::singleShot(10000, form, &QWidget::close);
        QCOMPARE(app->Run(), 0);
        QVERIFY2(!icon.isEmpty(), "no icon on the window");

        // Each image: its width, its height, then its pixels row by row as
        // non-premultiplied ARGB.
        QList<QSize> sizes;
        const QList<QImage> file = iconImagesByHand();
        for (qsizetype at = 0; at + 2 <= icon.size();) {
            const QSize size(int(icon[at]), int(icon[at + 1]));
            at += 2;
            QVERIFY(at + qsizetype(size.width()) * size.height() <= icon.size());
            sizes << size;
            const auto expected = std::find_if(file.begin(), file.end(),
                                               [size](const QImage& image) { return image.size() == size; });
            QVERIFY2(expected != file.end(), "a size the file does not hold");
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x, ++at)
                    QCOMPARE(QRgb(icon[at]), expected->pixel(x, y));
        }
        QCOMPARE(sizes, (QList<QSize>{{64, 64}, {48, 48}, {32, 32}, {16, 16}}));
    }
};

int main(int argc, char** argv)
{
    // The server first: the application connects to it when it is made.
    XDisplay display;
    QString error;
    if (!display.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    server = &display;
    qputenv("DISPLAY", display.name().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    controls::TApplication application(argc, argv);
    TestWindowIconOnX test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_icon_x11.moc"
