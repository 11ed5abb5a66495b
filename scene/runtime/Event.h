// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The events that the forms runtime delivers to the program's handlers.

namespace fg {

enum class Event { Load, Click, DblClick, MouseMove };

} // namespace fg
