#pragma once
// JPEG files, baseline and progressive, decoded with libjpeg straight into the screen's own
// pixel format: the same pixels as Qt's JPEG reader gives, without loading its image-format
// plugins, copying the file or converting the pixels once more after decoding.

#include <QByteArrayView>
#include <QImage>

namespace fg::pictures {

// Colour and grey pictures; throws PictureError for a file that libjpeg refuses, CMYK
// files among them.
QImage decodeJpeg(QByteArrayView file);

} // namespace fg::pictures
