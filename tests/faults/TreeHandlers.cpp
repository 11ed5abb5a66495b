// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreeHandlers.h"

#include "tests/trees/TreeWindows.h"

#include <cstring>

namespace fg::test {

// Form_MouseMove always comes first, with its single step that hides List1.
std::vector<HandlerModel> treeHandlers(const char* window) {
    const QString list = QStringLiteral("List1");
    std::vector<HandlerModel> handlers = {{QLatin1String(window),
                                           QStringLiteral("Form"),
                                           Event::MouseMove,
                                           QStringLiteral("Form_MouseMove"),
                                           {Step::visibleOn(list, false)}}};
    for (const HoverLines& hover : hoverLines()) {
        // Hover entries of other windows are skipped; strcmp compares the names' characters, not
        // their pointers.
        if (std::strcmp(hover.window, window) != 0)
            continue;
        const QString portrait = QLatin1String(hover.portrait);
        // A portrait's handler is raised on the portrait itself and does Clear, then Visible true,
        // then one AddItem per hover line. Three lines give five steps, with texts 0, 1 and 2.
        HandlerModel handler{QLatin1String(window),
                             portrait,
                             Event::MouseMove,
                             portrait + QStringLiteral("_MouseMove"),
                             {Step::clearOn(list), Step::visibleOn(list, true)}};
        for (std::size_t line = 0; line < hover.lines.size(); ++line)
            handler.steps.push_back(Step::addItemOn(list, int(line)));
        handlers.push_back(std::move(handler));
    }
    return handlers;
}

} // namespace fg::test
