// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scene/StoredRecords.h"

#include "scene/model/PropertyCodes.h"

#include <QtEndian>
#include <stdexcept>

namespace fg::test {
namespace {

// Returns how many bytes the value at `at` takes. Text and Picture values start with a
// little-endian length that counts only the bytes after it, so a Text length of 5 gives 7 and a
// Picture length of 100 gives 104. The other encodings have fixed widths.
qsizetype valueSize(QByteArrayView bytes, qsizetype at, ValueEncoding encoding) {
    switch (encoding) {
    case ValueEncoding::Text:
        return 2 + qFromLittleEndian<quint16>(bytes.data() + at);
    case ValueEncoding::Picture:
        return 4 + qsizetype(qFromLittleEndian<quint32>(bytes.data() + at));
    case ValueEncoding::Byte:
        return 1;
    case ValueEncoding::UInt16:
        return 2;
    case ValueEncoding::Colour:
    case ValueEncoding::Int32:
    case ValueEncoding::UInt32:
        return 4;
    case ValueEncoding::Rect16:
        return 8;
    case ValueEncoding::Points32:
        return 16;
    }
    // Reached only for an encoding outside the cases named above.
    throw std::logic_error("unknown value encoding");
}

// Each record starts with a 4-byte little-endian size that counts the bytes after it, then an
// index byte, then the name as a 2-byte length followed by Latin-1 bytes.
StoredRecord readRecord(QByteArrayView bytes, qsizetype at) {
    StoredRecord r;
    r.start = at;
    r.end = at + 4 + qsizetype(qFromLittleEndian<quint32>(bytes.data() + at));
    r.index = std::uint8_t(bytes[at + 4]);
    r.nameAt = at + 5;
    const qsizetype length = qFromLittleEndian<quint16>(bytes.data() + r.nameAt);
    r.name = QString::fromLatin1(bytes.data() + r.nameAt + 2, length);
    // One byte after the name is stepped over. For example, with at = 0 and a name of length 3,
    // nameAt is 5, the name fills bytes 7 to 9 and kindAt is 11.
    r.kindAt = r.nameAt + 2 + length + 1;
    // The properties follow the kind byte as code-and-value pairs, and a zero code byte ends them.
    for (qsizetype p = r.kindAt + 1; std::uint8_t(bytes[p]) != 0;) {
        const PropertyInfo* info = findProperty(std::uint8_t(bytes[p]));
        if (!info)
            throw std::logic_error("unknown property code in well-formed bytes");
        r.properties.push_back({std::uint8_t(bytes[p]), p});
        // Skips the code byte and then the value, whose size depends on the encoding that this
        // code has.
        p += 1 + valueSize(bytes, p + 1, info->encoding);
    }
    return r;
}

} // namespace

bool StoredRecord::stores(std::uint8_t code) const {
    for (const StoredProperty& p : properties)
        if (p.code == code)
            return true;
    return false;
}

// Throws when the code is absent, so call stores() first when it may be missing.
const StoredProperty& StoredRecord::property(std::uint8_t code) const {
    for (const StoredProperty& p : properties)
        if (p.code == code)
            return p;
    throw std::logic_error("the record does not store that property");
}

// When two records share a name, the first in stored order is returned.
const StoredRecord& StoredRecords::operator[](const QString& name) const {
    for (const StoredRecord& r : records)
        if (r.name == name)
            return r;
    throw std::logic_error("no stored record of that name");
}

StoredRecords readRecords(QByteArrayView bytes) {
    StoredRecords result;
    qsizetype at = 0;
    for (;;) {
        result.records.push_back(readRecord(bytes, at));
        at = result.records.back().end;
        // Markers until the next record (after 01 or 03) or the end of the window (04).
        std::uint8_t marker = 0;
        // 0x02 markers are skipped. Any other marker except 0x04 means a record begins at the next
        // byte, so after `02 02 01` the next record is read at end + 3.
        do
            marker = std::uint8_t(bytes[at++]);
        while (marker == 0x02);
        if (marker == 0x04)
            return result;
    }
}

} // namespace fg::test
