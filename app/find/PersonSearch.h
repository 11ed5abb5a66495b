// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding people by name as the user types: every person with a name on record is an entry,
// labelled with their full name (and birth name and year, and where two are still alike, their
// parents, so that no two labels are one), and found by their given names, call name, family name
// and birth name (and by the title and year of the label, so that a label typed out finds its
// person). A typed word finds a name that begins with it, without regard to case or accents:
// "bruckner", "Brückner" and "Brueckner" find the same people.

#include "family/Who.h"

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace fg::app {

class PersonSearch {
public:
    struct Entry {
        family::Who who;
        QString label;    // "Elisabeth Stolze geb. Vogt (* 1897)"
        QStringList keys; // the label's words folded, one each, "geb." left out
    };

    // Entries for the people given, in their order; those without a name are left out.
    explicit PersonSearch(std::span<const family::Who> people);

    const std::vector<Entry>& entries() const { return entries_; }

    // The entries whose names begin with every typed word, those whose first given name
    // begins with the first word first, then in the order of the people; none for a query
    // of blanks.
    std::vector<const Entry*> matches(QStringView query) const;
    // The entry of that label, or null.
    const Entry* withLabel(QStringView label) const;

    // A text as names are compared: small letters, without accents, "ß" as "ss" and the
    // umlauts' spellings "ae", "oe", "ue" as the bare vowel.
    static QString fold(QStringView text);

private:
    std::vector<Entry> entries_;
};

} // namespace fg::app
