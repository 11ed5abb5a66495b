#include "trees/TreeNames.h"

#include "scene/runtime/ProgramText.h"
#include "trees/HoverTable.h"

namespace fg::trees {

std::vector<SpokenName> treeSpokenNames(std::string_view window) {
    std::vector<SpokenName> names = {{QStringLiteral("List1"), QStringLiteral("Angaben")}};
    for (const HoverRow& row : hoverTable())
        if (row.window == window)
            names.push_back({text(row.portrait), text(row.lines.front())});
    return names;
}

} // namespace fg::trees
