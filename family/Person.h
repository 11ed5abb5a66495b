// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One person of the family as the windows' texts and pictures give them. Names are UTF-8; an
// empty name is not on record.

#include "family/LifeEvent.h"
#include "family/Who.h"

#include <string_view>

namespace fg::family {

enum class Sex : unsigned char { Unknown, Male, Female };

// A family name that differs and is not on record, as the texts write it.
inline constexpr std::string_view kNotOnRecord = "?";

struct Person {
    Who who;
    std::string_view given;        // all given names
    std::string_view call;         // the one given name the texts use alone, where they do
    std::string_view surname;      // the family name the person bore last
    std::string_view birthSurname; // the family name at birth where it differs, or kNotOnRecord
    std::string_view title;        // an academic title, written after the name
    Sex sex;                       // by the given names: the pictures are no guide
    LifeEvent birth;
    LifeEvent death;

    constexpr bool isNamed() const { return !given.empty() || !surname.empty(); }
};

} // namespace fg::family
