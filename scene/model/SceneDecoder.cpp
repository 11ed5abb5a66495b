// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes the stored form of a scene, checking every byte it reads.
#include "scene/model/PropertyCodes.h"
#include "scene/model/SceneFormatError.h"
#include "scene/model/StoredForm.h"
#include "scene/model/StoredMarkers.h"
#include "scene/model/Twips.h"

#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <limits>

namespace fg {
namespace {

using namespace stored_form;

// One cursor, pos_, reads the scene from front to back. record_ and recordStart_ tell each failure
// which record it belongs to, and offsets_ keeps every record's start so that validate() can point
// back at a record after everything has been read.
class Decoder {
public:
    Decoder(QByteArrayView bytes, const QString& scene) : bytes_(bytes), scene_(scene) {}

    // The layout is the window record, then an optional kFirstChild with the window's controls,
    // then kEndOfWindow as the very last byte. Checks that span records run only once the whole
    // structure has been read.
    Scene decode() {
        Scene scene;
        scene.window = readRecord(0);
        if (scene.window.kind != ControlKind::Window)
            fail(recordStart_, QStringLiteral("the first record is not a window"));
        // A window without controls goes straight from its record to kEndOfWindow.
        std::uint8_t marker = readMarker();
        if (marker == kFirstChild) {
            readChildren(scene, 0, 1);
            marker = readMarker();
        }
        if (marker != kEndOfWindow)
            fail(pos_ - 1,
                 QStringLiteral("expected the end of the window, found marker %1").arg(marker));
        if (pos_ != bytes_.size())
            fail(pos_, QStringLiteral("bytes after the end of the window"));
        validate(scene);
        // The name table is built only for a scene that has passed validate(), since every failure
        // throws.
        scene.indexNames();
        return scene;
    }

private:
    // Every failed check ends decoding here by throwing, with the scene's name, the record and the
    // byte offset, so a half-decoded scene is never returned.
    [[noreturn]] void fail(qsizetype offset, const QString& reason) const {
        throw SceneFormatError(scene_, record_, offset, reason);
    }

    // Fails unless count bytes remain before limit, which is the end of either the whole scene or
    // the current record. For example, with pos_ at 10, a count of 4 and a limit of 12, the read
    // would reach 14 and fails. A negative count fails as well.
    void need(qsizetype count, qsizetype limit, const char* what) const {
        if (count < 0 || pos_ + count > limit)
            fail(pos_,
                 QStringLiteral("%1 runs past the end of the %2")
                     .arg(QLatin1String(what), limit == bytes_.size() ? QStringLiteral("scene")
                                                                      : QStringLiteral("record")));
    }
    // The readers move pos_ only after need() has passed, so a failure's offset is where the short
    // read began.
    std::uint32_t u8(qsizetype limit, const char* what) {
        need(1, limit, what);
        return std::uint8_t(bytes_[pos_++]);
    }
    std::uint32_t u16(qsizetype limit, const char* what) {
        need(2, limit, what);
        const auto v = qFromLittleEndian<quint16>(bytes_.data() + pos_);
        pos_ += 2;
        return v;
    }
    std::uint32_t u32(qsizetype limit, const char* what) {
        need(4, limit, what);
        const auto v = qFromLittleEndian<quint32>(bytes_.data() + pos_);
        pos_ += 4;
        return v;
    }
    // The 16 bits are taken as signed before widening: 0xFFFF gives -1, not 65535.
    std::int32_t i16(qsizetype limit, const char* what) {
        return std::int16_t(std::uint16_t(u16(limit, what)));
    }
    std::int32_t i32(qsizetype limit, const char* what) { return std::int32_t(u32(limit, what)); }

    // Markers lie between records, so they are bounded by the scene's end rather than by any
    // record's.
    std::uint8_t readMarker() { return std::uint8_t(u8(bytes_.size(), "a structure marker")); }

    // Reads the controls of one container up to kEndOfChildren, descending at each kFirstChild.
    // Indices count from 1 in depth-first order, so a container always comes before its controls,
    // and container 0 is the window. depth starts at 1 and is capped by kMaxNesting, which bounds
    // the recursion.
    void readChildren(Scene& scene, int container, int depth) {
        if (depth > kMaxNesting)
            fail(pos_, QStringLiteral("controls nested too deeply"));
        for (;;) {
            // With three controls read, the next record must carry index 4.
            const int index = int(scene.controls.size()) + 1;
            SceneRecord record = readRecord(index);
            if (record.kind == ControlKind::Window)
                fail(recordStart_, QStringLiteral("a window record inside a window"));
            record.container = container;
            scene.controls.push_back(std::move(record));
            std::uint8_t marker = readMarker();
            if (marker == kFirstChild) {
                // back() is used here because record was moved into the vector.
                if (scene.controls.back().kind != ControlKind::Portrait)
                    fail(pos_ - 1, QStringLiteral("%1 contains controls but is not a portrait")
                                       .arg(scene.controls.back().name));
                readChildren(scene, index, depth + 1);
                marker = readMarker();
            }
            if (marker == kEndOfChildren)
                return;
            if (marker != kNextSibling)
                fail(pos_ - 1, QStringLiteral("unknown structure marker %1").arg(marker));
        }
    }

    // Layout: a u32 size, then within that many bytes the index byte, a u16 name length, the name
    // and its zero, the kind byte, and properties up to End. Every read after the size is bounded
    // by end, so a record cannot read into the next one.
    SceneRecord readRecord(int expectedIndex) {
        record_ = expectedIndex;
        recordStart_ = pos_;
        // Pushed before any check and in reading order; as indices must run 0, 1, 2 and so on,
        // offsets_[i] is record i's start.
        offsets_.push_back(pos_);
        const std::uint32_t size = u32(bytes_.size(), "the record size");
        // The size is compared with the bytes that remain, so a record reaching past the scene
        // fails before any of its fields are read.
        if (qsizetype(size) > bytes_.size() - pos_)
            fail(recordStart_, QStringLiteral("the record size %1 overruns the scene").arg(size));
        const qsizetype end = pos_ + qsizetype(size);

        // The index is one byte, so a scene can hold at most 255 controls after its window.
        const int index = int(u8(end, "the control index"));
        if (index != expectedIndex)
            fail(pos_ - 1,
                 QStringLiteral("control index %1 where %2 belongs").arg(index).arg(expectedIndex));
        const qsizetype nameLength = u16(end, "the name length");
        // The + 1 makes room for the terminating zero.
        need(nameLength + 1, end, "the name");
        // The terminating zero is the only zero of a name: controls are reached by it, and
        // messages carry it.
        const QByteArrayView nameBytes = bytes_.sliced(pos_, nameLength);
        if (const qsizetype zero = nameBytes.indexOf('\0'); zero >= 0)
            fail(pos_ + zero, QStringLiteral("the name holds a zero before its end"));
        const QString name = QString::fromLatin1(nameBytes);
        pos_ += nameLength;
        if (bytes_[pos_++] != 0)
            fail(pos_ - 1, QStringLiteral("the name is not terminated"));
        if (name.isEmpty())
            fail(pos_, QStringLiteral("a control without a name"));

        const std::uint32_t kindByte = u8(end, "the kind");
        // The zero here is Portrait, but the default case throws, so a kind byte that matches no
        // case never leaves kind at this value.
        ControlKind kind{};
        switch (kindByte) {
        case 13:
            kind = ControlKind::Window;
            break;
        case 0:
            kind = ControlKind::Portrait;
            break;
        case 8:
            kind = ControlKind::InfoList;
            break;
        case 23:
            kind = ControlKind::Line;
            break;
        default:
            fail(pos_ - 1, QStringLiteral("unknown kind %1").arg(kindByte));
        }
        // The kind's defaults are filled in first, and properties overwrite them in any order; a
        // property given twice keeps its last value.
        SceneRecord r = defaultRecord(kind);
        r.index = index;
        r.name = name;

        for (;;) {
            // Running out of bytes before an End code means the record has no terminator.
            if (pos_ >= end)
                fail(pos_, QStringLiteral("the properties of %1 have no terminator").arg(name));
            const qsizetype at = pos_;
            const std::uint8_t code = std::uint8_t(u8(end, "a property code"));
            if (code == std::uint8_t(PropertyCode::End))
                break;
            const PropertyInfo* info = findProperty(code);
            if (!info)
                fail(at, QStringLiteral("unknown property code 0x%1")
                             .arg(code, 2, 16, QLatin1Char('0')));
            // For example, a Caption (window only) on a portrait fails with "does not belong to a
            // PictureBox".
            if (!(info->kinds & kindBit(kind)))
                fail(at, QStringLiteral("property %1 does not belong to a %2")
                             .arg(QLatin1String(info->name.data(), qsizetype(info->name.size())),
                                  interfaceName(kind)));
            readValue(r, *info, end);
        }
        // After End, the record must finish exactly, with no bytes left over.
        if (pos_ != end)
            fail(pos_, QStringLiteral("bytes after the terminator of %1").arg(name));
        return r;
    }

    void readValue(SceneRecord& r, const PropertyInfo& info, qsizetype end) {
        switch (info.code) {
        // The caption is a u16 length followed by Latin-1 bytes, with no terminator.
        case PropertyCode::Caption: {
            const qsizetype length = u16(end, "the caption length");
            need(length, end, "the caption");
            r.caption = QString::fromLatin1(bytes_.data() + pos_, length);
            pos_ += length;
            return;
        }
        case PropertyCode::BackColor:
            r.backColor = u32(end, "BackColor");
            return;
        case PropertyCode::ForeColor:
            r.foreColor = u32(end, "ForeColor");
            return;
        case PropertyCode::BorderColor:
            r.borderColor = u32(end, "BorderColor");
            return;
        // The picture is kept whole, with its length prefix: for n = 3, seven bytes are stored.
        case PropertyCode::Picture:
        case PropertyCode::Icon: {
            const qsizetype start = pos_;
            const std::uint32_t n = u32(end, "the picture record");
            need(qsizetype(n), end, "the picture record");
            pos_ += qsizetype(n);
            (info.code == PropertyCode::Picture ? r.picture : r.icon) =
                QByteArray(bytes_.data() + start, pos_ - start);
            return;
        }
        // Only the styles 2, 3 and 5 are accepted; any other byte fails.
        case PropertyCode::BorderStyle: {
            const auto style = u8(end, "BorderStyle");
            if (style != 2 && style != 3 && style != 5)
                fail(pos_ - 1, QStringLiteral("unknown border style %1").arg(style));
            r.borderStyle = BorderStyle(style);
            return;
        }
        // Any nonzero byte counts as true.
        case PropertyCode::MinButton:
            r.minButton = u8(end, "MinButton") != 0;
            return;
        case PropertyCode::MaxButton:
            r.maxButton = u8(end, "MaxButton") != 0;
            return;
        case PropertyCode::ShowInTaskbar:
            r.showInTaskbar = u8(end, "ShowInTaskbar") != 0;
            return;
        case PropertyCode::ClientLeft:
            r.clientLeft = i32(end, "ClientLeft");
            return;
        case PropertyCode::ClientTop:
            r.clientTop = i32(end, "ClientTop");
            return;
        case PropertyCode::ClientWidth:
            r.clientWidth = i32(end, "ClientWidth");
            return;
        case PropertyCode::ClientHeight:
            r.clientHeight = i32(end, "ClientHeight");
            return;
        // The built-in comma operator runs left to right, so the four values are read in the order
        // Left, Top, Width, Height.
        case PropertyCode::Bounds:
            r.left = i16(end, "Left"), r.top = i16(end, "Top");
            r.width = i16(end, "Width"), r.height = i16(end, "Height");
            return;
        case PropertyCode::Appearance:
            r.threeD = u8(end, "the appearance") != 0;
            return;
        case PropertyCode::Visible:
            r.visible = u8(end, "Visible") != 0;
            return;
        // A u16 is never negative, so validate()'s tabIndex < 0 check can only catch a value that
        // no TabIndex property set.
        case PropertyCode::TabIndex:
            r.tabIndex = int(u16(end, "TabIndex"));
            return;
        case PropertyCode::EndPoints:
            r.x1 = i32(end, "X1"), r.y1 = i32(end, "Y1"), r.x2 = i32(end, "X2"),
            r.y2 = i32(end, "Y2");
            return;
        case PropertyCode::ExtraColour:
            r.extraColour = u32(end, "a window colour");
            return;
        case PropertyCode::ExtraFlag:
            r.extraFlag = std::uint8_t(u8(end, "a flag"));
            return;
        case PropertyCode::FixedValue:
            r.fixedValue = u32(end, "the fixed value");
            return;
        case PropertyCode::ListSettings:
            r.listSettings = u32(end, "the list settings");
            return;
        // readRecord stops at End before looking it up, and the table has no row for it, so this
        // case only completes the switch.
        case PropertyCode::End:
            return;
        }
    }

    // These checks need the whole scene: a positive client area, names unique across the window
    // and its controls regardless of case, every control inside the client area, and TabIndex
    // values that are exactly 0 to n-1.
    void validate(const Scene& scene) {
        QSet<QString> names;
        std::vector<int> tabIndices;
        const SceneRecord& w = scene.window;
        record_ = 0;
        if (w.clientWidth <= 0 || w.clientHeight <= 0)
            fail(offsets_[0], QStringLiteral("the window has no client area"));
        // The window's name counts too, so a control named like its window fails.
        names.insert(w.name.toCaseFolded());
        for (const auto& c : scene.controls) {
            record_ = c.index;
            // Names are compared case-folded, so "Photo" and "photo" collide.
            if (names.contains(c.name.toCaseFolded()))
                fail(offsets_[std::size_t(c.index)],
                     QStringLiteral("the name %1 is used twice").arg(c.name));
            names.insert(c.name.toCaseFolded());
            if (c.kind == ControlKind::Portrait || c.kind == ControlKind::InfoList) {
                if (c.tabIndex < 0)
                    fail(offsets_[std::size_t(c.index)],
                         QStringLiteral("%1 has no TabIndex").arg(c.name));
                tabIndices.push_back(c.tabIndex);
            }
            // Where the control stands in the window's client area, in twips; 64 bits wide,
            // as a nested line's 32-bit end points added to its container's place may not fit.
            std::int64_t originX = 0, originY = 0;
            // Climbs the container chain to the window (container 0); containers count from 1,
            // hence at - 1.
            for (int at = c.container; at != 0;
                 at = scene.controls[std::size_t(at - 1)].container) {
                const SceneRecord& holder = scene.controls[std::size_t(at - 1)];
                // Each container adds its own place plus its frame: 2 pixels of twips where it is
                // 3D, 1 otherwise.
                const Twips border = (holder.threeD ? 2 : 1) * kTwipsPerPixel;
                originX += holder.left + border;
                originY += holder.top + border;
            }
            auto inside = [&](std::int64_t x, std::int64_t y) {
                // The edges count as inside, so a control ending exactly at clientWidth fits.
                return x >= 0 && y >= 0 && x <= w.clientWidth && y <= w.clientHeight;
            };
            // A line must have both end points inside. A box needs a size that is not negative and
            // both of its corners inside.
            const bool ok =
                c.kind == ControlKind::Line
                    ? inside(originX + c.x1, originY + c.y1) &&
                          inside(originX + c.x2, originY + c.y2)
                    : c.width >= 0 && c.height >= 0 && inside(originX + c.left, originY + c.top) &&
                          inside(originX + c.left + c.width, originY + c.top + c.height);
            if (!ok)
                fail(offsets_[std::size_t(c.index)],
                     QStringLiteral("%1 lies outside the client area").arg(c.name));
        }
        // After sorting, position i must hold i: {0,2,1} passes, {0,1,1} fails at 2, and {1,2}
        // fails at 0; a scene with none passes.
        std::ranges::sort(tabIndices);
        for (std::size_t i = 0; i < tabIndices.size(); ++i) {
            if (tabIndices[i] != int(i)) {
                // This fault belongs to the whole scene, so it is reported against the window at
                // offset 0.
                record_ = 0;
                fail(0, QStringLiteral("the TabIndex values are not exactly 0 to %1")
                            .arg(tabIndices.size() - 1));
            }
        }
    }

    // Only a view: the caller's bytes must outlive the decoder, but the names, captions and
    // pictures it keeps are copied into QString and QByteArray values.
    QByteArrayView bytes_;
    QString scene_;
    qsizetype pos_ = 0;
    int record_ = 0;
    qsizetype recordStart_ = 0;
    std::vector<qsizetype> offsets_; // where each record starts, by index
};

} // namespace

// Gives the checked scene or throws SceneFormatError; sceneName is used only to label messages.
Scene decodeScene(QByteArrayView bytes, const QString& sceneName) {
    return Decoder(bytes, sceneName).decode();
}

} // namespace fg
