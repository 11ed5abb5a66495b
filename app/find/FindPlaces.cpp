// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/find/FindPlaces.h"

#include "family/Portraits.h"
#include "gallery/ClickTable.h"
#include "trees/HoverTable.h"

namespace fg::app {
namespace {

// The first row for the portrait decides: a name-only click shows no family; a portrait without a
// row shows none either.
bool showsAFamily(std::string_view portrait) {
    for (const gallery::ClickRow& row : gallery::clickTable())
        if (row.portrait == portrait)
            return row.kind != gallery::ClickKind::NameOnly;
    return false;
}

} // namespace

// Only gallery portraits count, the first in the portraits' order whose click shows a family.
std::optional<FindPlace> galleryFamilyOf(family::Who who) {
    for (const family::PortraitPerson& shown : family::portraits())
        if (shown.window == kGalleryWindow && shown.who == who && showsAFamily(shown.portrait))
            return FindPlace{shown.window, shown.portrait};
    return std::nullopt;
}

std::optional<FindPlace> treeFactsOf(family::Who who) {
    // The first row of the hover table, in the table's order, whose portrait shows the person.
    for (const trees::HoverRow& row : trees::hoverTable())
        if (family::personShownBy(row.window, row.portrait) == who)
            return FindPlace{row.window, row.portrait};
    return std::nullopt;
}

std::optional<FindPlace> portraitIn(std::string_view window, family::Who who) {
    for (const family::PortraitPerson& shown : family::portraits())
        if (shown.window == window && shown.who == who)
            return FindPlace{shown.window, shown.portrait};
    return std::nullopt;
}

// Every person index from 0 up to kPersonCount is tried once, so the list keeps the family table's
// order.
std::vector<family::Who> findablePeople(std::string_view window) {
    std::vector<family::Who> people;
    for (int i = 0; i < family::kPersonCount; ++i) {
        const auto who = family::Who(i);
        // In the gallery a family view or a listing tree is enough; in any other window only a
        // portrait there counts.
        const bool findable = window == kGalleryWindow ? galleryFamilyOf(who) || treeFactsOf(who)
                                                       : portraitIn(window, who).has_value();
        if (findable)
            people.push_back(who);
    }
    return people;
}

} // namespace fg::app
