// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The family's families, one row each: a person's marriages come in the order the person's
// marriage lines name them, and a partner's children in the order of the children lines.

#include "family/Family.h"

#include <span>
#include <vector>

namespace fg::family {

std::span<const Family> families();

// The families of which the person is a partner, in the table's order; and the one of which
// the person is a child, if any.
std::vector<const Family*> familiesOf(Who partner);
const Family* parentsOf(Who child);

} // namespace fg::family
