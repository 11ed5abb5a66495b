// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MouseMove handlers of a family-tree window as data: Form_MouseMove hides the list; a
// portrait's handler clears it, shows it and adds its hover sequence line by line.

#include "HandlerModel.h"

#include <vector>

namespace fg::test {

// Form_MouseMove first, then the portraits with a handler, from the hover line counts.
std::vector<HandlerModel> treeHandlers(const char* window);

} // namespace fg::test
