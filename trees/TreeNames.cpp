// SPDX-License-Identifier: GPL-3.0-or-later
#include "trees/TreeNames.h"

#include "family/NameToSay.h"
#include "family/Portraits.h"
#include "scene/runtime/ProgramText.h"
#include "trees/HoverTable.h"

#include <algorithm>

namespace fg::trees {

std::vector<SpokenName> treeSpokenNames(std::string_view window) {
    // List1 always comes first, whatever the window.
    std::vector<SpokenName> names = {{QStringLiteral("List1"), QStringLiteral("Angaben")}};
    for (const family::PortraitPerson& shown : family::portraits()) {
        if (shown.window != window)
            continue;
        // A linear search runs for each portrait. A portrait with no hover row falls back to
        // nameToSay; a found row speaks its first line, which exists because every table row has
        // at least two entries.
        const auto row = std::ranges::find_if(hoverTable(), [&](const HoverRow& r) {
            return r.window == window && r.portrait == shown.portrait;
        });
        names.push_back(
            {text(shown.portrait), row != hoverTable().end()
                                       ? text(row->lines.front())
                                       : QString::fromStdString(family::nameToSay(shown.who))});
    }
    return names;
}

} // namespace fg::trees
