// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/TreeForms.h"

#include "scene/runtime/Frame.h"
#include "scene/runtime/ProgramText.h"
#include "trees/HoverTable.h"
#include "trees/TreeNames.h"

#include <array>
#include <stdexcept>
#include <string>

namespace fg::trees {
namespace {

const QString kList = QStringLiteral("List1");

// Over the background, a line or the hidden list: the list hides and keeps its lines.
Status Form_MouseMove(FormInstance& form) {
    return runInFrame(form, [](Frame& frame) { frame.setVisible(kList, false); });
}

// Over a portrait: the list is emptied, shown, and filled with the person's lines, one
// operation at a time. Nothing is remembered between movements.
Status runHoverRow(FormInstance& form, const HoverRow& row) {
    return runInFrame(form, [&row](Frame& frame) {
        frame.clear(kList);
        frame.setVisible(kList, true);
        for (const std::string_view line : row.lines)
            frame.addItem(kList, text(line));
    });
}

FormClass makeTreeClass(const char* name, QByteArrayView storedScene) {
    FormClass form{QLatin1String(name), storedScene, {}};
    form.events.push_back({QStringLiteral("Form"), Event::MouseMove,
                           QStringLiteral("Form_MouseMove"), Form_MouseMove});
    for (const HoverRow& row : hoverTable()) {
        if (row.window != name)
            continue;
        const QString portrait = text(row.portrait);
        form.events.push_back({portrait, Event::MouseMove, portrait + QStringLiteral("_MouseMove"),
                               [&row](FormInstance& f) { return runHoverRow(f, row); }});
    }
    form.spokenNames = treeSpokenNames(name);
    return form;
}

} // namespace

const FormClass& formClass(std::string_view window) {
    static const std::array<FormClass, 5> classes = {
        makeTreeClass("Form2", stored::Form2()), makeTreeClass("Form3", stored::Form3()),
        makeTreeClass("Form4", stored::Form4()), makeTreeClass("Form5", stored::Form5()),
        makeTreeClass("Form6", stored::Form6()),
    };
    for (const FormClass& form : classes)
        if (form.name == QLatin1StringView(window.data(), qsizetype(window.size())))
            return form;
    throw std::out_of_range("no family-tree window " + std::string(window));
}

} // namespace fg::trees
