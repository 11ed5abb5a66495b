// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureCache.h"

#include "pictures/PictureRecord.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

namespace fg::pictures {
namespace {

// Image decoding is Qt's: its image-format plugins read JPEG, GIF and icon files.
QImage decodeFile(QByteArrayView file) {
    const auto format = formatOf(file);
    if (!format)
        throw PictureError("the image file is neither JPEG, GIF nor an icon");
    const char* name = *format == ImageFormat::Jpeg  ? "jpeg"
                       : *format == ImageFormat::Gif ? "gif"
                                                     : "ico";
    // The reader reads the record's own bytes; they outlive it.
    QByteArray bytes = QByteArray::fromRawData(file.data(), file.size());
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        throw PictureError("the image file cannot be read");
    QImageReader reader(&buffer, name);
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError("the " + std::string(name) +
                           " file fails to decode: " + reader.errorString().toStdString());
    // Photographs are opaque and drawn often: they are kept in the screen's own format (the
    // JPEG reader already gives colour files in it, so this converts only the GIF).
    if (*format != ImageFormat::Icon)
        image = std::move(image).convertToFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

PictureCache& PictureCache::instance() {
    static PictureCache cache;
    return cache;
}

SharedImage PictureCache::decode(const QByteArray& record) {
    // Equal records hold equal files: the header says no more than the file's length.
    if (auto held = images_.value(record).lock())
        return held;
    auto image = std::make_shared<const QImage>(decodeFile(imageFileOf(record)));
    ++decodes_;
    // Entries of images that nobody holds any more go now, with their share of the records.
    images_.removeIf([](const auto& entry) { return entry.value().expired(); });
    images_.insert(record, image);
    return image;
}

QIcon PictureCache::icon(const QByteArray& record) {
    imageFileOf(record); // a damaged record is refused before anything else
    if (const auto held = icons_.constFind(record); held != icons_.cend())
        return *held;
    const SharedImage image = decode(record);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(*image));
    // The icons are drawn for 32 x 32 pixels: other sizes scale by whole pixels, not smoothly.
    for (const int size : {16, 24, 48, 64, 96, 128})
        icon.addPixmap(QPixmap::fromImage(
            image->scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    icons_.insert(record, icon);
    return icon;
}

void PictureCache::forgetIcons() {
    icons_.clear();
}

} // namespace fg::pictures
