// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of record a scene holds: the window and its three kinds of control.

#include <QString>
#include <cstdint>

namespace fg {

enum class ControlKind : std::uint8_t { Window = 13, Portrait = 0, InfoList = 8, Line = 23 };

QString interfaceName(ControlKind kind); // "PictureBox", "Line", "ListBox"; "Form" for a window

} // namespace fg
