// SPDX-License-Identifier: GPL-3.0-or-later
// Turns an authored scene into its stored form.
#include "scene/model/PropertyCodes.h"
#include "scene/model/StoredForm.h"
#include "scene/model/StoredMarkers.h"

#include <QSet>
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace fg {
namespace {

using namespace stored_form;

// Builds a byte buffer in little-endian order. Each wider write splits into two narrower ones, low
// half first, so u32(0x80000005) appends 05 00 00 80. Writes cut values to their own width, except
// i16, which throws. take() moves the buffer out and leaves the Writer empty.
class Writer {
public:
    void u8(std::uint32_t v) { bytes_.append(char(v & 0xFF)); }
    void u16(std::uint32_t v) { u8(v), u8(v >> 8); }
    void u32(std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); }
    // Accepts -32768 to 32767. For example, -1 passes through int16 and uint16 to 0xFFFF and is
    // written FF FF, while 40000 throws std::invalid_argument.
    void i16(std::int32_t v) {
        if (v < std::numeric_limits<std::int16_t>::min() ||
            v > std::numeric_limits<std::int16_t>::max())
            throw std::invalid_argument("a 16-bit value out of range: " + std::to_string(v));
        u16(std::uint32_t(std::uint16_t(std::int16_t(v))));
    }
    void i32(std::int32_t v) { u32(std::uint32_t(v)); }
    void raw(const QByteArray& data) { bytes_.append(data); }
    void property(PropertyCode code) { u8(std::uint8_t(code)); }
    QByteArray take() { return std::move(bytes_); }

private:
    QByteArray bytes_;
};

void writeText(Writer& w, std::string_view utf8, std::string_view what) {
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    const QByteArray latin1 = text.toLatin1();
    // toLatin1 replaces characters it cannot hold, so a round trip that differs from the input
    // shows a non-Latin-1 character. The length limit keeps the size within the 16-bit length
    // field written next.
    if (QString::fromLatin1(latin1) != text || latin1.size() > 0xFFFF)
        throw std::invalid_argument(std::string(what) + " is not a Latin-1 text");
    w.u16(std::uint32_t(latin1.size()));
    w.raw(latin1);
}

// An empty record means no picture and writes no property, so the decoded field stays empty.
// Otherwise the record is appended unchanged, its own leading 32-bit size included, which is what
// the decoder reads to find its end.
void writePicture(Writer& w, PropertyCode code, const QByteArray& record) {
    if (record.isEmpty())
        return;
    w.property(code);
    w.raw(record);
}

// A colour equal to the fallback is left out. The fallbacks match what defaultRecord gives the
// decoded record, so the value still comes back. For example, a list whose backColor is
// kWindowBackground writes nothing for it.
void writeColour(Writer& w, PropertyCode code, ColourValue value, ColourValue fallback) {
    if (value == fallback)
        return;
    w.property(code);
    w.u32(value);
}

void writeExtras(Writer& w, const SceneSource& scene, std::string_view control) {
    for (const auto& extra : scene.extras) {
        if (extra.control != control)
            continue;
        switch (extra.setting) {
        case ExtraSetting::WindowColour:
            w.property(PropertyCode::ExtraColour), w.u32(extra.value);
            break;
        case ExtraSetting::WindowFlag:
        case ExtraSetting::PortraitFlag:
            // Both flag kinds share one property code, and u8 keeps only the low byte of the
            // value.
            w.property(PropertyCode::ExtraFlag), w.u8(extra.value);
            break;
        case ExtraSetting::ListSettings:
            w.property(PropertyCode::ListSettings), w.u32(extra.value);
            break;
        }
    }
}

// Writes one record; `body` writes its properties.
template <typename Body>
void writeRecord(Writer& out, int index, std::string_view name, ControlKind kind, Body body) {
    // The record is built in its own Writer so that its size is known before anything reaches out.
    // The layout is a 32-bit size counting everything after itself, the index byte, a 16-bit name
    // length, the name, a zero, the kind byte, the properties and the End code. A window named
    // "Form1" with no properties has size 1+2+5+1+1+1 = 11, so 15 bytes go out.
    Writer record;
    record.u8(std::uint32_t(index));
    record.u16(std::uint32_t(name.size()));
    record.raw(QByteArray(name.data(), qsizetype(name.size())));
    record.u8(0);
    record.u8(std::uint8_t(kind));
    body(record);
    record.property(PropertyCode::End);
    const QByteArray bytes = record.take();
    out.u32(std::uint32_t(bytes.size()));
    out.raw(bytes);
}

struct PortraitLook {
    bool threeD;
    ColourValue back, fore;
};

PortraitLook lookOf(PortraitStyle style) {
    switch (style) {
    case PortraitStyle::Flat:
        return {false, colour::kWindowBackground, colour::kWindowText};
    case PortraitStyle::FlatMenu:
        return {false, colour::kMenu, colour::kWindowText};
    case PortraitStyle::ThreeD:
        return {true, colour::kButtonFace, colour::kButtonText};
    case PortraitStyle::ThreeDHighlightText:
        return {true, colour::kHighlightText, colour::kButtonText};
    }
    return {true, colour::kButtonFace, colour::kButtonText};
}

class Encoder {
public:
    Encoder(const SceneSource& scene, const PictureLookup& pictures)
        : scene_(scene), pictures_(pictures) {}

    QByteArray encode() {
        const auto& win = scene_.window;
        writeRecord(out_, 0, win.name, ControlKind::Window, [&](Writer& w) {
            w.property(PropertyCode::Caption);
            writeText(w, std::string(win.caption) + std::string(win.captionName), "the caption");
            writeColour(w, PropertyCode::BackColor, win.backColor, colour::kButtonFace);
            writePicture(w, PropertyCode::Picture, pictures_(win.name, "Picture"));
            // Unlike the window picture, the icon is required: an empty lookup result throws
            // instead of being left out.
            const QByteArray icon = pictures_(win.name, "Icon");
            if (icon.isEmpty())
                throw std::invalid_argument("the window has no icon");
            writePicture(w, PropertyCode::Icon, icon);
            // A sizable window stores none of these, so the decoder's defaults apply: sizable,
            // with all three buttons on. Any other style also stores the three buttons as off.
            if (win.borderStyle != BorderStyle::Sizable) {
                w.property(PropertyCode::BorderStyle), w.u8(std::uint8_t(win.borderStyle));
                w.property(PropertyCode::MinButton), w.u8(0);
                w.property(PropertyCode::MaxButton), w.u8(0);
                w.property(PropertyCode::ShowInTaskbar), w.u8(0);
            }
            w.property(PropertyCode::ClientLeft), w.i32(win.clientLeft);
            w.property(PropertyCode::ClientTop), w.i32(win.clientTop);
            w.property(PropertyCode::ClientWidth), w.i32(win.clientWidth);
            w.property(PropertyCode::ClientHeight), w.i32(win.clientHeight);
            w.property(PropertyCode::FixedValue), w.u32(kFixedValue);
            writeExtras(w, scene_, win.name);
        });
        writeChildren({});
        out_.u8(kEndOfWindow);
        return out_.take();
    }

private:
    struct Windowed {
        const PortraitSource* portrait = nullptr;
        const ListSource* list = nullptr;
        int tabIndex() const { return portrait ? portrait->tabIndex : list->tabIndex; }
    };

    std::vector<Windowed> windowedIn(std::string_view container) const {
        std::vector<Windowed> result;
        for (const auto& p : scene_.portraits)
            if (p.container == container)
                result.push_back({&p, nullptr});
        if (container.empty())
            result.push_back({nullptr, &scene_.list});
        // Children go out in falling TabIndex order, so tab indices 0, 2 and 1 are written as 2,
        // 1, 0 and receive increasing control indices in that order.
        std::ranges::sort(result, std::greater{}, &Windowed::tabIndex);
        return result;
    }

    std::vector<const LineSource*> linesIn(std::string_view container) const {
        std::vector<const LineSource*> result;
        // lineOrder applies only to the window's own lines. Each number n names the line "Line" +
        // n, so {3, 1} writes Line3 before Line1, and a number without a matching line throws.
        if (container.empty() && !scene_.lineOrder.empty()) {
            for (const int number : scene_.lineOrder) {
                const std::string name = "Line" + std::to_string(number);
                const auto it =
                    std::ranges::find(scene_.lines, std::string_view(name), &LineSource::name);
                if (it == scene_.lines.end())
                    throw std::invalid_argument("the line order names an unknown " + name);
                result.push_back(&*it);
            }
            return result;
        }
        for (const auto& line : scene_.lines)
            if (line.container == container)
                result.push_back(&line);
        return result;
    }

    void writeWindowed(const Windowed& item) {
        if (item.list) {
            const ListSource& l = *item.list;
            // next_ grows in write order, depth first. The decoder relies on this: it expects each
            // record's index to be one more than the number of controls read before it.
            writeRecord(out_, next_++, l.name, ControlKind::InfoList, [&](Writer& w) {
                w.property(PropertyCode::Bounds), w.i16(l.left), w.i16(l.top), w.i16(l.width),
                    w.i16(l.height);
                writeColour(w, PropertyCode::BackColor, l.backColor, colour::kWindowBackground);
                writeColour(w, PropertyCode::ForeColor, l.foreColor, colour::kWindowText);
                if (!l.visible)
                    w.property(PropertyCode::Visible), w.u8(0);
                w.property(PropertyCode::TabIndex), w.u16(std::uint32_t(l.tabIndex));
                writeExtras(w, scene_, l.name);
            });
            return;
        }
        const PortraitSource& p = *item.portrait;
        const PortraitLook look = lookOf(p.style);
        writeRecord(out_, next_++, p.name, ControlKind::Portrait, [&](Writer& w) {
            w.property(PropertyCode::Bounds), w.i16(p.left), w.i16(p.top), w.i16(p.width),
                w.i16(p.height);
            // The style's colours are compared against the ThreeD defaults, so ThreeD writes
            // neither colour and ThreeDHighlightText writes only BackColor.
            writeColour(w, PropertyCode::BackColor, look.back, colour::kButtonFace);
            writeColour(w, PropertyCode::ForeColor, look.fore, colour::kButtonText);
            writePicture(w, PropertyCode::Picture, pictures_(scene_.window.name, p.name));
            if (!look.threeD)
                w.property(PropertyCode::Appearance), w.u8(0);
            if (!p.visible)
                w.property(PropertyCode::Visible), w.u8(0);
            w.property(PropertyCode::TabIndex), w.u16(std::uint32_t(p.tabIndex));
            w.property(PropertyCode::FixedValue), w.u32(kFixedValue);
            writeExtras(w, scene_, p.name);
        });
        writeChildren(p.name);
    }

    // The controls that a container holds: windowed ones first, then lines, each list framed
    // by the first-child and end markers and its members parted by the next-sibling marker.
    void writeChildren(std::string_view container) {
        const auto windowed = windowedIn(container);
        const auto lines = linesIn(container);
        if (windowed.empty() && lines.empty())
            return;
        out_.u8(kFirstChild);
        bool first = true;
        for (const auto& child : windowed) {
            // std::exchange returns the old value, so the separator is skipped only before the
            // very first child across both loops.
            if (!std::exchange(first, false))
                out_.u8(kNextSibling);
            writeWindowed(child);
        }
        for (const LineSource* line : lines) {
            if (!std::exchange(first, false))
                out_.u8(kNextSibling);
            writeLine(*line);
        }
        out_.u8(kEndOfChildren);
    }

    void writeLine(const LineSource& l) {
        writeRecord(out_, next_++, l.name, ControlKind::Line, [&](Writer& w) {
            w.property(PropertyCode::EndPoints), w.i32(l.x1), w.i32(l.y1), w.i32(l.x2), w.i32(l.y2);
            writeColour(w, PropertyCode::BorderColor, l.borderColor, colour::kWindowText);
            if (!l.visible)
                w.property(PropertyCode::Visible), w.u8(0);
        });
    }

    const SceneSource& scene_;
    const PictureLookup& pictures_;
    Writer out_;
    int next_ = 1;
};

} // namespace

// Each call builds a fresh Encoder, so next_ starts at 1 and the output buffer starts empty.
QByteArray encodeScene(const SceneSource& source, const PictureLookup& pictures) {
    return Encoder(source, pictures).encode();
}

} // namespace fg
