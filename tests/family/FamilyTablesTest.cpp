// SPDX-License-Identifier: GPL-3.0-or-later
// The family as data: the tables of people and families are the facts expected here, written
// out as the texts give them; every text a window shows names, dates and places what the
// tables hold for the person it is about; every fact of the tables is shown somewhere; and
// every portrait of every window shows a person of the tables.
#include "InfoLines.h"
#include "family/Families.h"
#include "family/Persons.h"
#include "family/Portraits.h"
#include "family/ShownTexts.h"
#include "gallery/ClickTable.h"
#include "gallery/Form1Scene.h"
#include "trees/HoverTable.h"
#include "trees/TreeScenes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace fg::family::test {
namespace {

using enum Who;

// ---- the expected facts, as the texts write them ----------------------------------------

struct ExpectedPerson {
    // The person's key; PeopleAreTheExpectedOnes also checks that the table's row looked up by it
    // carries the same key.
    Who who;
    // All given names, compared as written; display names and children lines may start with them.
    const char* given;
    // Empty where the person has none; names() and check() accept it in place of all given names,
    // e.g. "Peter" for "Peter Karl".
    const char* call;
    const char* surname;
    const char* birthSurname; // "?": differs and is not on record
    // names() accepts a display name that ends right after the family name, or one that goes on
    // with one blank and this title.
    const char* title;
    char sex;          // 'M', 'F', '?'
    // Compared with written(p.birth), so it must be in that form: no leading zeros, day and month
    // each followed by a dot, then " in " and the place.
    const char* birth; // "3.4.1921 in Hannover", "11.1.1890", "" where not on record
    const char* death; // "3.1981 in Lübeck", "in Königsberg", ...
};

// clang-format off
const ExpectedPerson kExpectedPeople[] = {
    {LudwigBruecknerElder, "Ludwig", "", "Brückner", "", "", 'M', "", ""},
    {AugusteBrueckner, "Auguste", "", "Brückner", "", "", 'F', "", ""},
    {JohannVogt, "Johann", "", "Vogt", "", "", 'M', "1.5.1836 in Uelzen", "17.3.1901 in Celle"},
    {ChristianeVogt, "Christiane", "", "Vogt", "", "", 'F', "24.8.1841 in Uelzen", "2.1.1912 in Celle"},
    {GustavVogt, "Gustav", "", "Vogt", "", "", 'M', "12.2.1867 in Celle", "9.12.1938 in Celle"},
    {LuiseVogt, "Luise", "", "Vogt", "", "", 'F', "", ""},
    {OttoBrueckner, "Otto", "", "Brückner", "", "", 'M', "15.1.1893 in Celle", "2.3.1944 in Hannover"},
    {ElisabethVogt, "Elisabeth", "", "Stolze", "Vogt", "", 'F', "6.6.1897 in Celle", "22.10.1979 in Hannover"},
    {HermannStolze, "Hermann", "", "Stolze", "", "", 'M', "", "3.2.1968 in Gießen"},
    {KarlBrueckner, "Karl", "", "Brückner", "", "Dr.", 'M', "3.4.1921 in Hannover", ""},
    {LudwigBrueckner, "Ludwig", "", "Brückner", "", "", 'M', "28.9.1924 in Hannover", ""},
    {IrmgardWeiss, "Irmgard", "", "Weiß", "", "", 'F', "", ""},
    {KlausBrueckner, "Klaus", "", "Brückner", "", "", 'M', "", ""},
    {HeikeBrueckner, "Heike", "", "Brückner", "", "", 'F', "", ""},
    {JanBrueckner, "Jan", "", "Brückner", "", "", 'M', "", ""},
    {PeterBrueckner, "Peter Karl", "Peter", "Brückner", "", "Dipl.-Ing.", 'M', "14.3.1947 in Kiel", ""},
    {MonikaSchulte, "Monika", "", "Schulte", "", "", 'F', "", ""},
    {ChristaBeermann, "Christa", "", "Beermann", "", "", 'F', "", ""},
    {DorisJaeger, "Doris", "", "Jäger", "", "", 'F', "", ""},
    {TobiasBrueckner, "Tobias", "", "Brückner", "", "", 'M', "17.6.1975 in Hamburg", ""},
    {HinrichOhlsen, "Hinrich Johann", "Hinrich", "Ohlsen", "", "", 'M', "11.1.1890", "5.5.1960 in Husum"},
    {GreteOhlsen, "Grete", "", "Ohlsen", "", "", 'F', "23.8.1895", "30.12.1971 in Husum"},
    {AnnaOhlsen, "Anna Katharina", "Anna", "Ohlsen", "", "", 'F', "2.4.1923 in Husum", "19.11.1951 in Kiel"},
    {Gallery26, "", "", "", "", "", '?', "", ""},
    {Gallery27, "", "", "", "", "", '?', "", ""},
    {Gallery28, "", "", "", "", "", '?', "", ""},
    {Gallery29, "", "", "", "", "", '?', "", ""},
    {WilhelmHollmannElder, "Wilhelm", "", "Hollmann", "", "", 'M', "", ""},
    {SophieHollmann, "Sophie", "", "Hollmann", "", "", 'F', "", ""},
    {HeinrichSauer, "Heinrich", "", "Sauer", "", "", 'M', "", ""},
    {AnnaSauer, "Anna", "", "Sauer", "", "", 'F', "", ""},
    {GottfriedLindner, "Gottfried", "", "Lindner", "", "", 'M', "", ""},
    {JohannaLindner, "Johanna", "", "Lindner", "", "", 'F', "", ""},
    {WilhelmHollmann, "Wilhelm", "", "Hollmann", "", "", 'M', "", ""},
    {MarieHollmann, "Marie", "", "Hollmann", "", "", 'F', "", ""},
    {EmmaLindner, "Emma", "", "Lindner", "", "", 'F', "", ""},
    {AugustLindner, "August", "", "Lindner", "", "", 'M', "", ""},
    {ErnstHollmann, "Ernst", "", "Hollmann", "", "", 'M', "", ""},
    {MarthaHollmann, "Martha", "", "Hollmann", "", "", 'F', "", "8.11.1967 in Bremen"},
    {RenateHollmann, "Renate Luise", "Renate", "Hollmann", "", "", 'F', "9.5.1929 in Bremen", "14.8.1994 in Oldenburg"},
    {Gallery30, "", "", "", "", "", '?', "", ""},
    {Gallery37, "", "", "", "", "", '?', "", ""},
    {Gallery38, "", "", "", "", "", '?', "", ""},
    {Gallery39, "", "", "", "", "", '?', "", ""},
    {Gallery40, "", "", "", "", "", '?', "", ""},
    {UteHollmann, "Ute", "", "Hollmann", "", "", 'F', "12.6.1950", ""},
    {RolfGerdes, "Rolf", "", "Gerdes", "", "", 'M', "", ""},
    {JensHollmann, "Jens", "", "Hollmann", "", "", 'M', "3.2.1952", ""},
    {BirgitHollmann, "Birgit", "", "Hollmann", "", "", 'F', "", ""},
    {LarsHollmann, "Lars", "", "Hollmann", "", "", 'M', "30.9.1976", ""},
    {NinaHollmann, "Nina", "", "Hollmann", "", "", 'F', "14.2.1980", ""},
    {BernhardWendland, "Bernhard", "", "Wendland", "", "", 'M', "", "in Königsberg"},
    {MargareteWendland, "Margarete", "", "Wendland", "?", "", 'F', "4.10.1901", "3.1981 in Lübeck"},
    {JuergenWendland, "Jürgen", "", "Wendland", "", "", 'M', "", ""},
    {HelgaWendland, "Helga Dorothea", "", "Wendland", "", "", 'F', "21.7.1926 in Königsberg", ""},
    {HorstLehmann, "Horst", "", "Lehmann", "", "", 'M', "", ""},
    {WalterRoth, "Walter", "", "Roth", "", "", 'M', "", ""},
    {KarinLehmann, "Karin", "", "Lehmann", "", "", 'F', "8.5.1947 in Lübeck", ""},
    {UweSchroeder, "Uwe", "", "Schröder", "", "", 'M', "27.1.1944", ""},
    {NilsSchroeder, "Nils", "", "Schröder", "", "", 'M', "5.8.1971 in Kiel", ""},
    {ThomasLehmann, "Thomas", "", "Lehmann", "", "", 'M', "19.11.1949 in Lübeck", ""},
    {AnjaLehmann, "Anja", "", "Lehmann", "", "", 'F', "13.4.1952 in Eutin", ""},
    {JuliaLehmann, "Julia", "", "Lehmann", "", "", 'F', "1.12.1978 in Eutin", ""},
    {SabineRoth, "Sabine", "", "Roth", "", "Dr.", 'F', "2.3.1957 in Bad Segeberg", ""},
};

// Rows are compared with families() by position, so kExpectedFamilies fixes both the order and the
// contents of that table.
struct ExpectedFamily {
    Who partner;
    // Empty for a family with one known parent; otherOf() reads it with value(), and every married
    // or divorced row below has it set.
    std::optional<Who> otherPartner;
    const char* bond; // "married", "divorced", "partners"
    // In the order the table holds them; childrenOf() joins them in this order, and check()
    // expects the children line to name them so.
    std::vector<Who> children;
};

// Karl Brückner's three rows, divorced, married and partners, give two marriages, and check()
// matches his marriage lines against them in that order.
const ExpectedFamily kExpectedFamilies[] = {
    {LudwigBruecknerElder, AugusteBrueckner, "partners", {OttoBrueckner}},
    {JohannVogt, ChristianeVogt, "partners", {GustavVogt}},
    {GustavVogt, LuiseVogt, "partners", {ElisabethVogt}},
    {OttoBrueckner, ElisabethVogt, "married", {KarlBrueckner, LudwigBrueckner}},
    {HermannStolze, ElisabethVogt, "married", {}},
    {HorstLehmann, HelgaWendland, "married", {KarinLehmann, ThomasLehmann}},
    {WalterRoth, HelgaWendland, "married", {SabineRoth}},
    {KarlBrueckner, RenateHollmann, "divorced", {}},
    {KarlBrueckner, HelgaWendland, "married", {}},
    {KarlBrueckner, AnnaOhlsen, "partners", {PeterBrueckner}},
    {LudwigBrueckner, IrmgardWeiss, "married", {KlausBrueckner}},
    {KlausBrueckner, HeikeBrueckner, "partners", {JanBrueckner}},
    {PeterBrueckner, MonikaSchulte, "married", {TobiasBrueckner}},
    {PeterBrueckner, ChristaBeermann, "married", {}},
    {PeterBrueckner, DorisJaeger, "married", {}},
    {Gallery26, Gallery27, "partners", {HinrichOhlsen}},
    {Gallery28, Gallery29, "partners", {GreteOhlsen}},
    {HinrichOhlsen, GreteOhlsen, "partners", {AnnaOhlsen}},
    {WilhelmHollmannElder, SophieHollmann, "partners", {WilhelmHollmann}},
    {HeinrichSauer, AnnaSauer, "partners", {MarieHollmann}},
    {GottfriedLindner, JohannaLindner, "partners", {AugustLindner}},
    {WilhelmHollmann, MarieHollmann, "partners", {ErnstHollmann}},
    {AugustLindner, EmmaLindner, "partners", {MarthaHollmann}},
    {ErnstHollmann, MarthaHollmann, "partners", {RenateHollmann}},
    {Gallery30, RenateHollmann, "partners", {UteHollmann, JensHollmann}},
    {Gallery30, Gallery37, "partners", {}},
    {Gallery30, Gallery38, "partners", {}},
    {Gallery37, std::nullopt, "partners", {Gallery39, Gallery40}},
    {UteHollmann, RolfGerdes, "partners", {}},
    {JensHollmann, BirgitHollmann, "partners", {LarsHollmann, NinaHollmann}},
    {BernhardWendland, MargareteWendland, "partners", {HelgaWendland, JuergenWendland}},
    {KarinLehmann, UweSchroeder, "partners", {NilsSchroeder}},
    {ThomasLehmann, AnjaLehmann, "partners", {JuliaLehmann}},
};
// clang-format on

// ---- the tables written as the texts write them -----------------------------------------

std::string written(const family::Date& date) {
    // Zero in a field means it is not on record, so that field and its dot are left out:
    // {11,1,1890} gives "11.1.1890", {0,3,1981} gives "3.1981", and all zeros give "".
    std::string text;
    if (date.day != 0)
        text += std::to_string(date.day) + ".";
    if (date.month != 0)
        text += std::to_string(date.month) + ".";
    if (date.year != 0)
        text += std::to_string(date.year);
    return text;
}

// Date, then " in " and the place; with no date the text starts with "in ", as "in Königsberg",
// and with neither it is empty, the form used for an event not on record.
std::string written(const LifeEvent& event) {
    std::string text = written(event.date);
    if (!event.place.empty())
        text.append(text.empty() ? "in " : " in ").append(event.place);
    return text;
}

// The words of ExpectedFamily::bond; Partners breaks out to the shared return, so any bond that is
// neither Married nor Divorced writes "partners".
const char* written(Bond bond) {
    switch (bond) {
    case Bond::Married:
        return "married";
    case Bond::Divorced:
        return "divorced";
    case Bond::Partners:
        break;
    }
    return "partners";
}

// Any sex other than Male or Female is written '?', as the gallery-only rows expect.
char written(Sex sex) {
    return sex == Sex::Male ? 'M' : sex == Sex::Female ? 'F' : '?';
}

// The count is asserted first, so a table with an extra or missing person fails at once; each
// field is then compared through its written() form.
TEST(FamilyTables, PeopleAreTheExpectedOnes) {
    ASSERT_EQ(persons().size(), std::size(kExpectedPeople));
    for (const ExpectedPerson& e : kExpectedPeople) {
        const Person& p = person(e.who);
        // Names the row in every failure below by its Who number and its written names.
        SCOPED_TRACE("person " + std::to_string(int(e.who)) + " " + e.given + " " + e.surname);
        EXPECT_EQ(p.who, e.who);
        EXPECT_EQ(p.given, e.given);
        EXPECT_EQ(p.call, e.call);
        EXPECT_EQ(p.surname, e.surname);
        EXPECT_EQ(p.birthSurname, e.birthSurname);
        EXPECT_EQ(p.title, e.title);
        EXPECT_EQ(written(p.sex), e.sex);
        // Dates are compared as text, so a date written in another form fails even when it is the
        // same day.
        EXPECT_EQ(written(p.birth), e.birth);
        EXPECT_EQ(written(p.death), e.death);
    }
}

// Compared by index, so inserting a family anywhere shifts every later comparison.
TEST(FamilyTables, FamiliesAreTheExpectedOnes) {
    ASSERT_EQ(families().size(), std::size(kExpectedFamilies));
    for (std::size_t i = 0; i < families().size(); ++i) {
        const Family& f = families()[i];
        const ExpectedFamily& e = kExpectedFamilies[i];
        SCOPED_TRACE("family " + std::to_string(i + 1));
        EXPECT_EQ(f.partner, e.partner);
        EXPECT_EQ(f.otherPartner, e.otherPartner);
        EXPECT_STREQ(written(f.bond), e.bond);
        // all() is copied into a vector so that count and order are compared in one step.
        EXPECT_EQ(std::vector<Who>(f.children.all().begin(), f.children.all().end()), e.children);
    }
}

// ---- every shown text against the tables -------------------------------------------------

// Whether a shown display name names the person: all given names or the call name, then the
// family name borne last or the one at birth ("?" where that is not on record), then the
// person's title or none.
bool names(std::string_view shown, const Person& p) {
    // All given names are tried first, then the call name; e.g. for Peter Karl Brückner, "Peter
    // Brückner Dipl.-Ing." fails on "Peter Karl" and matches on "Peter", with tail " Dipl.-Ing."
    // equal to the title.
    for (const std::string_view first : {p.given, p.call}) {
        if (first.empty() || !shown.starts_with(first))
            continue;
        const std::string_view rest = shown.substr(first.size());
        // The family name borne last, then the one at birth; Margarete Wendland's birth surname is
        // "?", so "Margarete ?" also names her.
        for (const std::string_view last : {p.surname, p.birthSurname}) {
            if (last.empty() || !rest.starts_with(" " + std::string(last)))
                continue;
            // The +1 skips the blank before the family name; last.size() counts bytes, so "ü" in
            // "Brückner" counts twice.
            const std::string_view tail = rest.substr(last.size() + 1);
            // Anything after the family name other than exactly one blank and the title fails this
            // pairing, and the next family name or first name is tried.
            if (tail.empty() || (!p.title.empty() && tail == " " + std::string(p.title)))
                return true;
        }
    }
    return false;
}

// A birth or death line's date and place, after its prefix: "4.10.1901 in ?", "11.1.1890",
// "in Königsberg"; a place written "?" is not on record.
std::string shownEvent(std::string_view rest) {
    // Only the first "in " is looked at: it splits only when it starts the text or follows a
    // blank, so "4.10.1901 in ?" gives date "4.10.1901" and place "?", and "in Königsberg" an
    // empty date; otherwise the whole rest is taken as the date.
    std::string_view date = rest, place;
    if (const auto at = rest.find("in ");
        at == 0 || (at != std::string_view::npos && rest[at - 1] == ' ')) {
        // at - 1 drops the blank before "in "; when "in " starts the text the date is empty.
        date = rest.substr(0, at == 0 ? 0 : at - 1);
        place = rest.substr(at + 3);
    }
    std::string text(date);
    // A place shown as "?" is dropped, so "4.10.1901 in ?" gives "4.10.1901", the written() form
    // of an event with no place.
    if (!place.empty() && place != "?")
        text.append(text.empty() ? "in " : " in ").append(place);
    return text;
}

// The families in which the person married, in the order of the table.
std::vector<const Family*> marriagesOf(Who who) {
    // Every bond other than Partners, that is Married or Divorced, counts as a marriage.
    std::vector<const Family*> found;
    for (const Family* f : familiesOf(who))
        if (f->bond != Bond::Partners)
            found.push_back(f);
    return found;
}

Who otherOf(const Family& f, Who who) {
    // who must be one of f's partners: when it is the first, otherPartner is read with value(),
    // which throws if it is empty; otherwise partner is returned without checking who.
    return f.partner == who ? f.otherPartner.value() : f.partner;
}

std::vector<Who> childrenOf(Who who) {
    // Helga Wendland's families with Horst Lehmann and Walter Roth give Karin, Thomas, Sabine, the
    // order of "Karin und Thomas Lehmann Sabine Roth".
    std::vector<Who> children;
    for (const Family* f : familiesOf(who))
        children.insert(children.end(), f->children.all().begin(), f->children.all().end());
    return children;
}

// What the windows say of a person, gathered from all their texts about the person.
struct Said {
    // One entry per line seen, so a fact shown in several windows appears several times;
    // EveryFactOfTheTablesIsShown asks only that one of them equals the table.
    std::vector<std::string> births, deaths; // as shownEvent() writes them
    // A maximum and not a sum, since several windows may show the same marriages again.
    std::size_t marriages = 0;               // the most that one window names
    bool children = false;                   // a children line names them
    std::set<const Family*> divorces;        // that a marriage line calls divorced
};

// One window's lines about one person, checked against the person's row.
void check(Who who, std::span<const std::string_view> lines, Said& said) {
    // lines[0] is always the display name; the remaining lines are told apart by classify() and
    // checked by kind.
    const Person& p = person(who);
    EXPECT_TRUE(names(lines[0], p)) << '"' << lines[0] << '"';
    // Spouses and children are gathered over all lines and checked after the loop, since
    // continuation lines add to them.
    std::vector<std::string_view> spouses;
    std::vector<bool> divorced;
    std::string children;
    int childCount = 0;
    // Tells a "cont." line whether it goes on from marriage lines or from the children line; a
    // children line sets it back to false.
    bool inMarriages = false;
    for (const std::string_view line : lines.subspan(1)) {
        const std::string kind = classify(line);
        SCOPED_TRACE('"' + std::string(line) + '"');
        // A birth line without date or place may only be shown for a person whose birth is not
        // recorded.
        if (kind == "bare birth") {
            EXPECT_FALSE(p.birth.isRecorded());
        } else if (kind.starts_with("birth") || kind.starts_with("geb")) {
            // The line's first word is skipped and the rest read by shownEvent().
            said.births.push_back(shownEvent(line.substr(line.find(' ') + 1)));
            EXPECT_EQ(said.births.back(), written(p.birth));
        } else if (kind.starts_with("death")) {
            // Death lines carry a two-character prefix, which substr(2) skips.
            said.deaths.push_back(shownEvent(line.substr(2)));
            EXPECT_EQ(said.deaths.back(), written(p.death));
        } else if (kind.starts_with("ver")) {
            spouses.push_back(carriedName(line));
            divorced.push_back(kind.ends_with("divorced"));
            inMarriages = true;
        } else if (kind == "1 Kind" || kind.find(" Kinder ") != std::string::npos) {
            children = line.substr(line.find(": ") + 2);
            // stoi reads the leading number and stops at the blank, so "1 Kind: ..." gives 1.
            childCount = std::stoi(std::string(line));
            inMarriages = false;
        } else if (kind.starts_with("cont.")) {
            if (inMarriages)
                spouses.push_back(carriedName(line)), divorced.push_back(false);
            else
                children.append(" ").append(carriedName(line));
        } else {
            // Every kind not handled above must be an empty line.
            EXPECT_EQ(kind, "empty");
        }
    }

    // The marriages of the table in their order; a window may leave off the last of them.
    const auto marriages = marriagesOf(who);
    // A window may show fewer marriages than the table, never more; EveryFactOfTheTablesIsShown
    // asks that at least one window shows them all.
    ASSERT_LE(spouses.size(), marriages.size());
    for (std::size_t i = 0; i < spouses.size(); ++i) {
        // The i-th shown spouse must be the other partner of the i-th marriage in the table's
        // order.
        EXPECT_TRUE(names(spouses[i], person(otherOf(*marriages[i], who)))) << spouses[i];
        if (divorced[i]) {
            // Only a marriage shown as divorced is checked against Divorced; one shown unmarked
            // passes here, and EveryFactOfTheTablesIsShown needs some window to mark it.
            EXPECT_EQ(marriages[i]->bond, Bond::Divorced) << spouses[i];
            said.divorces.insert(marriages[i]);
        }
    }
    said.marriages = std::max(said.marriages, spouses.size());

    // "Karl und Ludwig Brückner", "Helga Dorothea und Jürgen Wendland", "Karin und Thomas
    // Lehmann Sabine Roth": each child's first names in order, each followed by the child's
    // family name or by " und " or " u. " before the next child, the last by its family name.
    if (children.empty())
        return;
    said.children = true;
    const auto expected = childrenOf(who);
    // The number before the colon must count the children of all the person's families.
    ASSERT_EQ(std::size_t(childCount), expected.size()) << children;
    std::size_t at = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Person& child = person(expected[i]);
        // All given names are taken when the text has them at this spot, else the call name; for
        // Peter Karl shown as "Peter" that picks "Peter".
        const std::string_view first =
            children.compare(at, child.given.size(), child.given) == 0 ? child.given : child.call;
        // Both tries failed and the person has no call name, so nothing names this child.
        ASSERT_FALSE(first.empty()) << child.given << " in \"" << children << '"';
        ASSERT_EQ(children.compare(at, first.size(), first), 0)
            << child.given << " at " << at << " of \"" << children << '"';
        at += first.size();
        // The next child is found by all given names searched from here on; the last child's part
        // runs to the end of the text.
        const std::size_t next = i + 1 < expected.size()
                                     ? children.find(person(expected[i + 1]).given, at)
                                     : children.size();
        // For "Karl und Ludwig Brückner": Karl ends at 4, Ludwig is found at 9, so between is "
        // und "; Ludwig's part from 15 to the end is " Brückner", which sets family.
        const std::string_view between = std::string_view(children).substr(at, next - at);
        const bool family = between.starts_with(" " + std::string(child.surname));
        EXPECT_TRUE(family || between == " und " || between == " u. ")
            << '"' << between << "\" after " << child.given;
        // Only the last child must be followed by its family name; earlier ones may be joined by "
        // und " or " u. " instead.
        EXPECT_TRUE(i + 1 < expected.size() || family) << "the last child's family name";
        at = next;
    }
}

// Every text of every window about a person, checked against the tables, and what they say.
std::map<Who, Said> checkEveryShownText() {
    // Hover rows, named gallery clicks and tree captions are all checked against one map, so each
    // Said gathers what every window says of its person.
    std::map<Who, Said> said;
    for (const trees::HoverRow& row : trees::hoverTable()) {
        SCOPED_TRACE(std::string(row.window) + " " + std::string(row.portrait));
        // A row that maps to no person fails but does not stop the others.
        const auto who = personShownBy(row.window, row.portrait);
        EXPECT_TRUE(who);
        if (who)
            check(*who, row.lines, said[*who]);
    }
    for (const gallery::ClickRow& row : gallery::clickTable()) {
        // A gallery click with no name shows no person and is skipped.
        if (row.name.empty())
            continue;
        const auto who = personShownBy("Form1", row.portrait);
        EXPECT_TRUE(who) << row.portrait;
        // A gallery click gives only a display name, checked as a text of one line.
        if (who)
            check(*who, std::span(&row.name, 1), said[*who]);
    }
    // Each tree caption must name its root person; captions add nothing to Said.
    const std::pair<const SceneSource*, Who> roots[] = {{&trees::kForm2Scene, KarlBrueckner},
                                                        {&trees::kForm3Scene, LudwigBrueckner},
                                                        {&trees::kForm4Scene, AnnaOhlsen},
                                                        {&trees::kForm5Scene, HelgaWendland},
                                                        {&trees::kForm6Scene, RenateHollmann}};
    for (const auto& [scene, root] : roots)
        EXPECT_TRUE(names(scene->window.captionName, person(root))) << scene->window.captionName;
    return said;
}

TEST(FamilyTables, EveryShownTextNamesDatesAndPlacesWhatItsPersonsRowHolds) {
    // Run for its EXPECTs only; the gathered map is dropped.
    checkEveryShownText();
}

// Every fact of the tables that a text can say is said by some text: each person's birth and
// death; all the marriages of a person whose marriage lines a window shows, and each marriage
// by one of its partners; and the children of everyone who has children lines.
TEST(FamilyTables, EveryFactOfTheTablesIsShown) {
    // Runs every text check again, so their failures also show in this test.
    std::map<Who, Said> said = checkEveryShownText();
    for (const Person& p : persons()) {
        SCOPED_TRACE(fullName(p));
        // operator[] yields an empty Said for a person no text is about, so that person's recorded
        // birth or death fails below.
        const Said& s = said[p.who];
        if (p.birth.isRecorded()) {
            EXPECT_TRUE(std::ranges::count(s.births, written(p.birth)) > 0) << written(p.birth);
        }
        if (p.death.isRecorded()) {
            EXPECT_TRUE(std::ranges::count(s.deaths, written(p.death)) > 0) << written(p.death);
        }
        // Only a person with marriage lines in some window must have all their marriages named by
        // one window.
        if (s.marriages > 0) {
            EXPECT_EQ(s.marriages, marriagesOf(p.who).size());
        }
    }
    // Each marriage needs marriage lines from at least one partner; partnerships need none.
    for (const Family& f : families()) {
        if (f.bond == Bond::Partners)
            continue;
        const Said& one = said[f.partner];
        // Every married or divorced row of kExpectedFamilies has otherPartner set, and families()
        // must match it row by row.
        const Said& other = said[*f.otherPartner];
        EXPECT_TRUE(one.marriages > 0 || other.marriages > 0) << fullName(person(f.partner));
        // A divorce must be marked as divorced in some window by one of the two partners.
        if (f.bond == Bond::Divorced) {
            EXPECT_TRUE(one.divorces.contains(&f) || other.divorces.contains(&f))
                << fullName(person(f.partner));
        }
    }
}

TEST(FamilyTables, EveryPortraitOfEveryWindowShowsAPersonAndEveryPersonAPortrait) {
    // The gallery and the five tree scenes, whose portraits are all counted.
    const SceneSource* scenes[] = {&gallery::kForm1Scene, &trees::kForm2Scene, &trees::kForm3Scene,
                                   &trees::kForm4Scene,   &trees::kForm5Scene, &trees::kForm6Scene};
    std::set<Who> seen;
    std::size_t count = 0;
    for (const SceneSource* scene : scenes)
        for (const PortraitSource& portrait : scene->portraits) {
            SCOPED_TRACE(std::string(scene->window.name) + " " + std::string(portrait.name));
            const auto who = personShownBy(scene->window.name, portrait.name);
            // ASSERT ends the test at the first portrait that maps to no person.
            ASSERT_TRUE(who);
            seen.insert(*who);
            ++count;
        }
    // The scenes' portraits, counted one by one, must number the same as the rows of portraits().
    EXPECT_EQ(count, portraits().size()) << "a row for every portrait and no more";
    // The set drops persons shown more than once, so this asks that every person appears at least
    // once.
    EXPECT_EQ(seen.size(), persons().size()) << "every person has a portrait";
}

} // namespace
} // namespace fg::family::test
