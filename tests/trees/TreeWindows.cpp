// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreeWindows.h"

#include <QString>
#include <cstring>
#include <stdexcept>

namespace fg::test {
namespace {

// clang-format off
constexpr TreeWindow kWindows[] = {
//   window   root         no middle  ClientLeft  Top  Width Height tool   BackColor    background
//                                    list: Left  Top  Width Height rows   BackColor    ForeColor    portraits lines
    {"Form2", "Picture1",  false,     3450, 2130, 7305, 7335,      false, 0x0000FF00u, {500, 500},
                                      4200, 3960, 2655, 1620, 8,          0x00000080u, 0x0000FFFFu, 12, 25},
    {"Form3", "Picture17", false,     3255, 2325, 6165, 6975,      false, 0x8000000Du, {500, 500},
                                      3000, 3480, 2895, 1425, 7,          0x8000000Du, 0x80000008u, 10, 20},
    {"Form4", "Picture8",  true,      3450, 2325, 6090, 5970,      false, 0x80000005u, {420, 400},
                                       120, 3840, 2415, 1230, 6,          0x8000000Bu, 0x80000008u,  9, 14},
    {"Form5", "Picture2",  false,     4455, 2085, 5490, 5235,      true,  0x80000005u, {370, 350},
                                         0,  960, 2775, 1425, 7,          0x8000000Cu, 0x80000008u, 10, 17},
    {"Form6", "Picture5",  false,     2655, 2325, 7620, 8955,      false, 0x007DAE8Eu, {539, 655},
                                       240, 4920, 2775, 1230, 6,          0x00FFFFFFu, 0x80000008u, 17, 35},
};

// Each row gives a window, a top in twips and the portraits standing at that top;
// GenerationsStandInRows checks each portrait's top and requires the rows of a window to name
// exactly its portraits. Names are split on single spaces, so exactly one space must separate
// them.
constexpr GenerationRow kRows[] = {
    {"Form2",  120, "Picture4 Picture5"},
    {"Form2", 1440, "Picture22 Picture23 Picture24 Picture25"},
    {"Form2", 2760, "Picture11 Picture12 Picture6"},
    {"Form2", 3960, "Picture1"},
    {"Form2", 5160, "Picture3"},
    {"Form2", 6240, "Picture2"},

    {"Form3",  360, "Picture22 Picture23 Picture24 Picture25"},
    {"Form3", 1800, "Picture11 Picture12 Picture6"},
    {"Form3", 3240, "Picture17"},
    {"Form3", 4560, "Picture34"},
    {"Form3", 5880, "Picture36"},

    {"Form4",    0, "Picture26 Picture27 Picture28 Picture29"},
    {"Form4", 1200, "Picture9 Picture10"},
    {"Form4", 2520, "Picture8"},
    {"Form4", 3600, "Picture3"},
    {"Form4", 4680, "Picture2"},

    {"Form5",    0, "Picture1 Picture4"},
    {"Form5", 1320, "Picture2"},
    {"Form5", 2640, "Picture8 Picture6 Picture3 Picture7 Picture9"},
    {"Form5", 3960, "Picture5 Picture10"},

    {"Form6",  480, "Picture1 Picture2 Picture3 Picture4 Picture6 Picture7"},
    {"Form6", 1920, "Picture18 Picture19 Picture20 Picture21"},
    {"Form6", 3360, "Picture16 Picture15"},
    {"Form6", 4920, "Picture5"},
    {"Form6", 6360, "Picture13 Picture14"},
    {"Form6", 7440, "Picture8 Picture9"},
};

// The lines the info list shows on hovering each portrait, keyed by window and portrait, since the
// same portrait name stands for different people in different windows. An empty string is a line
// of its own, so hoverCount gives 3 for Form3's Picture22. The text is stored as UTF-8 and
// converted by HoverLines::texts.
const HoverLines kHoverLines[] = {
    {"Form2", "Picture1", {"Karl Brückner Dr.", "geb: 3.4.1921 in Hannover", "verh.    Renate Hollmann", "            Helga Dorothea Wendland", "1 Kind: Peter Karl Brückner"}},
    {"Form2", "Picture2", {"Tobias Brückner", "* 17.6.1975 in Hamburg"}},
    {"Form2", "Picture3", {"Peter Karl Brückner", "* 14.3.1947 in Kiel", "verh.    Monika Schulte", "            Christa Beermann", "            Doris Jäger", "1 Kind: Tobias Brückner"}},
    {"Form2", "Picture4", {"Johann Vogt", "* 1.5.1836 in Uelzen", "+ 17.3.1901 in Celle"}},
    {"Form2", "Picture5", {"Christiane Vogt", "* 24.8.1841 in Uelzen", "+ 2.1.1912 in Celle"}},
    {"Form2", "Picture6", {"Hermann Stolze", "* ", "+ 3.2.1968 in Gießen"}},
    {"Form2", "Picture11", {"Otto Brückner", "* 15.1.1893 in Celle", "+ 2.3.1944 in Hannover", "2 Kinder: Karl und Ludwig Brückner"}},
    {"Form2", "Picture12", {"Elisabeth Vogt", "verh. Otto Brückner", "         Hermann Stolze", "* 6.6.1897 in Celle", "+ 22.10.1979 in Hannover", "2 Kinder: Karl und Ludwig Brückner"}},
    {"Form2", "Picture25", {"Gustav Vogt", "* 12.2.1867 in Celle", "+ 9.12.1938 in Celle"}},
    {"Form3", "Picture6", {"Hermann Stolze", "* ", "+ 3.2.1968 in Gießen"}},
    {"Form3", "Picture11", {"Otto Brückner", "* 15.1.1893 in Celle", "+ 2.3.1944 in Hannover", "2 Kinder: Karl und Ludwig Brückner"}},
    {"Form3", "Picture12", {"Elisabeth Vogt", "ver. Otto Brückner", "       Hermann Stolze", "* 6.6.1897 in Celle", "+ 22.10.1979 in Hannover", "2 Kinder: Karl und Ludwig Brückner"}},
    {"Form3", "Picture17", {"Ludwig Brückner", "* 28.9.1924 in Hannover", "verh: Irmgard Weiß", "1 Kind: Klaus Brückner"}},
    {"Form3", "Picture22", {"Ludwig Brückner", "", ""}},
    {"Form3", "Picture23", {"Auguste Brückner", "", ""}},
    {"Form3", "Picture24", {"Luise Vogt", "", ""}},
    {"Form3", "Picture25", {"Gustav Vogt", "* 12.2.1867 in Celle", "+ 9.12.1938 in Celle"}},
    {"Form3", "Picture34", {"Klaus Brückner", "", ""}},
    {"Form3", "Picture36", {"Jan Brückner", "", ""}},
    {"Form4", "Picture2", {"Tobias Brückner", "* 17.6.1975 in Hamburg"}},
    {"Form4", "Picture3", {"Peter Karl Brückner", "* 14.3.1947 in Kiel", "verh.    Monika Schulte", "            Christa Beermann", "1 Kind: Tobias Brückner"}},
    {"Form4", "Picture8", {"Anna Katharina Ohlsen", "* 2.4.1923 in Husum", "+ 19.11.1951 in Kiel", "1 Kind: Peter Karl Brückner"}},
    {"Form4", "Picture9", {"Hinrich Ohlsen", "* 11.1.1890", "+ 5.5.1960 in Husum", "1 Kind: Anna Katharina Ohlsen"}},
    {"Form4", "Picture10", {"Grete Ohlsen", "* 23.8.1895", "+ 30.12.1971 in Husum", "1 Kind: Anna Katharina Ohlsen"}},
    {"Form5", "Picture1", {"Bernhard Wendland", "* ", "+ in Königsberg", "2 Kinder: Helga Dorothea und Jürgen", "               Wendland"}},
    {"Form5", "Picture2", {"Helga Dorothea Wendland", "* 21.7.1926 in Königsberg", "verh.    Horst Lehmann", "            Walter Roth", "            Karl Brückner Dr.", "3 Kinder: Karin und Thomas Lehmann", "               Sabine Roth"}},
    {"Form5", "Picture3", {"Sabine Roth", "* 2.3.1957 in Bad Segeberg"}},
    {"Form5", "Picture4", {"Margarete ?", "* 4.10.1901 in ?", "+ 3.1981 in Lübeck", "2 Kinder: Helga Dorothea und Jürgen", "               Wendland"}},
    {"Form5", "Picture5", {"Nils Schröder", "* 5.8.1971 in Kiel"}},
    {"Form5", "Picture6", {"Karin Lehmann", "* 8.5.1947 in Lübeck"}},
    {"Form5", "Picture7", {"Thomas Lehmann", "* 19.11.1949 in Lübeck"}},
    {"Form5", "Picture8", {"Uwe Schröder", "* 27.1.1944"}},
    {"Form5", "Picture9", {"Anja Lehmann", "* 13.4.1952 in Eutin"}},
    {"Form5", "Picture10", {"Julia Lehmann", "* 1.12.1978 in Eutin"}},
    {"Form6", "Picture1", {"Wilhelm Hollmann", "", ""}},
    {"Form6", "Picture2", {"Sophie Hollmann", "", ""}},
    {"Form6", "Picture3", {"Heinrich Sauer", "", ""}},
    {"Form6", "Picture4", {"Anna Sauer", "", ""}},
    {"Form6", "Picture5", {"Renate Luise Hollmann", "* 9.5.1929 in Bremen", "+ 14.8.1994 in Oldenburg", "verh: Karl Brückner Dr., gesch.", "2 Kinder: Ute u. Jens Hollmann"}},
    {"Form6", "Picture6", {"Gottfried Lindner", "", ""}},
    {"Form6", "Picture7", {"Johanna Lindner", "", ""}},
    {"Form6", "Picture8", {"Lars Hollmann", "geb: 30.9.1976", ""}},
    {"Form6", "Picture9", {"Nina Hollmann", "geb: 14.2.1980", ""}},
    {"Form6", "Picture13", {"Ute Hollmann", "geb: 12.6.1950", ""}},
    {"Form6", "Picture14", {"Jens Hollmann", "geb: 3.2.1952", ""}},
    {"Form6", "Picture15", {"Martha Hollmann", "", "+ 8.11.1967 in Bremen"}},
    {"Form6", "Picture16", {"Ernst Hollmann", "", ""}},
    {"Form6", "Picture18", {"Wilhelm Hollmann", "", ""}},
    {"Form6", "Picture19", {"Marie Hollmann", "", ""}},
    {"Form6", "Picture20", {"Emma Lindner", "", ""}},
    {"Form6", "Picture21", {"August Lindner", "", ""}},
};
// clang-format on

bool same(const char* a, const char* b) {
    // Compares C strings by content; comparing the pointers would depend on whether equal literals
    // are merged.
    return std::strcmp(a, b) == 0;
}

} // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const TreeWindow> treeWindows() {
    return kWindows;
}

// Linear search by window name, returning the first match.
const TreeWindow& treeWindow(const char* name) {
    for (const TreeWindow& w : kWindows)
        if (same(w.name, name))
            return w;
    // An unknown name throws with the name as its message, so no reference to a missing entry is
    // ever returned.
    throw std::invalid_argument(name);
}

std::span<const GenerationRow> generationRows() {
    return kRows;
}

// Converts each stored line from UTF-8 in order, keeping empty strings as empty lines.
QStringList HoverLines::texts() const {
    QStringList texts;
    for (const char* line : lines)
        texts << QString::fromUtf8(line);
    return texts;
}

std::span<const HoverLines> hoverLines() {
    return kHoverLines;
}

// Matches both window and portrait; the portrait is a QString and is compared with a Latin-1 view
// of the stored name.
QStringList hoverTexts(const char* window, const QString& portrait) {
    for (const HoverLines& hover : kHoverLines)
        if (same(hover.window, window) && portrait == QLatin1String(hover.portrait))
            return hover.texts();
    // An unknown pair yields an empty list, so hoverCount gives 0 instead of failing.
    return {};
}

// Counts lines the same way the list does, blank lines included, which is what the opening test
// compares with the shown list.
int hoverCount(const char* window, const QString& portrait) {
    return int(hoverTexts(window, portrait).size());
}

// Returns fixed portrait names for Form2 and Form4 and an empty list for every other window,
// unknown names included.
QStringList portraitsWithoutHandler(const char* window) {
    if (same(window, "Form2"))
        return {"Picture22", "Picture23", "Picture24"};
    if (same(window, "Form4"))
        return {"Picture26", "Picture27", "Picture28", "Picture29"};
    return {};
}

// Lines exempt from the joint checks in TreeSceneTest; each still has to exist in its window. Any
// window not named here has none.
QStringList linesOfNoBranch(const char* window) {
    if (same(window, "Form2"))
        return {"Line8"}; // nested in Picture4, below its client area
    // Line8 appears for both Form2 and Form6 but names a different control in each, since records
    // are looked up per window.
    if (same(window, "Form6"))
        return {"Line8", "Line48", "Line15"};
    return {};
}

} // namespace fg::test
