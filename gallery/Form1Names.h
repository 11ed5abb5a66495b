#pragma once
// What a screen reader says for the gallery's portraits: the name that each one's click
// writes into the info list.

#include "scene/runtime/FormsRuntime.h"

#include <vector>

namespace fg::gallery {

std::vector<SpokenName> form1SpokenNames();

} // namespace fg::gallery
