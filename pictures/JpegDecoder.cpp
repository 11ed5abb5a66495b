#include "pictures/JpegDecoder.h"

#include "pictures/PictureRecord.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <jpeglib.h>
#include <string>

#ifndef JCS_EXTENSIONS
#error "libjpeg-turbo's extended colour spaces are needed (Debian's libjpeg-dev has them)"
#endif

namespace fg::pictures {
namespace {

// Larger pictures than any window shows are refused before any memory is taken for them.
constexpr JDIMENSION kMaxSide = 8192;

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back
// into the decoder step that was running. Everything that such a jump passes over lives in
// this object, never in a local of the step.
class Decoder {
public:
    explicit Decoder(QByteArrayView file) {
        info_.err = jpeg_std_error(&error_.base);
        error_.base.error_exit = &Decoder::fail;
        error_.base.output_message = [](j_common_ptr) {}; // warnings: decoding goes on
        jpeg_create_decompress(&info_);
        jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(file.data()),
                     static_cast<unsigned long>(file.size()));
    }
    ~Decoder() { jpeg_destroy_decompress(&info_); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool readHeader() {
        if (setjmp(error_.jump))
            return false;
        jpeg_read_header(&info_, TRUE);
        return true;
    }
    QSize size() const { return QSize(int(info_.image_width), int(info_.image_height)); }

    // Decodes into `image` of size(), Format_RGB32: B, G, R and 0xFF in memory order.
    bool readInto(QImage& image) {
        if (setjmp(error_.jump))
            return false;
        info_.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&info_);
        while (info_.output_scanline < info_.output_height) {
            JSAMPROW row = image.scanLine(int(info_.output_scanline));
            jpeg_read_scanlines(&info_, &row, 1);
        }
        jpeg_finish_decompress(&info_);
        return true;
    }

    std::string reason() const { return error_.message; }

private:
    struct Error {
        jpeg_error_mgr base;
        std::jmp_buf jump;
        char message[JMSG_LENGTH_MAX] = {};
    };

    [[noreturn]] static void fail(j_common_ptr info) {
        auto* error = reinterpret_cast<Error*>(info->err);
        (*info->err->format_message)(info, error->message);
        std::longjmp(error->jump, 1);
    }

    jpeg_decompress_struct info_{};
    Error error_;
};

} // namespace

QImage decodeJpeg(QByteArrayView file) {
    Decoder decoder(file);
    if (!decoder.readHeader())
        throw PictureError("the jpeg file fails to decode: " + decoder.reason());
    const QSize size = decoder.size();
    if (size.isEmpty() || size.width() > int(kMaxSide) || size.height() > int(kMaxSide))
        throw PictureError("the jpeg file's size is out of range");
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        throw PictureError("no memory for the jpeg file's pixels");
    if (!decoder.readInto(image))
        throw PictureError("the jpeg file fails to decode: " + decoder.reason());
    return image;
}

} // namespace fg::pictures
