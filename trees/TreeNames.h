// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says for a family-tree window's controls: for each portrait the first
// line of its hover sequence, the person's name, or for a portrait without one the name of
// the person it shows (family/NameToSay.h); and "Angaben" (facts) for the list.

#include "scene/runtime/SpokenName.h"

#include <string_view>
#include <vector>

namespace fg::trees {

std::vector<SpokenName> treeSpokenNames(std::string_view window);

} // namespace fg::trees
