// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/WindowActions.h"

#include "app/actions/AboutBox.h"
#include "app/actions/ExportAction.h"
#include "app/actions/FindAction.h"
#include "app/actions/PrintAction.h"
#include "app/actions/SaveViewAction.h"
#include "app/actions/WindowMenu.h"

namespace fg::app {

void addWindowActions(FormWindow& window) {
    // The window is the parent of each action and of the menu, so it owns them all. The list order
    // is the menu's order, and the null entry becomes a separator between the export and the About
    // box.
    new WindowMenu(window, {
                               new FindAction(window),
                               new PrintAction(window),
                               new SaveViewAction(window),
                               new ExportAction(window),
                               nullptr,
                               new AboutBox(window),
                           });
}

} // namespace fg::app
