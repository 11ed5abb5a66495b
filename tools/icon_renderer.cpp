// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: draws the program's scalable icon as a PNG of one of the icon theme's sizes.
// Each size is drawn from the drawing itself, not scaled from another size's pixels, so that
// no size shows uneven pixels.
//
//   icon_renderer <icon.svg> <size> <output.png>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    // Drawing text or paths needs no display, but a GUI application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon_renderer <icon.svg> <size> <output.png>\n");
        return 2;
    }
    bool isNumber = false;
    const int size = QByteArray(argv[2]).toInt(&isNumber);
    if (!isNumber || size < 1 || size > 1024) {
        std::fprintf(stderr, "icon_renderer: the size %s is not a number of pixels\n", argv[2]);
        return 2;
    }
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    if (!drawing.isValid()) {
        std::fprintf(stderr, "icon_renderer: cannot read the drawing %s\n", argv[1]);
        return 1;
    }
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter, QRectF(0, 0, size, size));
    if (!painter.end() || !icon.save(QString::fromLocal8Bit(argv[3]), "png")) {
        std::fprintf(stderr, "icon_renderer: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
