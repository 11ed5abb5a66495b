#pragma once
// What a screen reader says for a family-tree window's portraits: the first line of each
// one's hover sequence, the person's name.

#include "scene/runtime/FormsRuntime.h"

#include <string_view>
#include <vector>

namespace fg::trees {

std::vector<SpokenName> treeSpokenNames(std::string_view window);

} // namespace fg::trees
