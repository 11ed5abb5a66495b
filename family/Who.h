// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every person of the family, one name each: the rows of the person table (Persons.cpp) in
// this order. The people whose names are on no record are named after the portrait that
// shows them.

namespace fg::family {

enum class Who : unsigned char {
    // The Brückners and the Vogts
    LudwigBruecknerElder,
    AugusteBrueckner,
    JohannVogt,
    ChristianeVogt,
    GustavVogt,
    LuiseVogt,
    OttoBrueckner,
    ElisabethVogt,
    HermannStolze,
    KarlBrueckner,
    LudwigBrueckner,
    IrmgardWeiss,
    KlausBrueckner,
    HeikeBrueckner,
    JanBrueckner,
    PeterBrueckner,
    MonikaSchulte,
    ChristaBeermann,
    DorisJaeger,
    TobiasBrueckner,
    // The Ohlsens
    HinrichOhlsen,
    GreteOhlsen,
    AnnaOhlsen,
    Gallery26, // Hinrich's parents and Grete's parents, gallery Picture26 to Picture29
    Gallery27,
    Gallery28,
    Gallery29,
    // The Hollmanns, the Sauers and the Lindners
    WilhelmHollmannElder,
    SophieHollmann,
    HeinrichSauer,
    AnnaSauer,
    GottfriedLindner,
    JohannaLindner,
    WilhelmHollmann,
    MarieHollmann,
    EmmaLindner,
    AugustLindner,
    ErnstHollmann,
    MarthaHollmann,
    RenateHollmann,
    Gallery30, // Renate's partner, the other parent of Ute and Jens
    Gallery37, // the partners of Gallery30, and the children of Gallery37
    Gallery38,
    Gallery39,
    Gallery40,
    UteHollmann,
    RolfGerdes,
    JensHollmann,
    BirgitHollmann,
    LarsHollmann,
    NinaHollmann,
    // The Wendlands, the Lehmanns, the Roths and the Schröders
    BernhardWendland,
    MargareteWendland,
    JuergenWendland,
    HelgaWendland,
    HorstLehmann,
    WalterRoth,
    KarinLehmann,
    UweSchroeder,
    NilsSchroeder,
    ThomasLehmann,
    AnjaLehmann,
    JuliaLehmann,
    SabineRoth,
};

inline constexpr int kPersonCount = int(Who::SabineRoth) + 1;

} // namespace fg::family
