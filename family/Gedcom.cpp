// SPDX-License-Identifier: GPL-3.0-or-later
#include "family/Gedcom.h"

#include "family/Families.h"
#include "family/NameToSay.h"
#include "family/Persons.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace fg::family {
namespace {

class Lines {
public:
    void add(int level, std::string_view tag, std::string_view value = {}) {
        text_ += std::to_string(level);
        text_ += ' ';
        text_ += tag;
        if (!value.empty()) {
            text_ += ' ';
            text_ += value;
        }
        text_ += "\n";
    }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

std::string personId(Who who) {
    // Ids are one-based on the enum's value, so the person whose Who is 0 becomes "@I1@".
    return "@I" + std::to_string(int(who) + 1) + "@";
}

std::string familyId(const Family& family) {
    // The number is the row's position in families() plus one, so the third row is "@F3@". The
    // pointer must point into that same span, as the pointers from familiesOf and parentsOf do.
    return "@F" + std::to_string(&family - families().data() + 1) + "@";
}

std::string upper(std::string_view text) {
    std::string result(text);
    // The cast to unsigned char keeps std::toupper defined for bytes above 127. In the default "C"
    // locale only ASCII letters change, so umlauts pass through unchanged.
    std::ranges::transform(result, result.begin(),
                           [](unsigned char c) { return char(std::toupper(c)); });
    return result;
}

// The surname goes between slashes, as GEDCOM marks it. A surname equal to kNotOnRecord is left
// out of both NAME and SURN, so only the given name (and title) remain.
void name(Lines& out, const Person& p, std::string_view surname, std::string_view type) {
    std::string value;
    if (!p.title.empty())
        value.append(p.title).append(" ");
    value.append(p.given);
    if (surname != kNotOnRecord)
        value.append(" /").append(surname).append("/");
    out.add(1, "NAME", value);
    if (!type.empty())
        out.add(2, "TYPE", type);
    if (!p.title.empty())
        out.add(2, "NPFX", p.title);
    out.add(2, "GIVN", p.given);
    if (surname != kNotOnRecord)
        out.add(2, "SURN", surname);
    if (!p.call.empty())
        out.add(2, "NICK", p.call);
}

void event(Lines& out, std::string_view tag, const LifeEvent& e) {
    // An event with neither a date nor a place writes no lines at all, not even its tag.
    if (!e.isRecorded())
        return;
    out.add(1, tag);
    if (e.date.isKnown())
        out.add(2, "DATE", gedcomDate(e.date));
    if (!e.place.empty())
        out.add(2, "PLAC", e.place);
}

void individual(Lines& out, const Person& p, const std::string& portrait) {
    out.add(0, personId(p.who), "INDI");
    if (p.isNamed()) {
        // The name at birth first; the family name borne later as the married name.
        if (p.birthSurname.empty()) {
            // Without a birth surname the person gets one NAME with no TYPE.
            name(out, p, p.surname, {});
        } else {
            // A birth surname of kNotOnRecord means the maiden name is unknown, so only the
            // married NAME is written.
            if (p.birthSurname != kNotOnRecord)
                name(out, p, p.birthSurname, "birth");
            name(out, p, p.surname, "married");
        }
    }
    // Any sex other than Male or Female is written as "U".
    out.add(1, "SEX", p.sex == Sex::Male ? "M" : p.sex == Sex::Female ? "F" : "U");
    event(out, "BIRT", p.birth);
    event(out, "DEAT", p.death);
    // FAMS links come in table order, one per row naming the person. FAMC comes only from the
    // first row listing the person as a child.
    for (const Family* family : familiesOf(p.who))
        out.add(1, "FAMS", familyId(*family));
    if (const Family* parents = parentsOf(p.who))
        out.add(1, "FAMC", familyId(*parents));
    // An empty portrait file writes no OBJE block.
    if (!portrait.empty()) {
        out.add(1, "OBJE");
        out.add(2, "FILE", portrait);
        out.add(3, "FORM", "jpeg");
        out.add(2, "TITL", nameToSay(p.who));
    }
}

// GEDCOM names the partners of a family HUSB and WIFE. A partner of unknown sex stands where
// the other partner leaves room, the first of the row as HUSB where neither's sex is known.
void family(Lines& out, const Family& f) {
    out.add(0, familyId(f), "FAM");
    // A lone partner fills both slots so the array is full. `two` decides whether the second slot
    // is ever used.
    std::array<Who, 2> partners{f.partner, f.otherPartner.value_or(f.partner)};
    const bool two = f.otherPartner.has_value();
    const auto sex = [](Who who) { return person(who).sex; };
    // This puts a known man first or a known woman second. For example, a row (female, unknown)
    // swaps and the unknown partner becomes HUSB; a row (unknown, male) swaps too, so the man is
    // HUSB.
    if (two && (sex(partners[0]) == Sex::Female || sex(partners[1]) == Sex::Male))
        std::swap(partners[0], partners[1]);
    // A lone partner goes under WIFE only when female; otherwise, unknown included, under HUSB.
    if (two || sex(partners[0]) != Sex::Female)
        out.add(1, "HUSB", personId(partners[0]));
    if (two)
        out.add(1, "WIFE", personId(partners[1]));
    else if (sex(partners[0]) == Sex::Female)
        out.add(1, "WIFE", personId(partners[0]));
    for (const Who child : f.children.all())
        out.add(1, "CHIL", personId(child));
    // Both Married and Divorced rows get MARR. Rows that are only Partners get neither MARR nor
    // DIV.
    if (f.bond != Bond::Partners)
        out.add(1, "MARR", "Y");
    if (f.bond == Bond::Divorced)
        out.add(1, "DIV", "Y");
}

} // namespace

std::string gedcomDate(const Date& date) {
    static constexpr std::array<std::string_view, 12> kMonths = {
        "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    std::string text;
    // Each known part is followed by a space and the trailing one is trimmed after. For example,
    // {0, 3, 0} gives "MAR " and then "MAR", and {2, 4, 1923} gives "2 APR 1923". A month outside
    // 1 to 12 is dropped.
    if (date.day != 0)
        text += std::to_string(date.day) + " ";
    if (date.month >= 1 && date.month <= 12)
        text.append(kMonths[std::size_t(date.month - 1)]).append(" ");
    if (date.year != 0)
        text += std::to_string(date.year);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string gedcom(const GedcomSource& source,
                   const std::function<std::string(Who)>& portraitFile) {
    Lines out;
    out.add(0, "HEAD");
    // SOUR is the upper-cased product name, while NAME below keeps its spelling.
    out.add(1, "SOUR", upper(source.name));
    out.add(2, "VERS", source.version);
    out.add(2, "NAME", source.name);
    out.add(1, "DATE", gedcomDate(source.date));
    out.add(1, "SUBM", "@U1@");
    out.add(1, "GEDC");
    out.add(2, "VERS", "5.5.1");
    out.add(2, "FORM", "LINEAGE-LINKED");
    out.add(1, "CHAR", "UTF-8");
    out.add(1, "LANG", "German");
    out.add(0, "@U1@", "SUBM");
    out.add(1, "NAME", source.name);
    // GEDCOM needs HEAD first and TRLR last. All INDI records come before the FAM records they
    // point to, and portraitFile is called once per person.
    for (const Person& p : persons())
        individual(out, p, portraitFile(p.who));
    for (const Family& f : families())
        family(out, f);
    out.add(0, "TRLR");
    return out.take();
}

} // namespace fg::family
