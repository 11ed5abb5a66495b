// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/WindowAction.h"

#include "scene/widgets/FormWindow.h"

namespace fg::app {

void makeWindowAction(QAction& action, FormWindow& window, const QKeySequence& shortcut) {
    action.setShortcut(shortcut);
    // The key works while any widget of this window has the focus, not only the window itself.
    action.setShortcutContext(Qt::WindowShortcut);
    action.setShortcutVisibleInContextMenu(true);
    // Adding the action to the window is what makes its shortcut active there.
    window.addAction(&action);
}

} // namespace fg::app
