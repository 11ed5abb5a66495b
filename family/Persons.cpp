// SPDX-License-Identifier: GPL-3.0-or-later AND CC-BY-SA-4.0
// The family's people. Every fact is one that a window shows: a name in a name line, a
// marriage or a children line, a date and a place in a birth or a death line. What no window
// shows stays empty. Sex follows the given names; the portraits' faces are drawn freely and
// say nothing of it, so the people whose names are on no record are of unknown sex.
#include "family/Persons.h"

#include <array>

namespace fg::family {
namespace {

using enum Who;
// One-letter sex values keep every row of the table on one line. In the rows an empty text is a
// fact no window shows. The birth name column stays empty unless the name differs (Elisabeth,
// Stolze born Vogt) or is kNotOnRecord (Margarete). A braced {} leaves a birth, a death or just
// its date at its default, as in Bernhard's death, which keeps the place Königsberg with a default
// date. The nine Gallery rows have neither a given name nor a surname, so isNamed() is false for
// them and their sex is U.
constexpr Sex M = Sex::Male, F = Sex::Female, U = Sex::Unknown;

// clang-format off
constexpr std::array kPersons = std::to_array<Person>({
//   who                    given            call       surname      birth name     title        sex  birth                          death
    {LudwigBruecknerElder,  "Ludwig",        "",        "Brückner",  "",            "",          M,   {},                            {}},
    {AugusteBrueckner,      "Auguste",       "",        "Brückner",  "",            "",          F,   {},                            {}},
    {JohannVogt,            "Johann",        "",        "Vogt",      "",            "",          M,   {{1, 5, 1836}, "Uelzen"},      {{17, 3, 1901}, "Celle"}},
    {ChristianeVogt,        "Christiane",    "",        "Vogt",      "",            "",          F,   {{24, 8, 1841}, "Uelzen"},     {{2, 1, 1912}, "Celle"}},
    {GustavVogt,            "Gustav",        "",        "Vogt",      "",            "",          M,   {{12, 2, 1867}, "Celle"},      {{9, 12, 1938}, "Celle"}},
    {LuiseVogt,             "Luise",         "",        "Vogt",      "",            "",          F,   {},                            {}},
    {OttoBrueckner,         "Otto",          "",        "Brückner",  "",            "",          M,   {{15, 1, 1893}, "Celle"},      {{2, 3, 1944}, "Hannover"}},
    {ElisabethVogt,         "Elisabeth",     "",        "Stolze",    "Vogt",        "",          F,   {{6, 6, 1897}, "Celle"},       {{22, 10, 1979}, "Hannover"}},
    {HermannStolze,         "Hermann",       "",        "Stolze",    "",            "",          M,   {},                            {{3, 2, 1968}, "Gießen"}},
    {KarlBrueckner,         "Karl",          "",        "Brückner",  "",            "Dr.",       M,   {{3, 4, 1921}, "Hannover"},    {}},
    {LudwigBrueckner,       "Ludwig",        "",        "Brückner",  "",            "",          M,   {{28, 9, 1924}, "Hannover"},   {}},
    {IrmgardWeiss,          "Irmgard",       "",        "Weiß",      "",            "",          F,   {},                            {}},
    {KlausBrueckner,        "Klaus",         "",        "Brückner",  "",            "",          M,   {},                            {}},
    {HeikeBrueckner,        "Heike",         "",        "Brückner",  "",            "",          F,   {},                            {}},
    {JanBrueckner,          "Jan",           "",        "Brückner",  "",            "",          M,   {},                            {}},
    {PeterBrueckner,        "Peter Karl",    "Peter",   "Brückner",  "",            "Dipl.-Ing.", M,  {{14, 3, 1947}, "Kiel"},       {}},
    {MonikaSchulte,         "Monika",        "",        "Schulte",   "",            "",          F,   {},                            {}},
    {ChristaBeermann,       "Christa",       "",        "Beermann",  "",            "",          F,   {},                            {}},
    {DorisJaeger,           "Doris",         "",        "Jäger",     "",            "",          F,   {},                            {}},
    {TobiasBrueckner,       "Tobias",        "",        "Brückner",  "",            "",          M,   {{17, 6, 1975}, "Hamburg"},    {}},
    {HinrichOhlsen,         "Hinrich Johann", "Hinrich", "Ohlsen",   "",            "",          M,   {{11, 1, 1890}, ""},           {{5, 5, 1960}, "Husum"}},
    {GreteOhlsen,           "Grete",         "",        "Ohlsen",    "",            "",          F,   {{23, 8, 1895}, ""},           {{30, 12, 1971}, "Husum"}},
    {AnnaOhlsen,            "Anna Katharina", "Anna",   "Ohlsen",    "",            "",          F,   {{2, 4, 1923}, "Husum"},       {{19, 11, 1951}, "Kiel"}},
    {Gallery26,             "",              "",        "",          "",            "",          U,   {},                            {}},
    {Gallery27,             "",              "",        "",          "",            "",          U,   {},                            {}},
    {Gallery28,             "",              "",        "",          "",            "",          U,   {},                            {}},
    {Gallery29,             "",              "",        "",          "",            "",          U,   {},                            {}},
    {WilhelmHollmannElder,  "Wilhelm",       "",        "Hollmann",  "",            "",          M,   {},                            {}},
    {SophieHollmann,        "Sophie",        "",        "Hollmann",  "",            "",          F,   {},                            {}},
    {HeinrichSauer,         "Heinrich",      "",        "Sauer",     "",            "",          M,   {},                            {}},
    {AnnaSauer,             "Anna",          "",        "Sauer",     "",            "",          F,   {},                            {}},
    {GottfriedLindner,      "Gottfried",     "",        "Lindner",   "",            "",          M,   {},                            {}},
    {JohannaLindner,        "Johanna",       "",        "Lindner",   "",            "",          F,   {},                            {}},
    {WilhelmHollmann,       "Wilhelm",       "",        "Hollmann",  "",            "",          M,   {},                            {}},
    {MarieHollmann,         "Marie",         "",        "Hollmann",  "",            "",          F,   {},                            {}},
    {EmmaLindner,           "Emma",          "",        "Lindner",   "",            "",          F,   {},                            {}},
    {AugustLindner,         "August",        "",        "Lindner",   "",            "",          M,   {},                            {}},
    {ErnstHollmann,         "Ernst",         "",        "Hollmann",  "",            "",          M,   {},                            {}},
    {MarthaHollmann,        "Martha",        "",        "Hollmann",  "",            "",          F,   {},                            {{8, 11, 1967}, "Bremen"}},
    {RenateHollmann,        "Renate Luise",  "Renate",  "Hollmann",  "",            "",          F,   {{9, 5, 1929}, "Bremen"},      {{14, 8, 1994}, "Oldenburg"}},
    {Gallery30,             "",              "",        "",          "",            "",          U,   {},                            {}},
    {Gallery37,             "",              "",        "",          "",            "",          U,   {},                            {}},
    {Gallery38,             "",              "",        "",          "",            "",          U,   {},                            {}},
    {Gallery39,             "",              "",        "",          "",            "",          U,   {},                            {}},
    {Gallery40,             "",              "",        "",          "",            "",          U,   {},                            {}},
    {UteHollmann,           "Ute",           "",        "Hollmann",  "",            "",          F,   {{12, 6, 1950}, ""},           {}},
    {RolfGerdes,            "Rolf",          "",        "Gerdes",    "",            "",          M,   {},                            {}},
    {JensHollmann,          "Jens",          "",        "Hollmann",  "",            "",          M,   {{3, 2, 1952}, ""},            {}},
    {BirgitHollmann,        "Birgit",        "",        "Hollmann",  "",            "",          F,   {},                            {}},
    {LarsHollmann,          "Lars",          "",        "Hollmann",  "",            "",          M,   {{30, 9, 1976}, ""},           {}},
    {NinaHollmann,          "Nina",          "",        "Hollmann",  "",            "",          F,   {{14, 2, 1980}, ""},           {}},
    {BernhardWendland,      "Bernhard",      "",        "Wendland",  "",            "",          M,   {},                            {{}, "Königsberg"}},
    {MargareteWendland,     "Margarete",     "",        "Wendland",  kNotOnRecord,  "",          F,   {{4, 10, 1901}, ""},           {{0, 3, 1981}, "Lübeck"}},
    {JuergenWendland,       "Jürgen",        "",        "Wendland",  "",            "",          M,   {},                            {}},
    {HelgaWendland,         "Helga Dorothea", "",       "Wendland",  "",            "",          F,   {{21, 7, 1926}, "Königsberg"}, {}},
    {HorstLehmann,          "Horst",         "",        "Lehmann",   "",            "",          M,   {},                            {}},
    {WalterRoth,            "Walter",        "",        "Roth",      "",            "",          M,   {},                            {}},
    {KarinLehmann,          "Karin",         "",        "Lehmann",   "",            "",          F,   {{8, 5, 1947}, "Lübeck"},      {}},
    {UweSchroeder,          "Uwe",           "",        "Schröder",  "",            "",          M,   {{27, 1, 1944}, ""},           {}},
    {NilsSchroeder,         "Nils",          "",        "Schröder",  "",            "",          M,   {{5, 8, 1971}, "Kiel"},        {}},
    {ThomasLehmann,         "Thomas",        "",        "Lehmann",   "",            "",          M,   {{19, 11, 1949}, "Lübeck"},    {}},
    {AnjaLehmann,           "Anja",          "",        "Lehmann",   "",            "",          F,   {{13, 4, 1952}, "Eutin"},      {}},
    {JuliaLehmann,          "Julia",         "",        "Lehmann",   "",            "",          F,   {{1, 12, 1978}, "Eutin"},      {}},
    {SabineRoth,            "Sabine",        "",        "Roth",      "",            "Dr.",       F,   {{2, 3, 1957}, "Bad Segeberg"}, {}},
});
// clang-format on

constexpr bool inTheOrderOfWho() {
    // Runs only at compile time, through the static_assert below: row i must hold the enumerator
    // whose value is i. Counting from LudwigBruecknerElder as 0, AnnaOhlsen is 22, so the
    // twenty-third row must be hers. A row swapped, dropped or inserted in the middle shifts some
    // index and fails the check.
    for (std::size_t i = 0; i < kPersons.size(); ++i)
        if (int(kPersons[i].who) != int(i))
            return false;
    // The loop only walks the rows that exist, so it cannot see rows missing from the end.
    // Comparing the size with kPersonCount, which is SabineRoth plus one, that is 64, catches a
    // table that stops short.
    return kPersons.size() == std::size_t(kPersonCount);
}
// person() indexes the table by the enumerator's value and persons() promises the order of Who, so
// both depend on this check. A broken order stops the build instead of handing back the wrong
// person.
static_assert(inTheOrderOfWho(), "one row per person, in the order of Who");

} // namespace

// Hands out the whole static table without copying; element i describes Who(i).
std::span<const Person> persons() {
    // The span views the static array, so it stays valid for the whole program.
    return kPersons;
}

// Finds the person in constant time by using the enumerator's value as the row index, which the
// order check above makes correct. No bounds check is made, so who must be one of Who's declared
// enumerators.
const Person& person(Who who) {
    // std::size_t(who) takes the enumerator's underlying value; with the unsigned char base that
    // is 0 to 63 for the declared people.
    return kPersons[std::size_t(who)];
}

// Joins the given names, the family name borne last and the title with single spaces, leaving out
// whatever is empty; the call name and the birth name are never used. For Peter Brückner, "Peter
// Karl", then " Brückner", then " Dipl.-Ing." gives "Peter Karl Brückner Dipl.-Ing.". For
// Elisabeth it is "Elisabeth Stolze". For a Gallery row every part is empty and the result is the
// empty string.
std::string fullName(const Person& person) {
    // The given names open the name and may be empty; the loop below takes an empty result to mean
    // nothing has been written yet.
    std::string name(person.given);
    // A part gets a leading space only when something is already written. A surname alone
    // therefore gives "Brückner" and not " Brückner", and the same goes for a title after an empty
    // given and family name, though every row with a title in the table also has both names.
    for (const std::string_view part : {person.surname, person.title})
        if (!part.empty())
            name.append(name.empty() ? "" : " ").append(part);
    // The string is built fresh on each call and belongs to the caller.
    return name;
}

} // namespace fg::family
