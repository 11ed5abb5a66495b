// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says for the gallery's controls: for each portrait the name that its
// click writes into the info list, or where it writes none the name of the person it shows
// (family/NameToSay.h); and "Angaben" (facts) for the list.

#include "scene/runtime/SpokenName.h"

#include <vector>

namespace fg::gallery {

std::vector<SpokenName> form1SpokenNames();

} // namespace fg::gallery
