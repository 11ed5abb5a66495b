// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who every portrait of every window shows: one row per portrait, window by window.

#include "family/PortraitPerson.h"

#include <optional>
#include <span>

namespace fg::family {

std::span<const PortraitPerson> portraits();
std::optional<Who> personShownBy(std::string_view window, std::string_view portrait);

} // namespace fg::family
