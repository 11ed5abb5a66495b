// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window offers beside its scene, as actions with shortcuts and in its context
// menu: find a person, print, save the view, export the family, and the About box; the
// gallery's back and forward join them in the menu. An extension of the widget runtime's
// windows.

namespace fg {
class FormWindow;
}

namespace fg::app {

void addWindowActions(FormWindow& window);

} // namespace fg::app
