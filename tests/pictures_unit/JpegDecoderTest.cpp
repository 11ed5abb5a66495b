// The program's own JPEG decoding gives, pixel for pixel, what Qt's JPEG reader gives: for
// every JPEG picture that the six windows store, and for baseline, progressive and grey files
// made here.
#include "pictures/JpegDecoder.h"

#include "app/ProjectDescription.h"
#include "pictures/PictureRecord.h"
#include "scene/StoredForm.h"
#include "tests/scene/FixtureSupport.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace fg::test {
namespace {

// QBuffer needs a non-const QByteArray, so the file is copied first. The result is converted to
// Format_RGB32, the format the program's decoder must give, so that the two images can be compared
// directly.
QImage readByQt(const QByteArray& file) {
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

void expectSameAsQt(const QByteArray& file) {
    const QImage ours = pictures::decodeJpeg(file);
    const QImage qt = readByQt(file);
    ASSERT_FALSE(qt.isNull());
    EXPECT_EQ(ours.format(), QImage::Format_RGB32);
    EXPECT_EQ(ours.size(), qt.size());
    // QImage equality compares format, size and every pixel, so a single differing colour value
    // fails here.
    EXPECT_TRUE(ours == qt) << "the pixels differ";
}

TEST(JpegDecoder, EveryStoredJpegAsQtReadsIt) {
    int jpegs = 0;
    // Each window class is checked through its window's own picture and each control's picture.
    // Records without a picture, and files that formatOf does not call JPEG, are skipped.
    for (const FormClass* form : app::projectDescription().windowClasses) {
        const Scene scene = decodeScene(form->storedScene, form->name);
        std::vector<const SceneRecord*> records{&scene.window};
        for (const SceneRecord& control : scene.controls)
            records.push_back(&control);
        for (const SceneRecord* record : records) {
            if (record->picture.isEmpty())
                continue;
            const QByteArray file = pictures::imageFileOf(record->picture).toByteArray();
            if (pictures::formatOf(file) != pictures::ImageFormat::Jpeg)
                continue;
            SCOPED_TRACE((form->name + QLatin1Char('.') + record->name).toStdString());
            expectSameAsQt(file);
            ++jpegs;
        }
    }
    // Greater than 56 means at least 57 files, the gallery's 56 portraits and its background. This
    // keeps the loop from passing with nothing checked.
    EXPECT_GT(jpegs, 56); // the gallery's portraits and background at least
}

// Files written by Qt's encoder at quality 90. Passing progressive selects a progressive scan
// instead of a baseline one.
QByteArray written(const QImage& image, bool progressive) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(90);
    writer.write(image);
    return bytes;
}

TEST(JpegDecoder, MadeFilesAsQtReadsThem) {
    // The colour values stay in range: x * 7 is at most 252 and y * 11 at most 242. Neither 37 nor
    // 23 is a multiple of 8, so both decoders must agree on the partial blocks at the right and
    // bottom edges.
    QImage colour(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x)
            colour.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) % 256));
    const struct {
        const char* name;
        QImage image;
        bool progressive;
    } kCases[] = {
        {"colour, baseline", colour, false},
        {"colour, progressive", colour, true},
        {"grey", colour.convertToFormat(QImage::Format_Grayscale8), false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        expectSameAsQt(written(c.image, c.progressive));
    }
}

} // namespace
} // namespace fg::test
