// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scene/FixtureSupport.h"

#include "pictures/PictureRecord.h"
#include "scene/model/StoredForm.h"
#include "scene/widgets/Colour.h"

#include <QApplication>
#include <QBuffer>
#include <QImageWriter>
#include <QtMath>
#include <cstdlib>
#include <stdexcept>

namespace fg::test {
namespace {

// Encodes the image in memory with Qt's writer for `format`. A failed write throws, so a test
// never goes on with an empty file.
QByteArray write(const QImage& image, const char* format, int quality, bool progressive) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes into `bytes`, so returning `bytes` returns the encoded file.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        throw std::runtime_error("cannot write a test image: " +
                                 writer.errorString().toStdString());
    return bytes;
}

} // namespace

QByteArray jpegFile(const QImage& image, bool progressive) {
    // Converted to RGB32 first so that the JPEG writer gets no alpha channel. Quality 100 keeps
    // the coding loss small, and `near`'s tolerance allows for what remains.
    return write(image.convertToFormat(QImage::Format_RGB32), "jpeg", 100, progressive);
}

QByteArray iconFile(const QImage& image) {
    // A quality of -1 leaves the quality to the writer's default.
    return write(image, "ico", -1, false);
}

QImage markedPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // For example, a size of 40 x 45 gives grey in columns 0 to 38 and rows 0 to 43, with column
    // 39 and row 44 in kPictureEdge. Both loops set the corner (39, 44).
    image.fill(kPictureGrey);
    for (int y = 0; y < size.height(); ++y)
        image.setPixelColor(size.width() - 1, y, kPictureEdge);
    for (int x = 0; x < size.width(); ++x)
        image.setPixelColor(x, size.height() - 1, kPictureEdge);
    return image;
}

QByteArray markedPictureRecord(QSize size, bool progressive) {
    // The picture goes through JPEG, so after decoding its pixels are only near the two colours.
    return pictures::makePictureRecord(jpegFile(markedPicture(size), progressive));
}

QByteArray iconRecord(const QColor& colour) {
    // A 32 x 32 icon in a single colour, with an alpha channel.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(colour);
    return pictures::makePictureRecord(iconFile(image));
}

QByteArray storeScene(const SceneSource& source, const QHash<QString, QByteArray>& pictures) {
    // Only the use is looked up, decoded from UTF-8, and the name is ignored. A use missing from
    // `pictures` yields an empty QByteArray.
    return encodeScene(source, [&](std::string_view, std::string_view use) {
        return pictures.value(QString::fromUtf8(use.data(), qsizetype(use.size())));
    });
}

// The application's palette is saved first so that the destructor can put it back.
DistinctColourScheme::DistinctColourScheme() : previous_(QApplication::palette()) {
    // clang-format off
    const struct { QPalette::ColorRole role; QColor colour; } roles[] = {
        {QPalette::Window,          QColor(0x80, 0x00, 0xff)},
        {QPalette::WindowText,      QColor(0x40, 0x00, 0x40)},
        {QPalette::Base,            QColor(0x00, 0xaa, 0xff)},
        {QPalette::AlternateBase,   QColor(0x00, 0xaa, 0xff)},
        {QPalette::Text,            QColor(0x00, 0x00, 0x80)},
        {QPalette::Button,          QColor(0xff, 0x80, 0x00)},
        {QPalette::ButtonText,      QColor(0x00, 0x80, 0x00)},
        {QPalette::Light,           QColor(0xc0, 0xff, 0x40)},
        {QPalette::Midlight,        QColor(0xff, 0x00, 0xff)},
        {QPalette::Mid,             QColor(0x80, 0x40, 0x00)},
        {QPalette::Dark,            QColor(0x00, 0x60, 0x00)},
        {QPalette::Shadow,          QColor(0x60, 0x00, 0x30)},
        {QPalette::Highlight,       QColor(0xc0, 0x00, 0x60)},
        {QPalette::HighlightedText, QColor(0x00, 0xff, 0x80)},
    };
    // clang-format on
    QPalette palette;
    for (const auto& [role, colour] : roles)
        palette.setColor(role, colour); // all colour groups
    // Roles left out of the table keep the values of a default-constructed QPalette.
    QApplication::setPalette(palette);
}

DistinctColourScheme::~DistinctColourScheme() {
    // Restores the palette that was saved at construction, so the next test starts from the
    // earlier scheme.
    QApplication::setPalette(previous_);
}

QColor shown(ColourValue value) {
    // Resolved against the current application palette. The same value can therefore give another
    // colour outside a DistinctColourScheme.
    return toQColor(value, QApplication::palette());
}

std::string name(const QColor& colour) {
    // QColor::name gives lowercase "#rrggbb", without alpha.
    return colour.name().toStdString();
}

namespace {

// The device pixels of one pixel of the window: on a screen with a device pixel ratio of 2 a
// pixel of the window covers a square of four.
QRect devicePixelsOf(const QImage& image, int x, int y) {
    // For example, at ratio 2 window pixel 3 covers device pixels 6 to 7. At ratio 1.5 it covers
    // floor(4.5) = 4 to ceil(6) - 1 = 5. At ratio 1 it covers 3 alone.
    const qreal ratio = image.devicePixelRatio();
    return QRect(QPoint(qFloor(x * ratio), qFloor(y * ratio)),
                 QPoint(qCeil((x + 1) * ratio) - 1, qCeil((y + 1) * ratio) - 1));
}

} // namespace

QImage partOf(const QImage& image, const QRect& part) {
    const qreal ratio = image.devicePixelRatio();
    // The corner is floored and the size ceiled in device pixels. At ratio 2, the list part {20,
    // 100, 100, 43} becomes the device rectangle (40, 200), 200 x 86.
    QImage copy =
        image.copy(QRect(QPoint(qFloor(part.left() * ratio), qFloor(part.top() * ratio)),
                         QSize(qCeil(part.width() * ratio), qCeil(part.height() * ratio))));
    // The ratio has to be set, or devicePixelsOf and windowSizeOf would read the copy as one
    // device pixel per window pixel.
    copy.setDevicePixelRatio(ratio);
    return copy;
}

QSize windowSizeOf(const QImage& image) {
    // deviceIndependentSize is the device size divided by the ratio, and toSize rounds it.
    return image.deviceIndependentSize().toSize();
}

QColor pixelOf(const QImage& image, int x, int y) {
    // Only the top-left device pixel is read, and nothing checks that it lies inside the image.
    return QColor(image.pixel(devicePixelsOf(image, x, y).topLeft()));
}

bool inked(const QImage& image, int x, int y, const QColor& base) {
    // Clipped to the image, so a pixel at the edge is judged by the device pixels that exist. A
    // pixel wholly outside the image gives an empty rectangle and reads as not inked.
    const QRect pixels = devicePixelsOf(image, x, y).intersected(image.rect());
    for (int dy = pixels.top(); dy <= pixels.bottom(); ++dy)
        for (int dx = pixels.left(); dx <= pixels.right(); ++dx)
            if (QColor(image.pixel(dx, dy)) != base)
                return true;
    return false;
}

std::string colourAt(const QImage& image, int x, int y) {
    const QRect pixels = devicePixelsOf(image, x, y);
    // A probe that reaches past the image reads "outside" and does not fail, so the failure
    // message shows where it went wrong.
    if (!image.rect().contains(pixels))
        return "outside";
    // Every device pixel must equal the first one exactly. The first pixel that differs is named,
    // for example "mixed #e0c0a0 and #00ff00".
    const QRgb first = image.pixel(pixels.topLeft());
    for (int dy = pixels.top(); dy <= pixels.bottom(); ++dy)
        for (int dx = pixels.left(); dx <= pixels.right(); ++dx)
            if (image.pixel(dx, dy) != first)
                return "mixed " + name(QColor(first)) + " and " + name(QColor(image.pixel(dx, dy)));
    return name(QColor(first));
}

bool near(const QImage& image, int x, int y, const QColor& colour, int tolerance) {
    const QRect pixels = devicePixelsOf(image, x, y);
    // A probe that reaches past the image is never near.
    if (!image.rect().contains(pixels))
        return false;
    for (int dy = pixels.top(); dy <= pixels.bottom(); ++dy)
        for (int dx = pixels.left(); dx <= pixels.right(); ++dx) {
            const QColor pixel(image.pixel(dx, dy));
            // Each channel is checked on its own. With the default 12, a decoded (70, 60, 64) is
            // near kPictureGrey (64, 64, 64), but a 77 in any channel is not.
            if (std::abs(pixel.red() - colour.red()) > tolerance ||
                std::abs(pixel.green() - colour.green()) > tolerance ||
                std::abs(pixel.blue() - colour.blue()) > tolerance)
                return false;
        }
    return true;
}

} // namespace fg::test
