// SPDX-License-Identifier: GPL-3.0-or-later
// The stored form of a scene: what it stores, what it reads back, and that damaged bytes
// are refused with a message that names the scene, the record and the byte offset.
#include "scene/model/StoredForm.h"

#include "scene/model/PropertyCodes.h"
#include "tests/scene/FixtureForm.h"
#include "tests/scene/FixtureSupport.h"
#include "tests/scene/StoredRecords.h"

#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace fg::test {
namespace {

// Turns a PropertyCode into the byte that StoredRecord::stores and the stored property codes are
// compared with.
constexpr auto code(PropertyCode c) {
    return std::uint8_t(c);
}

// clang-format off
struct WindowedRow {
    // Each row gives the values the fixture was authored with and that decodeScene must give back.
    // The container is the 1-based index of the record holding the control.
    const char* name; ControlKind kind; int container; // index of the container, 0 the window
    Twips left, top, width, height; ColourValue back, fore; bool threeD, visible; int tabIndex;
    // The key of the control's picture bytes in fixture::pictures().
    const char* picture; // use in fixture::pictures(), or nullptr
};
struct LineRow {
    const char* name; int container; Twips x1, y1, x2, y2; ColourValue colour; bool visible;
};
// Control order: the windowed controls by descending TabIndex, each followed by what it
// holds, then the lines.
const WindowedRow kWindowed[] = {
    {"List1",    ControlKind::InfoList, 0,  300, 1500, 1500, 645, 0x80000005, 0x80000008, true,  false, 3, nullptr},
    {"Picture1", ControlKind::Portrait, 0,  300,  300,  800, 900, 0x80000005, 0x80000008, false, true,  2, "Picture1"},
    {"Picture3", ControlKind::Portrait, 2,  450,  600,  450, 450, 0x8000000F, 0x80000012, true,  true,  1, nullptr},
    {"Picture2", ControlKind::Portrait, 0, 1800,  300,  800, 900, 0x8000000F, 0x80000012, true,  true,  0, nullptr},
};
// Line7 has container 2, which is Picture1, the second record. In kControlOrder it therefore comes
// after Picture3, also inside Picture1, and before Picture2. The top-level lines then follow in
// this table's order.
const LineRow kLines[] = {
    {"Line7", 2,   75,  450,   75, 1050, 0xFFFFFF,   true},
    {"Line1", 0, 2250, 2250, 2265, 2265, 0x0000FF,   true},
    {"Line2", 0,    0, 2100,    0, 1500, 0x80000008, true},
    {"Line3", 0, 1500,  750, 3000,  750, 0x00FF00,   true},
    {"Line4", 0, 1350, 2250,  900, 2250, 0xFF0000,   true},
    {"Line5", 0,  900, 2400, 1350, 2400, 0xFF0000,   true},
    {"Line6", 0, 3000, 1500, 3075, 1530, 0x00FFFF,   true},
    {"Line8", 0, 3000, 2550, 3300, 2550, 0x0000FF,   false},
};
// clang-format on
const QStringList kControlOrder = {"List1", "Picture1", "Picture3", "Line7", "Picture2", "Line1",
                                   "Line2", "Line3",    "Line4",    "Line5", "Line6",    "Line8"};

TEST(StoredForm, ReadsBackTheFixtureAsAuthored) {
    const Scene scene = decodeScene(fixture::stored(), fixture::kName);

    const SceneRecord& w = scene.window;
    // The window is record 0 and the controls are numbered from 1 on, which is why container 0
    // means the window.
    EXPECT_EQ(w.index, 0);
    EXPECT_EQ(w.name, "Fixture");
    EXPECT_EQ(w.kind, ControlKind::Window);
    EXPECT_EQ(w.caption, QString::fromUtf8("Prüfstand"));
    EXPECT_EQ(w.borderStyle, BorderStyle::Sizable);
    EXPECT_TRUE(w.minButton && w.maxButton && w.showInTaskbar);
    EXPECT_EQ(QList<int>({w.clientLeft, w.clientTop, w.clientWidth, w.clientHeight}),
              QList<int>({1500, 1500, 3600, 2700}));
    EXPECT_EQ(w.backColor, 0xA0C0E0u);
    EXPECT_TRUE(w.picture.isEmpty());
    // The window's icon must be exactly the bytes stored under "Icon" in the fixture's pictures.
    EXPECT_EQ(w.icon, fixture::pictures().value("Icon"));

    QStringList order;
    for (const SceneRecord& c : scene.controls)
        order << c.name;
    // ASSERT rather than EXPECT, so the index checks below never run against a list of a different
    // length.
    ASSERT_EQ(order, kControlOrder);
    // Indices are positions plus one: List1 is 1 and Line8, the twelfth, is 12.
    for (std::size_t i = 0; i < scene.controls.size(); ++i)
        EXPECT_EQ(scene.controls[i].index, int(i) + 1);

    for (const WindowedRow& row : kWindowed) {
        SCOPED_TRACE(row.name);
        // The order check above has already proved that every name in the rows exists, so the
        // found record can be dereferenced.
        const SceneRecord& c = *scene.find(QString::fromLatin1(row.name));
        EXPECT_EQ(c.kind, row.kind);
        EXPECT_EQ(c.container, row.container);
        EXPECT_EQ(QList<int>({c.left, c.top, c.width, c.height}),
                  QList<int>({row.left, row.top, row.width, row.height}));
        EXPECT_EQ(c.backColor, row.back);
        EXPECT_EQ(c.foreColor, row.fore);
        // threeD is compared only for portraits, so List1's row value for it is not checked.
        if (row.kind == ControlKind::Portrait) {
            EXPECT_EQ(c.threeD, row.threeD);
        }
        EXPECT_EQ(c.visible, row.visible);
        EXPECT_EQ(c.tabIndex, row.tabIndex);
        // A row without a picture expects an empty QByteArray.
        EXPECT_EQ(c.picture, row.picture ? fixture::pictures().value(row.picture) : QByteArray());
    }
    for (const LineRow& row : kLines) {
        SCOPED_TRACE(row.name);
        const SceneRecord& c = *scene.find(QString::fromLatin1(row.name));
        EXPECT_EQ(c.kind, ControlKind::Line);
        EXPECT_EQ(c.container, row.container);
        EXPECT_EQ(QList<int>({c.x1, c.y1, c.x2, c.y2}),
                  QList<int>({row.x1, row.y1, row.x2, row.y2}));
        EXPECT_EQ(c.borderColor, row.colour);
        EXPECT_EQ(c.visible, row.visible);
    }
}

TEST(StoredForm, StoresOnlyWhatDiffersFromTheDefaults) {
    // readRecords gives the raw records with their property codes, so this test sees what was
    // written and not the values that decoding fills in.
    const StoredRecords stored = readRecords(fixture::stored());
    const auto& window = stored["Fixture"];
    EXPECT_TRUE(window.stores(code(PropertyCode::Caption)));
    EXPECT_TRUE(window.stores(code(PropertyCode::Icon)));
    EXPECT_TRUE(window.stores(code(PropertyCode::BackColor)));
    // These properties are absent from the window's record, yet ReadsBackTheFixtureAsAuthored
    // decodes Sizable and three true flags. So those values come from the decoder's defaults.
    for (const auto absent :
         {PropertyCode::Picture, PropertyCode::BorderStyle, PropertyCode::MinButton,
          PropertyCode::MaxButton, PropertyCode::ShowInTaskbar})
        EXPECT_FALSE(window.stores(code(absent))) << int(absent);

    // A 3D portrait in the default colours, shown, without a picture.
    const auto& plain = stored["Picture2"];
    // Picture2's colours 0x8000000F and 0x80000012, 3D and shown, are absent, so they are a
    // portrait's defaults.
    for (const auto absent :
         {PropertyCode::BackColor, PropertyCode::ForeColor, PropertyCode::Picture,
          PropertyCode::Appearance, PropertyCode::Visible})
        EXPECT_FALSE(plain.stores(code(absent))) << int(absent);
    // TabIndex is stored even though Picture2's value is 0.
    EXPECT_TRUE(plain.stores(code(PropertyCode::TabIndex)));

    const auto& flat = stored["Picture1"];
    // Picture1 is flat, with the list colours and a picture, so each of these differs from a
    // portrait's defaults.
    for (const auto present : {PropertyCode::BackColor, PropertyCode::ForeColor,
                               PropertyCode::Picture, PropertyCode::Appearance})
        EXPECT_TRUE(flat.stores(code(present))) << int(present);
    // Picture1 is shown, which is the default, so its Visible is absent.
    EXPECT_FALSE(flat.stores(code(PropertyCode::Visible)));

    const auto& list = stored["List1"];
    // List1 has the same colours as Picture1, yet they are not stored here. Those colours are the
    // list's defaults, unlike a portrait's.
    EXPECT_FALSE(list.stores(code(PropertyCode::BackColor)));
    EXPECT_FALSE(list.stores(code(PropertyCode::ForeColor)));
    // List1 is stored hidden, so hidden differs from the list's default.
    EXPECT_TRUE(list.stores(code(PropertyCode::Visible)));

    // A shown line in the default colour stores its end points alone.
    ASSERT_EQ(stored["Line2"].properties.size(), 1u);
    EXPECT_EQ(stored["Line2"].properties[0].code, code(PropertyCode::EndPoints));
    EXPECT_TRUE(stored["Line8"].stores(code(PropertyCode::Visible)));
    // Line8 is hidden and Line1 has colour 0x0000FF, so each stores one property more than Line2.
    EXPECT_TRUE(stored["Line1"].stores(code(PropertyCode::BorderColor)));
}

// ---- damaged stored forms ---------------------------------------------------------------

// A damaged copy of the stored fixture, the record the decoder is expected to name (empty:
// any) and the range of bytes in which the fault lies.
struct Damage {
    // The damaged bytes handed to decodeScene.
    QByteArray bytes;
    // The record the message must cite by its index. Empty means no particular record.
    QString record;
    // Inclusive bounds on error.offset().
    qsizetype from, to;
};
using Damaging = std::function<Damage(const QByteArray& good, const StoredRecords& at)>;

void putU32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    // Overwrites four bytes in place, little-endian. The caller must keep at + 4 within bytes.
    qToLittleEndian<quint32>(value, bytes.data() + at);
}
std::uint32_t sizeOf(const StoredRecord& r) {
    // The stored size counts the bytes between the 4-byte size field at start and end, the marker
    // that follows the record.
    return std::uint32_t(r.end - r.start - 4);
}

// One field of one record set to a byte.
Damaging setByte(const char* record, qsizetype StoredRecord::*field, int delta,
                 std::uint8_t value) {
    // Copies the good bytes and sets one byte at the record's offset, chosen by field, plus delta.
    // The expected range is that single byte.
    return [=](const QByteArray& good, const StoredRecords& at) {
        const StoredRecord& r = at[QLatin1String(record)];
        QByteArray bytes = good;
        // For example, &StoredRecord::end with delta 0 is the marker right after the record.
        // &StoredRecord::kindAt with delta -1 is the byte just before the kind, which the case
        // list treats as the name's terminating zero.
        const qsizetype where = r.*field + delta;
        bytes[where] = char(value);
        return Damage{bytes, r.name, where, where};
    };
}

// The marker after a record set to another value.
Damaging markerAfter(const char* record, std::uint8_t value) {
    // The byte at end is the marker between this record and whatever follows it.
    return setByte(record, &StoredRecord::end, 0, value);
}

// The fixture with one authored value changed, stored as the encoder stores it.
Damaging authored(const char* record, std::function<void(fixture::Tables&)> change) {
    // Re-encodes the changed tables instead of patching bytes, so every size and terminator stays
    // consistent. The decoder must then refuse the value for what it means, not for a broken
    // layout.
    return [=](const QByteArray&, const StoredRecords&) {
        fixture::Tables tables = fixture::tables();
        change(tables);
        const QByteArray bytes = storeScene(tables.source(), fixture::pictures());
        const StoredRecords at = readRecords(bytes);
        // With an empty record name no record is expected, and the fault may lie anywhere in the
        // output.
        if (!*record)
            return Damage{bytes, {}, 0, bytes.size()};
        const StoredRecord& r = at[QLatin1String(record)];
        // The fault is expected within the changed record, from its size field up to its end.
        return Damage{bytes, r.name, r.start, r.end};
    };
}

PortraitSource& portrait(fixture::Tables& t, std::string_view name) {
    // The name must be one of the fixture's portraits, because the result of find is dereferenced
    // without a check.
    return *std::ranges::find(t.portraits, name, &PortraitSource::name);
}

LineSource& line(fixture::Tables& t, std::string_view name) {
    return *std::ranges::find(t.lines, name, &LineSource::name);
}

struct DamageCase {
    const char* name;
    Damaging damage;
};

// clang-format off
const DamageCase kDamage[] = {
    // Lengths and sizes
    {"empty input", [](const QByteArray&, const StoredRecords&) { return Damage{{}, {}, 0, 0}; }},
    {"cut inside a record", [](const QByteArray& good, const StoredRecords& at) {
        // Cuts the input 9 bytes into Picture2's record, so the record's stated size runs past the
        // end.
        const auto& r = at["Picture2"];
        return Damage{good.left(r.start + 9), r.name, r.start, r.start + 9}; }},
    {"cut inside a record's size", [](const QByteArray& good, const StoredRecords& at) {
        const auto& r = at["Line3"];
        // Cuts 2 bytes into Line3's 4-byte size field, before its size can be read.
        return Damage{good.left(r.start + 2), r.name, r.start, r.start + 2}; }},
    {"cut before the end of the window", [](const QByteArray& good, const StoredRecords& at) {
        // The last byte lies after Line8, the last record, so no record is named. The fault lies
        // between Line8's end and the shortened length.
        const auto& r = at["Line8"];
        return Damage{good.chopped(1), {}, r.end, good.size()}; }},
    {"a record size that overruns the scene", [](const QByteArray& good, const StoredRecords& at) {
        const auto& r = at["Line8"];
        QByteArray bytes = good;
        // Claims 100 bytes more than Line8 holds. Line8 is last, so the record reaches past the
        // scene's end.
        putU32(bytes, r.start, sizeOf(r) + 100);
        return Damage{bytes, r.name, r.start, r.end}; }},
    {"a record size of 4 GiB", [](const QByteArray& good, const StoredRecords& at) {
        const auto& r = at["Picture1"];
        QByteArray bytes = good;
        // The largest 32-bit size, which must still be refused within Picture1's record and not
        // wrap when it is added to an offset.
        putU32(bytes, r.start, 0xFFFFFFFF);
        return Damage{bytes, r.name, r.start, r.end}; }},
    {"a record size that ends inside a value", [](const QByteArray& good, const StoredRecords& at) {
        const auto& r = at["Line1"];
        QByteArray bytes = good;
        // Claims 3 bytes fewer than Line1 holds, so the record ends in the middle of its last
        // value.
        putU32(bytes, r.start, sizeOf(r) - 3);
        return Damage{bytes, r.name, r.start, r.end}; }},
    {"a picture record that overruns its record", [](const QByteArray& good, const StoredRecords& at) {
        const auto& r = at["Picture1"];
        QByteArray bytes = good;
        // at is the property's code byte. The 32-bit length that follows it is set far past the
        // record.
        putU32(bytes, r.property(std::uint8_t(PropertyCode::Picture)).at + 1, 0x7FFFFFFF);
        return Damage{bytes, r.name, r.start, r.end}; }},
    {"a caption longer than its record", [](const QByteArray& good, const StoredRecords& at) {
        const auto& r = at["Fixture"];
        QByteArray bytes = good;
        // The caption's 16-bit length follows its code byte. It is set to 0xFFFF, more than the
        // record holds.
        qToLittleEndian<quint16>(0xFFFF, bytes.data() + r.property(std::uint8_t(PropertyCode::Caption)).at + 1);
        return Damage{bytes, r.name, r.start, r.end}; }},

    // Structure
    {"an unknown marker", markerAfter("Line3", 0x07)},
    {"a control inside a line", markerAfter("Line1", 0x01)},
    {"a control inside the list", markerAfter("List1", 0x01)},
    {"a control index out of place", setByte("Line2", &StoredRecord::start, 4, 9)},
    {"a name without its terminating zero", setByte("Line4", &StoredRecord::kindAt, -1, 'x')},
    {"a zero inside a name", setByte("Line4", &StoredRecord::nameAt, 3, 0)},

    // Kinds and properties
    {"an unknown kind", setByte("Line4", &StoredRecord::kindAt, 0, 99)},
    {"a window among the controls", [](const QByteArray& good, const StoredRecords& at) {
        Damage damage = setByte("Line4", &StoredRecord::kindAt, 0, 13)(good, at);
        // The kind byte alone is accepted, so the expected range is widened to the end of Line4's
        // record.
        damage.to = at["Line4"].end; // where the window's properties stop fitting
        return damage; }},
    {"an unknown property code", setByte("Line5", &StoredRecord::end, -1, 0x7F)},
    {"a window property on a line", [](const QByteArray& good, const StoredRecords& at) {
        const auto& r = at["Line5"];
        QByteArray bytes = good;
        // The code byte of Line5's EndPoints is replaced with Caption's code, so a known code
        // appears on a kind that must not carry it.
        const qsizetype where = r.property(std::uint8_t(PropertyCode::EndPoints)).at;
        bytes[where] = char(PropertyCode::Caption);
        return Damage{bytes, r.name, where, where}; }},
    {"a missing terminator", [](const QByteArray& good, const StoredRecords& at) {
        const auto& r = at["Line6"];
        QByteArray bytes = good;
        // The size is shortened by the removed byte, so the sizes stay consistent and only the
        // missing terminator is wrong. The fault may be found anywhere from the kind to the end.
        bytes.remove(r.terminatorAt(), 1);
        putU32(bytes, r.start, sizeOf(r) - 1);
        return Damage{bytes, r.name, r.kindAt, r.end}; }},

    // Names and TabIndex
    {"a name used twice", [](const QByteArray& good, const StoredRecords& at) {
        const auto& r = at["Picture2"];
        QByteArray bytes = good;
        // The whole record is allowed, because the duplicate name may be noticed anywhere in it.
        bytes[r.nameAt + 2 + 7] = '1'; // Picture2 becomes a second Picture1
        return Damage{bytes, r.name, r.start, r.end}; }},
    {"a TabIndex past n - 1", authored("", [](fixture::Tables& t) { portrait(t, "Picture2").tabIndex = 4; })},
    {"a TabIndex used twice", authored("", [](fixture::Tables& t) { portrait(t, "Picture2").tabIndex = 1; })},

    // Places
    {"a portrait past the right edge",
     authored("Picture2", [](fixture::Tables& t) { portrait(t, "Picture2").left = 3000; })},
    {"a line past the bottom edge", authored("Line3", [](fixture::Tables& t) { t.lines[2].y2 = 2715; })},
    {"a nested portrait carried out by its container",
     authored("Picture3", [](fixture::Tables& t) { portrait(t, "Picture1").left = 2700; })},
    {"a nested line's end at the top of 32 bits", authored("Line7", [](fixture::Tables& t) {
        line(t, "Line7").x2 = std::numeric_limits<Twips>::max(); })},

    // After the end
    {"bytes after the end of the window", [](const QByteArray& good, const StoredRecords&) {
        // One zero byte is appended after a complete scene, so the fault lies exactly at the old
        // length.
        return Damage{good + QByteArray(1, '\0'), {}, good.size(), good.size()}; }},
};
// clang-format on

TEST(StoredForm, RefusesDamagedBytesWithTheirPlace) {
    const QByteArray good = fixture::stored();
    // The offsets of the good bytes are read once and shared by every case.
    const StoredRecords at = readRecords(good);
    // Decoded once so that names can be mapped to record indices for the message checks.
    const Scene intact = decodeScene(good, fixture::kName);
    for (const DamageCase& c : kDamage) {
        SCOPED_TRACE(c.name);
        const Damage damage = c.damage(good, at);
        try {
            decodeScene(damage.bytes, fixture::kName);
            // Reached only if decodeScene returns, which means the damage was accepted.
            ADD_FAILURE() << "decoded without complaint";
        } catch (const SceneFormatError& error) {
            const QString message = QString::fromStdString(error.what());
            EXPECT_TRUE(message.contains(fixture::kName)) << error.what();
            // The message must quote the very offset that error.offset() reports.
            EXPECT_TRUE(message.contains(QStringLiteral("byte %1").arg(error.offset())))
                << error.what();
            EXPECT_GE(error.offset(), damage.from) << error.what();
            EXPECT_LE(error.offset(), damage.to) << error.what();
            if (!damage.record.isEmpty()) {
                const SceneRecord* record =
                    damage.record == fixture::kName ? &intact.window : intact.find(damage.record);
                ASSERT_NE(record, nullptr);
                EXPECT_TRUE(message.contains(QStringLiteral("record %1").arg(record->index)))
                    << error.what();
            }
        } catch (const std::exception& other) {
            // Any other exception also fails the case, so each damage must be reported as a
            // SceneFormatError.
            ADD_FAILURE() << "threw another error: " << other.what();
        }
    }
}

// The message carries the scene's name as given, placeholders and all.
TEST(StoredForm, NamesTheSceneAsGiven) {
    // Both names hold arg-style placeholders, which would change if the message passed the name
    // through a further QString::arg. The prefix must carry them as given.
    for (const QString& scene : {QStringLiteral("Form%1"), QStringLiteral("%2 %1%4")}) {
        SCOPED_TRACE(scene.toStdString());
        try {
            // An empty view fails at its first byte, before any record, hence record 0 and byte 0
            // in the expected prefix.
            decodeScene(QByteArrayView(), scene);
            ADD_FAILURE() << "decoded without complaint";
        } catch (const SceneFormatError& error) {
            EXPECT_TRUE(QString::fromStdString(error.what())
                            .startsWith("scene " + scene + ", record 0, byte 0: "))
                << error.what();
        }
    }
}

} // namespace
} // namespace fg::test
