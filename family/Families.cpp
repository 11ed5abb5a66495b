// SPDX-License-Identifier: GPL-3.0-or-later AND CC-BY-SA-4.0
// The family's families. A bond is what the marriage lines say; partners the texts do not
// name as married are those that the family-tree windows and the gallery's family views draw
// on one couple bar. Children are those that the children lines name, or that the trees and
// the family views draw below a couple, or below one partner where the other is on no record.
#include "family/Families.h"

#include <algorithm>
#include <array>

namespace fg::family {
namespace {

using enum Who;
using enum Bond;

// clang-format off
constexpr std::array kFamilies = std::to_array<Family>({
//   partner                other partner         bond        children
    {LudwigBruecknerElder,  AugusteBrueckner,     Partners,   {OttoBrueckner}},
    {JohannVogt,            ChristianeVogt,       Partners,   {GustavVogt}},
    {GustavVogt,            LuiseVogt,            Partners,   {ElisabethVogt}},
    {OttoBrueckner,         ElisabethVogt,        Married,    {KarlBrueckner, LudwigBrueckner}},
    {HermannStolze,         ElisabethVogt,        Married,    {}},
    {HorstLehmann,          HelgaWendland,        Married,    {KarinLehmann, ThomasLehmann}},
    {WalterRoth,            HelgaWendland,        Married,    {SabineRoth}},
    {KarlBrueckner,         RenateHollmann,       Divorced,   {}},
    {KarlBrueckner,         HelgaWendland,        Married,    {}},
    {KarlBrueckner,         AnnaOhlsen,           Partners,   {PeterBrueckner}},
    {LudwigBrueckner,       IrmgardWeiss,         Married,    {KlausBrueckner}},
    {KlausBrueckner,        HeikeBrueckner,       Partners,   {JanBrueckner}},
    {PeterBrueckner,        MonikaSchulte,        Married,    {TobiasBrueckner}},
    {PeterBrueckner,        ChristaBeermann,      Married,    {}},
    {PeterBrueckner,        DorisJaeger,          Married,    {}},
    {Gallery26,             Gallery27,            Partners,   {HinrichOhlsen}},
    {Gallery28,             Gallery29,            Partners,   {GreteOhlsen}},
    {HinrichOhlsen,         GreteOhlsen,          Partners,   {AnnaOhlsen}},
    {WilhelmHollmannElder,  SophieHollmann,       Partners,   {WilhelmHollmann}},
    {HeinrichSauer,         AnnaSauer,            Partners,   {MarieHollmann}},
    {GottfriedLindner,      JohannaLindner,       Partners,   {AugustLindner}},
    {WilhelmHollmann,       MarieHollmann,        Partners,   {ErnstHollmann}},
    {AugustLindner,         EmmaLindner,          Partners,   {MarthaHollmann}},
    {ErnstHollmann,         MarthaHollmann,       Partners,   {RenateHollmann}},
    {Gallery30,             RenateHollmann,       Partners,   {UteHollmann, JensHollmann}},
    {Gallery30,             Gallery37,            Partners,   {}},
    {Gallery30,             Gallery38,            Partners,   {}},
    {Gallery37,             std::nullopt,         Partners,   {Gallery39, Gallery40}},
    {UteHollmann,           RolfGerdes,           Partners,   {}},
    {JensHollmann,          BirgitHollmann,       Partners,   {LarsHollmann, NinaHollmann}},
    {BernhardWendland,      MargareteWendland,    Partners,   {HelgaWendland, JuergenWendland}},
    {KarinLehmann,          UweSchroeder,         Partners,   {NilsSchroeder}},
    {ThomasLehmann,         AnjaLehmann,          Partners,   {JuliaLehmann}},
});
// clang-format on

} // namespace

std::span<const Family> families() {
    return kFamilies;
}

std::vector<const Family*> familiesOf(Who partner) {
    std::vector<const Family*> found;
    for (const Family& family : kFamilies)
        if (family.hasPartner(partner))
            found.push_back(&family);
    return found;
}

const Family* parentsOf(Who child) {
    for (const Family& family : kFamilies)
        if (std::ranges::find(family.children.all(), child) != family.children.all().end())
            return &family;
    return nullptr;
}

} // namespace fg::family
