// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every action of a window shares: its shortcut works anywhere in the window, also
// where a control has the focus, and shows in the context menu beside the entry.

#include <QAction>
#include <QKeySequence>

namespace fg {
class FormWindow;
}

namespace fg::app {

void makeWindowAction(QAction& action, FormWindow& window, const QKeySequence& shortcut = {});

} // namespace fg::app
