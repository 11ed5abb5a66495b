// Build step: writes the program's icon as a PNG of the icon theme's sizes. The icon is drawn
// for 32 x 32 pixels; other sizes scale it by whole pixels, nearest neighbour, so that its
// pixel drawing stays sharp and its transparency stays as drawn.
//
//   icon_scaler <icon.ico> <size> <output.png>

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv) {
    // The icon file is read by Qt's image format plugin, which the application object finds.
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon_scaler <icon.ico> <size> <output.png>\n");
        return 2;
    }
    bool isNumber = false;
    const int size = QByteArray(argv[2]).toInt(&isNumber);
    if (!isNumber || size < 1 || size > 1024) {
        std::fprintf(stderr, "icon_scaler: the size %s is not a number of pixels\n", argv[2]);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "ico");
    const QImage icon = reader.read();
    if (icon.isNull()) {
        std::fprintf(stderr, "icon_scaler: cannot read the icon %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    const QImage scaled = icon.convertToFormat(QImage::Format_ARGB32)
                              .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(QString::fromLocal8Bit(argv[3]), "png")) {
        std::fprintf(stderr, "icon_scaler: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
