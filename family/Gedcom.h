// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole family as a GEDCOM 5.5.1 file, lineage-linked, in UTF-8, as genealogy programs
// exchange families: a person record (INDI) per person and a family record (FAM) per family,
// linked both ways, with names, sex, birth, death, marriage and divorce as the tables have
// them, and each person's portrait as a linked picture file.

#include "family/Date.h"
#include "family/Who.h"

#include <functional>
#include <string>
#include <string_view>

namespace fg::family {

struct GedcomSource {
    std::string_view name;    // "Familiengalerie"
    std::string_view version; // "1.00"
    Date date;                // when the file is written
};

// The text of the file. `portraitFile` gives the file of a person's portrait as the GEDCOM
// file names it (relative to it, with "/" between folders), or "" where there is none.
std::string gedcom(const GedcomSource& source, const std::function<std::string(Who)>& portraitFile);

// A date in GEDCOM's form: "2 APR 1923", "MAR 1981" or "1890"; empty for an unknown date.
std::string gedcomDate(const Date& date);

} // namespace fg::family
