// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the find field shows a person it has found. In the gallery: the family view that a
// click on their portrait shows; for one without such a portrait, the first family-tree
// window whose portrait of them lists their facts when the pointer is over it. In a
// family-tree window: their portrait there.

#include "family/Who.h"

#include <optional>
#include <string_view>
#include <vector>

namespace fg::app {

inline constexpr std::string_view kGalleryWindow = "Form1";

struct FindPlace {
    std::string_view window;   // "Form1" to "Form6"
    std::string_view portrait; // "Picture17"
};

// The gallery portrait whose click shows the person's family, if any.
std::optional<FindPlace> galleryFamilyOf(family::Who who);
// The first family-tree window that lists the person's facts, and their portrait there.
std::optional<FindPlace> treeFactsOf(family::Who who);
// The person's portrait in a window, if it shows them.
std::optional<FindPlace> portraitIn(std::string_view window, family::Who who);

// The people that the find field of a window can find, in the order of the family's table:
// in the gallery those with a family view or a tree that lists their facts, in a
// family-tree window those it shows.
std::vector<family::Who> findablePeople(std::string_view window);

} // namespace fg::app
