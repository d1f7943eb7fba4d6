#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/Serialisation.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Stream.h"

using namespace tvl;

namespace {
TypeDomaineHebdomadaire Dom(std::initializer_list<int32_t> semaines) {
    TypeDomaineHebdomadaire d{};
    for (int32_t w : semaines) d.Ajouter(w);
    return d;
}
TypeDomaineHebdomadaire Plage(int32_t a, int32_t b) {
    TypeDomaineHebdomadaire d{};
    for (int32_t w = a; w <= b; ++w) d.Ajouter(w);
    return d;
}
const TDateTime kRentree = EncoderDate(2005, 9, 5);
} // namespace

TEST(Domaine, RangementEtBornes) {
    TypeDomaineHebdomadaire d = Dom({1, 8, 55});
    EXPECT_EQ(d.Octets[0], 0x02);
    EXPECT_EQ(d.Octets[1], 0x01);
    EXPECT_EQ(d.Octets[6], 0x80);
    // Hors du type : jamais ajouté, jamais présent, rien d'autre ne bouge.
    d.Ajouter(56);
    d.Ajouter(-1);
    d.Ajouter(1000);
    EXPECT_EQ(d, Dom({1, 8, 55}));
    EXPECT_FALSE(d.Contient(56));
    EXPECT_FALSE(d.Contient(-8));
    TypeDomaineJours j{};
    j.Ajouter(31);
    j.Ajouter(32);
    EXPECT_EQ(j.Bits, 0x80000000u);
    EXPECT_FALSE(j.Contient(40));
}

TEST(Domaine, PremiereDerniereNombreRang) {
    const TypeDomaineHebdomadaire vide{};
    EXPECT_EQ(TMethodesDomaine::PremiereSemaine(vide), 0);
    EXPECT_EQ(TMethodesDomaine::DerniereSemaine(vide), 0);
    EXPECT_EQ(TMethodesDomaine::NombreSemaines(vide), 0);
    EXPECT_EQ(TMethodesDomaine::PremiereSemaine(Dom({52})), 52);
    EXPECT_EQ(TMethodesDomaine::DerniereSemaine(Dom({52})), 52);
    // Les semaines 0 et 53 à 55 ne comptent pas.
    EXPECT_EQ(TMethodesDomaine::NombreSemaines(Dom({0, 3, 53})), 1);
    EXPECT_EQ(TMethodesDomaine::RangSemaine(5, Dom({2, 5})), 2);
    EXPECT_EQ(TMethodesDomaine::RangSemaine(4, Dom({2, 5})), 3);
    EXPECT_EQ(TMethodesDomaine::RangSemaine(0, Dom({2, 5})), 0);
    EXPECT_EQ(TMethodesDomaine::RangSemaine(100, Dom({2, 5})), 98);
}

TEST(Domaine, Comparaison) {
    EXPECT_EQ(TMethodesDomaine::Comparer(Dom({3}), Dom({1, 2})), -1);
    EXPECT_EQ(TMethodesDomaine::Comparer(Dom({1}), Dom({1})), 0);
    EXPECT_EQ(TMethodesDomaine::Comparer(Dom({}), Dom({5})), 1);
    EXPECT_EQ(TMethodesDomaine::ComparerJours(TypeDomaineJours{1u << 31}, TypeDomaineJours{0xE}), -1);
    EXPECT_EQ(TMethodesDomaine::ComparerJours(TypeDomaineJours{0}, TypeDomaineJours{2}), 1);
}

TEST(Domaine, Periodicite) {
    TypeDomaineHebdomadaire d = Plage(3, 10);
    EXPECT_EQ(TMethodesDomaine::AppliquerPeriodicite(false, false, 1, 2, d), 4);
    EXPECT_EQ(d, Dom({3, 5, 7, 9}));
    d = Plage(1, 10);
    EXPECT_EQ(TMethodesDomaine::AppliquerPeriodicite(false, false, 2, 3, d), 3);
    EXPECT_EQ(d, Dom({1, 4, 7, 10}));
    d = Dom({2, 9});
    TMethodesDomaine::AppliquerPeriodicite(true, true, 2, 3, d);
    EXPECT_EQ(d, Dom({2, 5, 8, 9}));
    // Un cycle nul ou négatif est refusé sans toucher au domaine.
    for (int32_t cycle : {0, -3}) {
        d = Plage(3, 10);
        EXPECT_EQ(TMethodesDomaine::AppliquerPeriodicite(false, false, 1, cycle, d), 0);
        EXPECT_EQ(d, Plage(3, 10));
    }
    TypeDomaineHebdomadaire vide{};
    EXPECT_EQ(TMethodesDomaine::AppliquerPeriodicite(true, true, 1, 2, vide), 0);
    EXPECT_TRUE(vide.EstVide());
}

TEST(Domaine, EntreDates) {
    const TDateTime a = kRentree + 9, b = kRentree + 30;
    EXPECT_EQ(TMethodesDomaine::DomaineEntreDates(a, b, kRentree), Plage(2, 5));
    EXPECT_EQ(TMethodesDomaine::DomaineEntreDates(b, a, kRentree), Plage(2, 5));
    EXPECT_TRUE(TMethodesDomaine::DomaineEntreDates(kRentree - 1, b, kRentree).EstVide());
    EXPECT_TRUE(TMethodesDomaine::DomaineEntreDates(kRentree, kRentree + 7 * 52, kRentree).EstVide());
}

TEST(Domaine, EnTexte) {
    struct Cas {
        TypeDomaineHebdomadaire d;
        const char* texte;
    } const cas[] = {
        {Dom({1, 2, 3, 5, 7, 8}), "[1..3,5,7..8]"}, {Dom({52}), "[52]"}, {Dom({}), "[]"},
        {Plage(1, 52), "[1..52]"},                  {Dom({0, 53}), "[]"},
    };
    for (const auto& c : cas) EXPECT_EQ(TMethodesDomaine::EnTexte(c.d), c.texte);
    EXPECT_EQ(TMethodesDomaine::EnTexte(TypeDomaineJours{0x8000000E}), "[1..3,31]");
    // Au-delà du tampon, rien n'est lu.
    const uint8_t octet = 0xFF;
    EXPECT_EQ(TMethodesDomaine::EnTexte(&octet, 1, 255), "[1..7]");
}

TEST(Domaine, LibelleDates) {
    struct Cas {
        TypeDomaineHebdomadaire d;
        int32_t a, b;
        const char* style;
        const char* libelle;
    } const cas[] = {
        {Plage(1, 3), 0, 6, "duau dd mmmm yy", "du 05 au 25 septembre 05"},
        {Dom({1}), 0, 0, "duau dd mmmm yy", "le 05 septembre 05"},
        {Dom({1}), 0, 4, "duau dd mmmm yy", "du 05 au 09 septembre 05"},
        {Plage(1, 6), 0, 4, "duau dd mmmm yy", "du 05 septembre au 14 octobre 05"},
        {Plage(1, 20), 0, 4, "au dd mmmm fyy", "05 septembre 05 au 20 janvier 06"},
        {Plage(1, 3), 0, 4, "au dd mmmm fyy", "05 au 23 septembre"},
        {Plage(1, 3), 0, 4, "tiret dd mm yy", "05/09/05 - 23/09/05"},
        {Plage(1, 3), 0, 4, "DuAu jjjj dd mm", "du lundi 05/09 au vendredi 23/09"},
        {Dom({}), 0, 6, "duau dd mmmm yy", "?"},
        {Dom({}), 0, 6, "", "?"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TMethodesDomaine::LibelleDates(c.d, c.a, kRentree, c.b, c.style), c.libelle) << c.style;
}

TEST(Domaine, MoisEtSemaines) {
    EXPECT_EQ(TMethodesDomaine::PremierMois(0), 0);
    EXPECT_EQ(TMethodesDomaine::DernierMois(0), 0);
    EXPECT_EQ(TMethodesDomaine::PremierMois((1 << 3) | (1 << 13)), 3);
    EXPECT_EQ(TMethodesDomaine::DernierMois((1 << 3) | (1 << 13)), 13);
    // Septembre (1..4) et octobre (4..9) : les bornes partagées.
    EXPECT_EQ(TMethodesDomaine::DomaineDesMois((1 << 1) | (1 << 2), kRentree), Plage(1, 9));
    EXPECT_EQ(TMethodesDomaine::MoisComplets(Plage(1, 9), false, kRentree), (1 << 1) | (1 << 2));
    EXPECT_EQ(TMethodesDomaine::MoisComplets(Plage(1, 8), false, kRentree), 1 << 1);
    // Avec les bornes, octobre va de la semaine 5 à la semaine 8.
    EXPECT_EQ(TMethodesDomaine::MoisComplets(Plage(5, 8), true, kRentree), 1 << 2);
    EXPECT_EQ(TMethodesDomaine::MoisComplets(Plage(5, 8), false, kRentree), 0);
    EXPECT_EQ(TMethodesDomaine::MoisComplets(Dom({}), true, kRentree), 0);
    EXPECT_EQ(TMethodesDomaine::MoisComplets(Plage(1, 52), true, kRentree), 0x1FFE & ~(1 << 13));
}

TEST(Domaine, FluxDesDomaines) {
    const TypeDomaineHebdomadaire domaines[] = {Dom({}), Dom({1, 2, 52}), Plage(1, 52), Dom({0, 55})};
    rtl::MemoryStream m;
    TBinaryFormatter f(&m);
    for (const auto& d : domaines) EcrireDomaine(&f, d);
    TypeDomaineJours jours{(1u << 1) | (1u << 31)};
    EcrireDomaineJours(&f, jours);
    const std::vector<uint8_t> octets = m.Bytes();
    // Le deuxième domaine : 3, puis 1, 2 et 52.
    const std::vector<uint8_t> attendu = {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 52, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(octets.begin() + 4, octets.begin() + 20), attendu);

    m.SetPosition(0);
    for (const auto& d : domaines) {
        TypeDomaineHebdomadaire lu = Dom({7});
        LireDomaine(&f, lu);
        EXPECT_EQ(lu, d) << TMethodesDomaine::EnTexte(d);
    }
    TypeDomaineJours lus{};
    LireDomaineJours(&f, lus);
    EXPECT_EQ(lus, jours);
}

TEST(Domaine, FluxDouteux) {
    // Numéros hors du type sautés ; nombre négatif : rien ; flux coupé : erreur de lecture.
    rtl::MemoryStream m(std::vector<uint8_t>{4, 0, 0, 0, 3, 0, 0, 0, 56, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                             55, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x10, 0, 0, 0, 1, 0, 0, 0});
    TBinaryFormatter f(&m);
    TypeDomaineHebdomadaire d{};
    LireDomaine(&f, d);
    EXPECT_EQ(d, Dom({3, 55}));
    LireDomaine(&f, d);
    EXPECT_TRUE(d.EstVide());
    d = Dom({9});
    EXPECT_THROW(LireDomaine(&f, d), rtl::EReadError);
    EXPECT_EQ(d, Dom({9}));
}
