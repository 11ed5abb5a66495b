// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A birth or a death as the records give it: its date and its place, each empty where it is
// not on record. An event of which neither is on record is none.

#include "family/Date.h"

#include <string_view>

namespace fg::family {

struct LifeEvent {
    Date date;
    std::string_view place;

    constexpr bool isRecorded() const { return date.isKnown() || !place.empty(); }
    friend constexpr bool operator==(const LifeEvent&, const LifeEvent&) = default;
};

} // namespace fg::family
