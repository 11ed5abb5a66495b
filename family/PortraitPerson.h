// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who a portrait of a window shows.

#include "family/Who.h"

#include <string_view>

namespace fg::family {

struct PortraitPerson {
    std::string_view window;   // "Form1" to "Form6"
    std::string_view portrait; // "Picture1"
    Who who;
};

} // namespace fg::family
