// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The family's people, one row each, in the order of Who.

#include "family/Person.h"

#include <span>
#include <string>

namespace fg::family {

std::span<const Person> persons();
const Person& person(Who who);

// The person's name as the windows write it most fully: all given names, the family name
// borne last and the title ("Peter Karl Brückner Dipl.-Ing."); empty for a person without
// a name on record.
std::string fullName(const Person& person);

} // namespace fg::family
