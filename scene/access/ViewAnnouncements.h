// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window tells assistive technology of what it shows: its description names the
// people in view, its info list's describes the list's lines. Qt tells a screen reader when
// they change.

namespace fg {

class FormWindow;

// Sets the descriptions from what the window's widgets show now.
void announceView(FormWindow& window);

} // namespace fg
