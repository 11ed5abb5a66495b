// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scene/FixtureForm.h"

#include "tests/scene/FixtureSupport.h"

namespace fg::test::fixture {

// Values are in twips, 15 to a pixel: Picture1's 300, 300 is (20, 20), and List1's height of 60 +
// 195 * 3 = 645 twips gives 43 pixels, three 13-pixel rows plus 4 pixels for the edges. A control
// with a Container is placed within that portrait's client area, so Line7's 75, 450 is (5, 30)
// there, and Picture3's 450, 600 is (30, 40).
Tables tables() {
    // clang-format off
    return {
        .window = {"Fixture", "Prüfstand", {}, BorderStyle::Sizable, 1500, 1500, 3600, 2700, kWindowBack},
        .portraits = {
        //   name        Left  Top Width Height Style                Visible TabIndex Container
            {"Picture1",  300, 300,  800,  900, PortraitStyle::Flat,   kShown, 2},
            {"Picture3",  450, 600,  450,  450, PortraitStyle::ThreeD, kShown, 1, "Picture1"},
            {"Picture2", 1800, 300,  800,  900, PortraitStyle::ThreeD, kShown, 0},
        },
        .list = {"List1", 300, 1500, 1500, 60 + 195 * 3, colour::kWindowBackground, colour::kWindowText, kHidden, 3},
        .lines = {
        //   name       X1    Y1    X2    Y2  BorderColor          Visible  Container
            {"Line1", 2250, 2250, 2265, 2265, kRed},
            {"Line2",    0, 2100,    0, 1500, colour::kWindowText},
            {"Line3", 1500,  750, 3000,  750, kGreen},
            {"Line4", 1350, 2250,  900, 2250, kBlue},
            {"Line5",  900, 2400, 1350, 2400, kBlue},
            {"Line6", 3000, 1500, 3075, 1530, kYellow},
            {"Line7",   75,  450,   75, 1050, kWhite,             kShown,  "Picture1"},
            {"Line8", 3000, 2550, 3300, 2550, kRed,               kHidden},
        },
    };
    // clang-format on
}

QHash<QString, QByteArray> pictures() {
    // Built on the first call and kept. Each call returns a QHash copy that shares this data. The
    // keys are uses, which is what storeScene looks pictures up by.
    static const QHash<QString, QByteArray> records = {
        {QStringLiteral("Icon"), iconRecord(QColor(0x20, 0x60, 0xa0))},
        {QStringLiteral("Picture1"), markedPictureRecord({40, 45})},
    };
    return records;
}

const QByteArray& stored() {
    // Encoded once, from the tables as authored, and shared by every test that opens the fixture.
    // A test that changes a copy of tables() must encode that copy with storeScene itself.
    static const QByteArray bytes = storeScene(tables().source(), pictures());
    return bytes;
}

QStringList EventLog::clicks() const {
    QStringList result;
    // Keeps the order in which the events were raised and drops only the names that end in
    // "_MouseMove".
    for (const QString& event : raised)
        if (!event.endsWith(QLatin1String("_MouseMove")))
            result << event;
    return result;
}

FormClass windowClass(const QString& name, QByteArrayView storedScene, EventLog& log,
                      std::vector<EventBinding> first) {
    // The bindings in `first` go into events ahead of every recording binding.
    FormClass form{name, storedScene, std::move(first)};
    // Each handler captures `log` by reference, so the log must outlive the form class and every
    // window made from it. The handler name is captured by value.
    auto record = [&form, &log](const QString& control, Event event, const char* suffix) {
        const QString handler = control + QLatin1String(suffix);
        form.events.push_back({control, event, handler, [&log, handler](FormInstance&) {
                                   log.raised << handler;
                                   // Recording always succeeds, so a recording handler never ends
                                   // with a failure report.
                                   return Status::ok();
                               }});
    };
    record(QStringLiteral("Form"), Event::Load, "_Load");
    record(QStringLiteral("Form"), Event::Click, "_Click");
    record(QStringLiteral("Form"), Event::MouseMove, "_MouseMove");
    // Only the window and these three portraits get recording handlers; lines and List1 get none.
    for (const char* portrait : {"Picture1", "Picture2", "Picture3"}) {
        record(QLatin1String(portrait), Event::Click, "_Click");
        record(QLatin1String(portrait), Event::DblClick, "_DblClick");
        record(QLatin1String(portrait), Event::MouseMove, "_MouseMove");
    }
    return form;
}

} // namespace fg::test::fixture
