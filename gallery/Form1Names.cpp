#include "gallery/Form1Names.h"

#include "gallery/ClickTable.h"
#include "scene/runtime/ProgramText.h"

namespace fg::gallery {

std::vector<SpokenName> form1SpokenNames() {
    std::vector<SpokenName> names = {{QStringLiteral("List1"), QStringLiteral("Angaben")}};
    for (const ClickRow& row : clickTable())
        if (!row.name.empty())
            names.push_back({text(row.portrait), text(row.name)});
    return names;
}

} // namespace fg::gallery
