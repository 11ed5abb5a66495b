// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a window offers beside the mouse: the keyboard, and what assistive technology
// sees and does (names, announcements, the portraits' actions). An extension of the widget
// runtime's windows.

namespace fg {

class FormWindow;

void addWindowAccess(FormWindow& window);

} // namespace fg
