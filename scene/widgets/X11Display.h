// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program asks of an X11 display directly, beyond Qt. Elsewhere than on X11 each
// call does nothing.

class QWidget;

namespace fg {

// Asks the window manager to leave a top-level window off the taskbar; before it is mapped.
void skipTaskbar(QWidget& window);

// Waits until the X server has carried out all that the program has asked of it so far, the
// drawing of a frame among it.
void waitForDisplay();

} // namespace fg
