// SPDX-License-Identifier: GPL-3.0-or-later
#include "family/NameToSay.h"

#include "family/Families.h"
#include "family/Persons.h"

#include <deque>
#include <set>
#include <vector>

namespace fg::family {
namespace {

bool named(Who who) {
    return person(who).isNamed();
}

// The people one step away: partners, children and parents.
std::vector<Who> kin(Who who) {
    std::vector<Who> near;
    for (const Family* family : familiesOf(who)) {
        // value_or(who) puts the person in the empty slot so that the != test skips it.
        for (const Who partner : {family->partner, family->otherPartner.value_or(who)})
            if (partner != who)
                near.push_back(partner);
        for (const Who child : family->children.all())
            near.push_back(child);
    }
    // People can be listed more than once, for instance a child of two rows. The caller's seen set
    // filters these repeats.
    if (const Family* parents = parentsOf(who)) {
        near.push_back(parents->partner);
        if (parents->otherPartner)
            near.push_back(*parents->otherPartner);
    }
    return near;
}

} // namespace

// The order of preference is the person's own name, then a named child, then a named partner, then
// a named parent, and only then a wider search.
std::string nameToSay(Who who) {
    if (named(who))
        return fullName(person(who));
    const std::string unknown = "Name unbekannt (";
    for (const Family* family : familiesOf(who))
        for (const Who child : family->children.all())
            if (named(child))
                return unknown + "Elternteil von " + fullName(person(child)) + ")";
    for (const Family* family : familiesOf(who))
        for (const Who partner : {family->partner, family->otherPartner.value_or(who)})
            if (partner != who && named(partner))
                return unknown + "Partner von " + fullName(person(partner)) + ")";
    if (const Family* parents = parentsOf(who))
        for (const Who parent : {parents->partner, parents->otherPartner.value_or(who)})
            if (parent != who && named(parent))
                return unknown + "Kind von " + fullName(person(parent)) + ")";
    // Farther away: the nearest person with a name, one step after the other.
    std::set<Who> seen = {who};
    // The breadth-first search over kin finds the named relative with the fewest steps. The seen
    // set reaches each person once, so circles of marriages cannot loop.
    std::deque<Who> next = {who};
    while (!next.empty()) {
        const Who at = next.front();
        next.pop_front();
        for (const Who near : kin(at)) {
            if (!seen.insert(near).second)
                continue;
            if (named(near))
                return unknown + "aus der Familie von " + fullName(person(near)) + ")";
            next.push_back(near);
        }
    }
    // This is reached only when nobody connected to the person by any chain of families has a
    // name.
    return "Name unbekannt";
}

} // namespace fg::family
