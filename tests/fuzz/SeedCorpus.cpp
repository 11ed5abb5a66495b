// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora of the two fuzz targets:
//   <corpus>/stored_scene/    the six real scenes, stored as the build stores them, but every
//                             picture record holding only its image's first bytes (the scene
//                             decoder carries pictures unread; whole ones would make the seeds
//                             megabytes); small scenes of every kind of record and nesting;
//                             and hand-made broken scenes
//   <corpus>/picture_record/  real picture records (an icon, the smallest baseline and
//                             progressive portrait, the GIF background cut short) and
//                             hand-made broken records
// Every seed is a file named after what it holds. Run it when the stored form or the scenes
// change, and commit what it writes:
//
//   fuzz_seed_corpus <pictures/content> <corpus folder>

#include "gallery/Form1Scene.h"
#include "pictures/PictureRecord.h"
#include "scene/model/StoredForm.h"
#include "tools/Manifest.h"
#include "trees/TreeScenes.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstdio>
#include <stdexcept>

namespace {

using fg::pictures::makePictureRecord;

// How much of each image file a stored-scene seed keeps: the leading bytes that tell the
// format, and a little of the header after them.
constexpr qsizetype kKeptImageBytes = 16;

const fg::SceneSource* const kScenes[] = {&fg::gallery::kForm1Scene, &fg::trees::kForm2Scene,
                                          &fg::trees::kForm3Scene,   &fg::trees::kForm4Scene,
                                          &fg::trees::kForm5Scene,   &fg::trees::kForm6Scene};

class CorpusWriter {
public:
    explicit CorpusWriter(const QString& folder) : folder_(folder) {
        if (!QDir().mkpath(folder))
            throw std::runtime_error("cannot make " + folder.toStdString());
    }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(QDir(folder_).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }

private:
    QString folder_;
};

QByteArray storeTrimmed(const fg::SceneSource& scene, const fg::tools::Manifest& manifest) {
    return fg::encodeScene(scene, [&](std::string_view window, std::string_view use) {
        const QByteArray file = manifest.imageFor(window, use);
        return file.isEmpty() ? QByteArray() : makePictureRecord(file.left(kKeptImageBytes));
    });
}

QByteArray withU32(QByteArray bytes, qsizetype at, std::uint32_t value) {
    qToLittleEndian<quint32>(value, bytes.data() + at);
    return bytes;
}

// A small window of its own: portraits nested `depth` deep, a line inside the innermost one
// (in the window itself for depth 0), and the info list. Small seeds let the mutations reach
// each field often.
QByteArray storeSmall(int depth) {
    static const fg::PortraitSource kNested[] = {
        {"Picture1", 0, 0, 3000, 3000, fg::PortraitStyle::Flat, true, 0, {}},
        {"Picture2", 0, 0, 2900, 2900, fg::PortraitStyle::Flat, true, 1, "Picture1"},
        {"Picture3", 0, 0, 2800, 2800, fg::PortraitStyle::Flat, true, 2, "Picture2"},
        {"Picture4", 0, 0, 2700, 2700, fg::PortraitStyle::Flat, true, 3, "Picture3"},
        {"Picture5", 0, 0, 2600, 2600, fg::PortraitStyle::Flat, true, 4, "Picture4"},
        {"Picture6", 0, 0, 2500, 2500, fg::PortraitStyle::Flat, true, 5, "Picture5"},
        {"Picture7", 0, 0, 2400, 2400, fg::PortraitStyle::Flat, true, 6, "Picture6"},
        {"Picture8", 0, 0, 2300, 2300, fg::PortraitStyle::Flat, true, 7, "Picture7"},
        {"Picture9", 0, 0, 2200, 2200, fg::PortraitStyle::Flat, true, 8, "Picture8"},
    };
    const auto portraits = std::span(kNested).first(std::size_t(depth));
    const fg::LineSource line{"Line1",    150,
                              150,        1500,
                              150,        fg::colour::kWindowText,
                              fg::kShown, depth > 0 ? portraits.back().name : ""};
    const fg::SceneSource scene{
        .window = {"Form9", "Klein", "", fg::BorderStyle::FixedDialog, 0, 0, 3600, 3600,
                   fg::colour::kButtonFace},
        .portraits = portraits,
        .list = {"List1", 0, 3300, 1500, 255, fg::colour::kWindowBackground,
                 fg::colour::kWindowText, false, depth},
        .lines = std::span(&line, 1),
    };
    return fg::encodeScene(scene, [](std::string_view, std::string_view use) {
        return use == "Icon" ? makePictureRecord(QByteArrayView("\x00\x00\x01\x00\x01\x00", 6))
                             : QByteArray();
    });
}

void writeScenes(const CorpusWriter& out, const fg::tools::Manifest& manifest) {
    QByteArray form2;
    for (const fg::SceneSource* scene : kScenes) {
        const QString name =
            QString::fromLatin1(scene->window.name.data(), qsizetype(scene->window.name.size()));
        const QByteArray stored = storeTrimmed(*scene, manifest);
        fg::decodeScene(stored, name); // a seed that does not decode would seed nothing real
        out.write(name + QStringLiteral("-trimmed-pictures"), stored);
        if (name == QLatin1String("Form2"))
            form2 = stored;
    }
    for (const int depth : {0, 2}) {
        const QByteArray small = storeSmall(depth);
        fg::decodeScene(small, QStringLiteral("Form9"));
        out.write(QStringLiteral("small-scene-nested-%1-deep").arg(depth), small);
    }

    // Form2 holds a nested portrait and a nested line, and every kind of record.
    const qsizetype firstMarker = 4 + qFromLittleEndian<quint32>(form2.constData());
    out.write("broken-cut-inside-a-record", form2.left(form2.size() / 2));
    out.write("broken-record-size-of-4-GiB", withU32(form2, 0, 0xFFFFFFFF));
    out.write("broken-unknown-marker", QByteArray(form2).replace(firstMarker, 1, "\x07", 1));
    out.write("broken-bytes-after-the-end", form2 + QByteArray(1, '\x04'));
    out.write("broken-nested-too-deeply", storeSmall(9));
}

void writePictureRecords(const CorpusWriter& out, const fg::tools::Manifest& manifest) {
    const QByteArray icon = manifest.imageFor("Form1", "Icon");
    const QByteArray progressive = manifest.imageFor("Form1", "Picture31");
    const QByteArray baseline = manifest.imageFor("Form3", "Picture34");
    const QByteArray gif = manifest.imageFor("Form2", "Picture");
    if (icon.isEmpty() || progressive.isEmpty() || baseline.isEmpty() || gif.isEmpty())
        throw std::runtime_error("the manifest lacks a picture that the seeds take");
    out.write("icon", makePictureRecord(icon));
    out.write("jpeg-progressive-portrait", makePictureRecord(progressive));
    out.write("jpeg-baseline-portrait", makePictureRecord(baseline));
    out.write("gif-background-first-kilobyte", makePictureRecord(gif.left(1024)));
    out.write("empty-file", makePictureRecord({}));

    const QByteArray record = makePictureRecord(icon);
    out.write("broken-shorter-than-its-header", record.left(11));
    out.write("broken-wrong-signature", QByteArray(record).replace(4, 2, "LT"));
    out.write("broken-n-is-m-plus-9", withU32(record, 0, quint32(icon.size()) + 9));
    out.write("broken-m-past-the-end", withU32(withU32(record, 0, 0xFFFFFFF8), 8, 0xFFFFFFF0));
    out.write("broken-bytes-after-the-file", record + QByteArray(4, '\0'));
    out.write("unknown-format-png", makePictureRecord("\x89PNG\r\n\x1a\n"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seed_corpus <pictures/content> <corpus folder>\n");
        return 2;
    }
    try {
        const auto manifest = fg::tools::readManifest(QString::fromLocal8Bit(argv[1]));
        const QDir corpus(QString::fromLocal8Bit(argv[2]));
        writeScenes(CorpusWriter(corpus.filePath("stored_scene")), manifest);
        writePictureRecords(CorpusWriter(corpus.filePath("picture_record")), manifest);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fuzz_seed_corpus: %s\n", error.what());
        return 1;
    }
    return 0;
}
