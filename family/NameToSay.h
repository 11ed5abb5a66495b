// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What to call a person where no window writes a name for them, as a screen reader says it:
// the full name where it is on record, else how the person stands to the nearest person
// whose name is ("Name unbekannt (Elternteil von Hinrich Johann Ohlsen)"). A window's
// description lists the people in view with commas between them, so no name holds one.

#include "family/Who.h"

#include <string>

namespace fg::family {

std::string nameToSay(Who who);

} // namespace fg::family
