// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureRecord.h"

#include <QtEndian>
#include <string>

namespace fg::pictures {
namespace {

constexpr char kSignature[4] = {0x6C, 0x74, 0x00, 0x00};
constexpr qsizetype kHeaderSize = 12;

} // namespace

// The 12-byte header is written first and the image file appended. Example: a 100-byte file gives
// n = 108 and m = 100, in a record of 112 bytes.
QByteArray makePictureRecord(QByteArrayView imageFile) {
    const auto m = quint32(imageFile.size());
    QByteArray record(kHeaderSize, Qt::Uninitialized);
    qToLittleEndian<quint32>(m + 8, record.data());
    std::copy(std::begin(kSignature), std::end(kSignature), record.data() + 4);
    qToLittleEndian<quint32>(m, record.data() + 8);
    record.append(imageFile.data(), imageFile.size());
    return record;
}

QByteArrayView imageFileOf(QByteArrayView record) {
    // Checked first, so that the subtractions below are never negative.
    if (record.size() < kHeaderSize)
        throw PictureError("the picture record is shorter than its 12-byte header");
    const auto n = qFromLittleEndian<quint32>(record.data());
    const auto m = qFromLittleEndian<quint32>(record.data() + 8);
    // Compared as views with an explicit length of 4, because the signature contains zero bytes.
    if (QByteArrayView(record.data() + 4, 4) != QByteArrayView(kSignature, 4))
        throw PictureError("the picture record has a wrong signature");
    // Compared in 64 bits, so that an m near the 32-bit maximum cannot wrap m + 8 around to match
    // a small n.
    if (quint64(n) != quint64(m) + 8)
        throw PictureError("the picture record's length " + std::to_string(n) +
                           " is not m + 8 for m = " + std::to_string(m));
    if (quint64(m) > quint64(record.size() - kHeaderSize))
        throw PictureError("the image file of " + std::to_string(m) +
                           " bytes runs past the end of the record");
    // A record with bytes past its image file is refused too: the file must fill the rest of the
    // record exactly.
    if (quint64(m) < quint64(record.size() - kHeaderSize))
        throw PictureError("the picture record holds " +
                           std::to_string(quint64(record.size() - kHeaderSize) - m) +
                           " bytes after its image file");
    return QByteArrayView(record.data() + kHeaderSize, qsizetype(m));
}

std::optional<ImageFormat> formatOf(QByteArrayView file) {
    if (file.startsWith(QByteArrayView("\xFF\xD8", 2)))
        return ImageFormat::Jpeg;
    if (file.startsWith("GIF89a"))
        return ImageFormat::Gif;
    // The length is given explicitly, because a view built from this literal alone would stop at
    // its first zero byte.
    if (file.startsWith(QByteArrayView("\x00\x00\x01\x00", 4)))
        return ImageFormat::Icon;
    return std::nullopt;
}

} // namespace fg::pictures
