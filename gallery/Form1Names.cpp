// SPDX-License-Identifier: GPL-3.0-or-later
#include "gallery/Form1Names.h"

#include "family/NameToSay.h"
#include "family/Portraits.h"
#include "gallery/ClickTable.h"
#include "scene/runtime/ProgramText.h"

#include <algorithm>

namespace fg::gallery {

// Builds List1's entry first, then one entry for each portrait that family::portraits() places in
// Form1, in that order. A portrait with no row in the click table, or whose row writes an empty
// name (a reveal click without name), falls back to nameToSay of the person it shows.
std::vector<SpokenName> form1SpokenNames() {
    std::vector<SpokenName> names = {{QStringLiteral("List1"), QStringLiteral("Angaben")}};
    for (const family::PortraitPerson& shown : family::portraits()) {
        if (shown.window != "Form1")
            continue;
        const auto row = std::ranges::find(clickTable(), shown.portrait, &ClickRow::portrait);
        const bool writesName = row != clickTable().end() && !row->name.empty();
        names.push_back(
            {text(shown.portrait),
             writesName ? text(row->name) : QString::fromStdString(family::nameToSay(shown.who))});
    }
    return names;
}

} // namespace fg::gallery
