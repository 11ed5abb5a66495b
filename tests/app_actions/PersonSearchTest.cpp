// SPDX-License-Identifier: GPL-3.0-or-later
// Finding people by name over the whole family: what a typed text lists, in the order the
// field lists it. The labels are written out as the user reads them.

#include "app/find/PersonSearch.h"

#include "family/Persons.h"

#include <gtest/gtest.h>

namespace fg::test {
namespace {

struct Query {
    const char* typed;
    std::vector<const char*> found; // labels, in the order listed
};

void PrintTo(const Query& query, std::ostream* out) {
    *out << '"' << query.typed << '"';
}

QStringList labels(const std::vector<const char*>& utf8) {
    QStringList list;
    for (const char* label : utf8)
        list << QString::fromUtf8(label);
    return list;
}

QStringList found(const QString& typed) {
    std::vector<family::Who> everybody;
    for (const family::Person& person : family::persons())
        everybody.push_back(person.who);
    const app::PersonSearch search(everybody);
    QStringList list;
    for (const app::PersonSearch::Entry* entry : search.matches(typed))
        list << entry->label;
    return list;
}

const std::vector<const char*> kBrueckners = {"Ludwig Brückner",
                                              "Auguste Brückner",
                                              "Otto Brückner (* 1893)",
                                              "Karl Brückner Dr. (* 1921)",
                                              "Ludwig Brückner (* 1924)",
                                              "Klaus Brückner",
                                              "Heike Brückner",
                                              "Jan Brückner",
                                              "Peter Karl Brückner Dipl.-Ing. (* 1947)",
                                              "Tobias Brückner (* 1975)"};

class Spellings : public ::testing::TestWithParam<Query> {};

// One name, spelt as people type it: case, umlauts, their spellings with "e", "ß" as "ss".
INSTANTIATE_TEST_SUITE_P(
    PersonSearch, Spellings,
    ::testing::Values(Query{"Brückner", kBrueckners}, Query{"bruckner", kBrueckners},
                      Query{"Brueckner", kBrueckners}, Query{"BRÜCKNER", kBrueckners},
                      Query{"brü", kBrueckners}, Query{"Weiß", {"Irmgard Weiß"}},
                      Query{"weiss", {"Irmgard Weiß"}}, Query{"jaeger", {"Doris Jäger"}},
                      Query{"Jager", {"Doris Jäger"}}, Query{"jürgen", {"Jürgen Wendland"}},
                      Query{"Juergen", {"Jürgen Wendland"}},
                      Query{"schroder", {"Uwe Schröder (* 1944)", "Nils Schröder (* 1971)"}}));

TEST_P(Spellings, FindTheSamePeople) {
    EXPECT_EQ(found(QString::fromUtf8(GetParam().typed)), labels(GetParam().found));
}

class Names : public ::testing::TestWithParam<Query> {};

// Which of a person's names find them, and in which order those found come: whose first
// given name begins with the first word, first.
INSTANTIATE_TEST_SUITE_P(
    PersonSearch, Names,
    ::testing::Values(
        // the birth name, beside the name borne last
        Query{"vogt",
              {"Johann Vogt (* 1836)", "Christiane Vogt (* 1841)", "Gustav Vogt (* 1867)",
               "Luise Vogt", "Elisabeth Stolze geb. Vogt (* 1897)"}},
        Query{"elisabeth vogt", {"Elisabeth Stolze geb. Vogt (* 1897)"}},
        Query{"Stolze, geb. Vogt", {"Elisabeth Stolze geb. Vogt (* 1897)"}},
        Query{"Elisabeth Stolze geb. Vogt (* 1897)", {"Elisabeth Stolze geb. Vogt (* 1897)"}},
        // the call name and a second given name
        Query{"hinrich", {"Hinrich Johann Ohlsen (* 1890)"}},
        Query{"johann",
              {"Johann Vogt (* 1836)", "Johanna Lindner", "Hinrich Johann Ohlsen (* 1890)"}},
        Query{"karl", {"Karl Brückner Dr. (* 1921)", "Peter Karl Brückner Dipl.-Ing. (* 1947)"}},
        Query{"anna", {"Anna Katharina Ohlsen (* 1923)", "Anna Sauer"}},
        // a title, a year, a year of death where no birth is on record
        Query{"dr", {"Karl Brückner Dr. (* 1921)", "Sabine Roth Dr. (* 1957)"}},
        Query{"lehmann 1947", {"Karin Lehmann (* 1947)"}},
        Query{"martha", {"Martha Hollmann († 1967)"}},
        // a birth name not on record is no name
        Query{"margarete ?", {"Margarete Wendland (* 1901)"}},
        // two of one name, told apart by their parents
        Query{"wilhelm", {"Wilhelm Hollmann", "Wilhelm Hollmann (Sohn von Wilhelm und Sophie)"}}));

TEST_P(Names, FindTheirPeopleInOrder) {
    EXPECT_EQ(found(QString::fromUtf8(GetParam().typed)), labels(GetParam().found));
}

class Nobody : public ::testing::TestWithParam<Query> {};

// What finds nobody: no word, words without a letter, a word that begins no name, a word
// inside a name but not at its start, one word of two that fits nobody.
INSTANTIATE_TEST_SUITE_P(PersonSearch, Nobody,
                         ::testing::Values(Query{"", {}}, Query{"   ", {}}, Query{"?", {}},
                                           Query{"xyz", {}}, Query{"ckner", {}},
                                           Query{"karl vogt", {}}, Query{"geb.", {}}));

TEST_P(Nobody, IsFound) {
    EXPECT_EQ(found(QString::fromUtf8(GetParam().typed)), QStringList());
}

} // namespace
} // namespace fg::test
