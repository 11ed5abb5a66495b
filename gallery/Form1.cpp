// SPDX-License-Identifier: GPL-3.0-or-later
#include "gallery/Form1.h"

#include "gallery/ClickTable.h"
#include "gallery/Form1Names.h"
#include "gallery/GalleryHistory.h"
#include "gallery/TreeOpeners.h"
#include "scene/runtime/FormsRuntime.h"
#include "scene/runtime/Frame.h"
#include "scene/runtime/ProgramText.h"

#include <array>
#include <vector>

namespace fg::gallery {
namespace {

struct NumberRange {
    int first, last;
};

// What picloesch and lineloesch hide, in their order. Line107 and Line108 are in neither:
// the navigation never touches them, so they stay visible for the whole run.
constexpr std::array<NumberRange, 1> kPicloeschPortraits = {{{1, 57}}};
constexpr std::array<NumberRange, 5> kLineloeschLines = {
    {{1, 60}, {62, 65}, {61, 61}, {66, 106}, {109, 117}}};

const QString kList = QStringLiteral("List1");

// The names of the numbered controls ("Picture1", "Line117"), made once: a reveal click
// names some 180 of them, and building each name anew took a third of its handler's time.
class NumberedNames {
public:
    NumberedNames(const char* prefix, int count) : prefix_(prefix) {
        names_.reserve(std::size_t(count));
        for (int number = 1; number <= count; ++number)
            names_.push_back(make(number));
    }
    QString operator()(int number) const {
        const auto index = std::size_t(number - 1);
        return number >= 1 && index < names_.size() ? names_[index] : make(number);
    }

private:
    QString make(int number) const { return QLatin1String(prefix_) + QString::number(number); }

    const char* prefix_;
    std::vector<QString> names_;
};

const NumberedNames& portraits() {
    static const NumberedNames names("Picture", 57);
    return names;
}
const NumberedNames& lines() {
    static const NumberedNames names("Line", 117);
    return names;
}

template <std::size_t N>
void hideAll(Frame& frame, const NumberedNames& names, const std::array<NumberRange, N>& ranges) {
    for (const NumberRange& range : ranges)
        for (int number = range.first; number <= range.last; ++number)
            frame.setVisible(names(number), false);
}

// Load step: hide everything, then show the root person's portrait alone.
Status Form_Load(FormInstance& form) {
    return runInFrame(form, [](Frame& frame) {
        frame.call(lineloesch, QStringLiteral("lineloesch"));
        frame.call(picloesch, QStringLiteral("picloesch"));
        frame.setVisible(QStringLiteral("Picture1"), true);
    });
}

// A click on the background hides the list; it keeps its line, and the view stays.
Status Form_Click(FormInstance& form) {
    return runInFrame(form, [](Frame& frame) { frame.setVisible(kList, false); });
}

// A portrait's Click handler: its row of the click table, step by step.
Status runClickRow(FormInstance& form, const ClickRow& row) {
    return runInFrame(form, [&row](Frame& frame) {
        for (const ClickOperation& op : row.steps.operations()) {
            switch (op.kind) {
            case ClickOperation::CallPicloesch:
                frame.call(picloesch, QStringLiteral("picloesch"));
                break;
            case ClickOperation::CallLineloesch:
                frame.call(lineloesch, QStringLiteral("lineloesch"));
                break;
            case ClickOperation::ShowList:
                frame.setVisible(kList, true);
                break;
            case ClickOperation::AddName:
                frame.addItem(kList, text(row.name));
                break;
            case ClickOperation::ClearList:
                frame.clear(kList);
                break;
            case ClickOperation::ShowPicture:
                frame.setVisible(portraits()(op.number), true);
                break;
            case ClickOperation::ShowLine:
                frame.setVisible(lines()(op.number), true);
                break;
            }
        }
    });
}

// A DblClick handler: creates the tree window on first use, keeps it in its program-wide
// reference for the rest of the run, and shows it modally.
Status openTree(FormInstance& form, const QString& window) {
    return runInFrame(form, [&window](Frame& frame) {
        FormsRuntime& runtime = frame.form().runtime();
        std::unique_ptr<FormInstance>& reference = runtime.programReference(window);
        if (!reference)
            runtime.createInstance(runtime.windowClass(window), reference);
        frame.showModal(*reference);
    });
}

FormClass makeForm1Class() {
    FormClass form{QStringLiteral("Form1"), stored::Form1(), {}};
    const QString self = QStringLiteral("Form");
    form.events.push_back({self, Event::Load, QStringLiteral("Form_Load"), Form_Load});
    form.events.push_back({self, Event::Click, QStringLiteral("Form_Click"), Form_Click});
    for (const ClickRow& row : clickTable()) {
        const QString portrait = text(row.portrait);
        form.events.push_back({portrait, Event::Click, portrait + QStringLiteral("_Click"),
                               [&row](FormInstance& f) { return runClickRow(f, row); }});
    }
    for (const TreeOpener& opener : kTreeOpeners) {
        const QString portrait = text(opener.portrait);
        const QString window = text(opener.window);
        form.events.push_back({portrait, Event::DblClick, portrait + QStringLiteral("_DblClick"),
                               [window](FormInstance& f) { return openTree(f, window); },
                               QStringLiteral("Stammbaum öffnen")});
    }
    form.spokenNames = form1SpokenNames();
    form.extendWindow = GalleryHistory::attach;
    return form;
}

} // namespace

Status picloesch(FormInstance& form) {
    return runInFrame(form, [](Frame& frame) { hideAll(frame, portraits(), kPicloeschPortraits); });
}

Status lineloesch(FormInstance& form) {
    return runInFrame(form, [](Frame& frame) {
        frame.setVisible(kList, false);
        frame.clear(kList);
        hideAll(frame, lines(), kLineloeschLines);
    });
}

const FormClass& form1Class() {
    static const FormClass form = makeForm1Class();
    return form;
}

} // namespace fg::gallery
