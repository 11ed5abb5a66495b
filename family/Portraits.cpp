// SPDX-License-Identifier: GPL-3.0-or-later
// Who every portrait shows. A portrait whose window writes a name shows the person of that
// name; the others show the person whose place they take in the family views and trees, or
// who shows in the same picture in another window. The gallery's Picture47, a strip of one
// pixel inside Christa Beermann's portrait without a picture of its own, counts as hers.
#include "family/Portraits.h"

#include <array>

namespace fg::family {
namespace {

using enum Who;

// clang-format off
constexpr std::array kPortraits = std::to_array<PortraitPerson>({
    {"Form1", "Picture1",  KarlBrueckner},       {"Form1", "Picture2",  TobiasBrueckner},
    {"Form1", "Picture3",  PeterBrueckner},      {"Form1", "Picture4",  MonikaSchulte},
    {"Form1", "Picture5",  RenateHollmann},      {"Form1", "Picture6",  HelgaWendland},
    {"Form1", "Picture7",  SabineRoth},          {"Form1", "Picture8",  AnnaOhlsen},
    {"Form1", "Picture9",  HinrichOhlsen},       {"Form1", "Picture10", GreteOhlsen},
    {"Form1", "Picture11", OttoBrueckner},       {"Form1", "Picture12", ElisabethVogt},
    {"Form1", "Picture13", UteHollmann},         {"Form1", "Picture14", JensHollmann},
    {"Form1", "Picture15", MarthaHollmann},      {"Form1", "Picture16", ErnstHollmann},
    {"Form1", "Picture17", LudwigBrueckner},     {"Form1", "Picture18", WilhelmHollmann},
    {"Form1", "Picture19", MarieHollmann},       {"Form1", "Picture20", EmmaLindner},
    {"Form1", "Picture21", AugustLindner},       {"Form1", "Picture22", LudwigBruecknerElder},
    {"Form1", "Picture23", AugusteBrueckner},    {"Form1", "Picture24", LuiseVogt},
    {"Form1", "Picture25", GustavVogt},          {"Form1", "Picture26", Gallery26},
    {"Form1", "Picture27", Gallery27},           {"Form1", "Picture28", Gallery28},
    {"Form1", "Picture29", Gallery29},           {"Form1", "Picture30", Gallery30},
    {"Form1", "Picture31", WalterRoth},          {"Form1", "Picture32", ChristaBeermann},
    {"Form1", "Picture33", IrmgardWeiss},        {"Form1", "Picture34", KlausBrueckner},
    {"Form1", "Picture35", HeikeBrueckner},      {"Form1", "Picture36", JanBrueckner},
    {"Form1", "Picture37", Gallery37},           {"Form1", "Picture38", Gallery38},
    {"Form1", "Picture39", Gallery39},           {"Form1", "Picture40", Gallery40},
    {"Form1", "Picture41", HorstLehmann},        {"Form1", "Picture42", KarinLehmann},
    {"Form1", "Picture43", ThomasLehmann},       {"Form1", "Picture44", BernhardWendland},
    {"Form1", "Picture45", MargareteWendland},   {"Form1", "Picture46", HermannStolze},
    {"Form1", "Picture47", ChristaBeermann},     {"Form1", "Picture48", UweSchroeder},
    {"Form1", "Picture49", NilsSchroeder},       {"Form1", "Picture50", AnjaLehmann},
    {"Form1", "Picture51", JuliaLehmann},        {"Form1", "Picture52", DorisJaeger},
    {"Form1", "Picture53", BirgitHollmann},      {"Form1", "Picture54", LarsHollmann},
    {"Form1", "Picture55", RolfGerdes},          {"Form1", "Picture56", NinaHollmann},
    {"Form1", "Picture57", JuergenWendland},

    {"Form2", "Picture1",  KarlBrueckner},       {"Form2", "Picture2",  TobiasBrueckner},
    {"Form2", "Picture3",  PeterBrueckner},      {"Form2", "Picture4",  JohannVogt},
    {"Form2", "Picture5",  ChristianeVogt},      {"Form2", "Picture6",  HermannStolze},
    {"Form2", "Picture11", OttoBrueckner},       {"Form2", "Picture12", ElisabethVogt},
    {"Form2", "Picture22", LudwigBruecknerElder}, {"Form2", "Picture23", AugusteBrueckner},
    {"Form2", "Picture24", LuiseVogt},           {"Form2", "Picture25", GustavVogt},

    {"Form3", "Picture6",  HermannStolze},       {"Form3", "Picture11", OttoBrueckner},
    {"Form3", "Picture12", ElisabethVogt},       {"Form3", "Picture17", LudwigBrueckner},
    {"Form3", "Picture22", LudwigBruecknerElder}, {"Form3", "Picture23", AugusteBrueckner},
    {"Form3", "Picture24", LuiseVogt},           {"Form3", "Picture25", GustavVogt},
    {"Form3", "Picture34", KlausBrueckner},      {"Form3", "Picture36", JanBrueckner},

    {"Form4", "Picture2",  TobiasBrueckner},     {"Form4", "Picture3",  PeterBrueckner},
    {"Form4", "Picture8",  AnnaOhlsen},          {"Form4", "Picture9",  HinrichOhlsen},
    {"Form4", "Picture10", GreteOhlsen},         {"Form4", "Picture26", Gallery26},
    {"Form4", "Picture27", Gallery27},           {"Form4", "Picture28", Gallery28},
    {"Form4", "Picture29", Gallery29},

    {"Form5", "Picture1",  BernhardWendland},    {"Form5", "Picture2",  HelgaWendland},
    {"Form5", "Picture3",  SabineRoth},          {"Form5", "Picture4",  MargareteWendland},
    {"Form5", "Picture5",  NilsSchroeder},       {"Form5", "Picture6",  KarinLehmann},
    {"Form5", "Picture7",  ThomasLehmann},       {"Form5", "Picture8",  UweSchroeder},
    {"Form5", "Picture9",  AnjaLehmann},         {"Form5", "Picture10", JuliaLehmann},

    {"Form6", "Picture1",  WilhelmHollmannElder}, {"Form6", "Picture2",  SophieHollmann},
    {"Form6", "Picture3",  HeinrichSauer},       {"Form6", "Picture4",  AnnaSauer},
    {"Form6", "Picture5",  RenateHollmann},      {"Form6", "Picture6",  GottfriedLindner},
    {"Form6", "Picture7",  JohannaLindner},      {"Form6", "Picture8",  LarsHollmann},
    {"Form6", "Picture9",  NinaHollmann},        {"Form6", "Picture13", UteHollmann},
    {"Form6", "Picture14", JensHollmann},        {"Form6", "Picture15", MarthaHollmann},
    {"Form6", "Picture16", ErnstHollmann},       {"Form6", "Picture18", WilhelmHollmann},
    {"Form6", "Picture19", MarieHollmann},       {"Form6", "Picture20", EmmaLindner},
    {"Form6", "Picture21", AugustLindner},
});
// clang-format on

} // namespace

// Returns every row of the table without copying, 115 in all: the gallery Form1 with Picture1 to
// Picture57 first, then Form2 to Form6 in turn. Picture names belong to their window: Picture1 is
// Karl Brückner in Form1 but Bernhard Wendland in Form5, and Form2's Picture4 is Johann Vogt where
// the gallery's is Monika Schulte. A person may have several rows, within one window or across
// windows; Christa Beermann has both Picture32 and Picture47 in the gallery.
std::span<const PortraitPerson> portraits() {
    // The span views the static array directly, so it stays valid for the whole program.
    return kPortraits;
}

// Scans the rows from the start and returns the person of the first row whose window and portrait
// both equal the arguments exactly, byte for byte, so "form1" or "Picture01" match nothing. Both
// names are needed because picture names repeat across windows. A pair the table does not list,
// such as Form2 with Picture7 or the gallery's Picture58, gives std::nullopt. A match may be a
// person without a name on record, as Form4's Picture26 gives Gallery26.
std::optional<Who> personShownBy(std::string_view window, std::string_view portrait) {
    // A linear scan over the 115 rows; with no index by window, one call may compare every row.
    for (const PortraitPerson& p : kPortraits)
        if (p.window == window && p.portrait == portrait)
            return p.who;
    // No row matched, so the optional is left empty and callers test it before reading a person
    // from it.
    return std::nullopt;
}

} // namespace fg::family
