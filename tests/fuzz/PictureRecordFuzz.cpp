// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the picture-record decoder: the 12-byte header that wraps an image file
// (imageFileOf) and the format told by the file's leading bytes (formatOf). Any bytes either
// give the image file the header describes or end in a PictureError; anything else is a
// finding: another exception, a crash, a hang or a sanitizer report.
//
// The image file itself is not decoded here through PictureCache. That decoding is Qt's and
// libjpeg's, built without the coverage that steers libFuzzer and without the sanitizers, so
// the fuzzer would mutate blind inside it and its reports would not be about this program;
// and an input that declares a large image takes that long to decode, which would turn a
// bounded CI run into timeouts on code the program does not own. What the program puts
// around the decoders, a PictureError for a file that fails, is in PictureRecordTest's table.
#include "pictures/PictureRecord.h"

#include <QtEndian>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using fg::pictures::ImageFormat;

[[noreturn]] void finding(const std::string& what, qsizetype size) {
    std::fprintf(stderr, "\nThe picture-record decoder broke its contract: %s (%lld bytes)\n",
                 what.c_str(), static_cast<long long>(size));
    std::abort(); // libFuzzer keeps the input as a crash
}

// The leading bytes of the three formats a picture may hold.
struct Signature {
    QByteArrayView bytes;
    ImageFormat format;
};
const Signature kSignatures[] = {
    {QByteArrayView("\xFF\xD8", 2), ImageFormat::Jpeg},
    {QByteArrayView("GIF89a", 6), ImageFormat::Gif},
    {QByteArrayView("\x00\x00\x01\x00", 4), ImageFormat::Icon},
};

void checkFormat(QByteArrayView file) {
    std::optional<ImageFormat> expected;
    for (const Signature& s : kSignatures)
        if (file.startsWith(s.bytes))
            expected = s.format;
    if (fg::pictures::formatOf(file) != expected)
        finding("a format that the leading bytes do not tell", file.size());
}

// A record the decoder accepts: the header says n = m + 8 and the signature, and the image
// file is the m bytes after it up to the record's end.
void checkAccepted(QByteArrayView record, QByteArrayView file) {
    const auto n = qFromLittleEndian<quint32>(record.data());
    const auto m = qFromLittleEndian<quint32>(record.data() + 8);
    if (record.sliced(4, 4) != QByteArrayView("lt\0\0", 4))
        finding("a record with a wrong signature accepted", record.size());
    if (quint64(n) != quint64(m) + 8)
        finding("a record whose n is not m + 8 accepted", record.size());
    if (file.data() != record.data() + 12 || file.size() != qsizetype(m))
        finding("an image file that is not the m bytes after the header", record.size());
    if (record.size() != 12 + file.size())
        finding("a record with bytes after its image file accepted", record.size());
    // Copying every byte of the file lets AddressSanitizer check that it lies in the record.
    if (fg::pictures::makePictureRecord(file) != record)
        finding("a record that its image file does not make again", record.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(data, qsizetype(size));
    try {
        // The input as a picture record.
        try {
            const QByteArrayView file = fg::pictures::imageFileOf(input);
            checkAccepted(input, file);
            checkFormat(file);
        } catch (const fg::pictures::PictureError&) {
        }
        // The input as an image file: its record gives it back unchanged.
        checkFormat(input);
        if (fg::pictures::imageFileOf(fg::pictures::makePictureRecord(input)) != input)
            finding("a made record that does not give its file back", input.size());
    } catch (const fg::pictures::PictureError& error) {
        finding(std::string("a made record refused: ") + error.what(), input.size());
    } catch (const std::exception& other) {
        finding(std::string("another exception: ") + other.what(), input.size());
    }
    return 0;
}
