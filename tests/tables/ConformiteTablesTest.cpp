// The conformance suite run against every table unit: disk round trip, ident allocation, the order
// of the journal calls, load and save, cursor balance.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/ShortString.h"
#include "tables/TvlActeursDossier.h"
#include "tables/TvlChainesTexte.h"
#include "tables/TvlFonctions.h"
#include "tables/UniteTable.h"
#include "tables/EssaiTables.h"

using namespace tvl;

namespace {

struct Profil {
    const char* Tag;
    // A valid memory record, distinct for each i, whose unique keys differ from those of other i.
    void (*Echantillon)(int i, void* memoire);
    // The sample j made to collide with sample i on a unique key other than Ident; null when the
    // table has none.
    void (*Doublon)(int i, void* memoire);
};

void EchantillonActeur(int i, void* m) {
    auto& r = *static_cast<ActeurDossier*>(m);
    r.Nom.Affecter("acteur " + std::to_string(i));
}
void DoublonActeur(int i, void* m) {
    auto& r = *static_cast<ActeurDossier*>(m);
    r.Nom.Affecter("ACTEUR " + std::to_string(i));
}
void EchantillonFonction(int i, void* m) {
    auto& r = *static_cast<Fonction*>(m);
    r.Nom.Affecter("fonction " + std::to_string(i));
    r.Modifiable = i % 2;
}
void DoublonFonction(int i, void* m) {
    EchantillonFonction(i, m);
    static_cast<Fonction*>(m)->Nom.Affecter("FONCTION " + std::to_string(i));
}
void EchantillonPiece(int i, void* m) {
    auto& r = *static_cast<ChaineTexte*>(m);
    r.Texte.Affecter(std::string(size_t(i) * 60, char('a' + i)));
    r.Suivant = 100 + i;
}
void EchantillonOpaque(int i, void* m) {
    auto* o = static_cast<uint8_t*>(m);
    const uint32_t taille = UniteParTag(".SIT")->Description().TailleMemoire;
    for (uint32_t k = 8; k < taille; ++k) o[k] = static_cast<uint8_t>(i * 31 + k);
}

const Profil kProfils[] = {
    {".ADO", EchantillonActeur, DoublonActeur},
    {".FCT", EchantillonFonction, DoublonFonction},
    {".TLG", EchantillonPiece, nullptr},
    {".SIT", EchantillonOpaque, nullptr}, // a placeholder of known size
};

class Conformite : public ::testing::TestWithParam<Profil> {
protected:
    void SetUp() override {
        essai::PreparerBase();
        u = UniteParTag(GetParam().Tag);
        ASSERT_NE(u, nullptr);
        u->DefinirTable();
    }
    void TearDown() override { essai::RendreBase(); }
    std::vector<uint8_t> Echantillon(int i) {
        std::vector<uint8_t> m(u->Description().TailleMemoire);
        u->InitialiserEnregistrement(m.data());
        GetParam().Echantillon(i, m.data());
        return m;
    }
    uint32_t IdentCourant() { return reinterpret_cast<uint32_t*>(u->Tampon())[1]; }
    TUniteTable* u = nullptr;
};

TEST_P(Conformite, AllerRetourDisque) {
    const auto& d = u->Description();
    for (int i = 1; i <= 3; ++i) {
        auto m = Echantillon(i);
        reinterpret_cast<uint32_t*>(m.data())[1] = 1000 + i;
        std::vector<uint8_t> disque(d.TailleDisque), disque2(d.TailleDisque);
        std::vector<uint8_t> relu(d.TailleMemoire);
        ASSERT_TRUE(u->ConvertirVersDisque(m.data(), disque.data(), 7, 1));
        EXPECT_EQ(LireU32(disque.data()), 1000u + i) << "Ident first on disk";
        EXPECT_EQ(reinterpret_cast<int32_t*>(m.data())[0], 7) << "the file key given is taken";
        u->InitialiserEnregistrement(relu.data());
        ASSERT_TRUE(u->ConvertirDepuisDisque(disque.data(), relu.data(), 9, 0));
        EXPECT_EQ(reinterpret_cast<int32_t*>(relu.data())[0], 9);
        u->ConvertirVersDisque(relu.data(), disque2.data(), 9, 1);
        EXPECT_EQ(disque, disque2);
        // A deletion converts nothing.
        std::vector<uint8_t> intact = relu;
        u->ConvertirDepuisDisque(disque.data(), relu.data(), 55, 2);
        EXPECT_EQ(relu, intact);
    }
}

TEST_P(Conformite, IdentsAllouesEtRendus) {
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(u->Creer(Echantillon(i).data(), u->Commande(1, 0)));
        EXPECT_EQ(IdentCourant(), uint32_t(i));
    }
    ASSERT_TRUE(u->TrouverParIdent(3));
    u->Supprimer(u->Commande(3, 0));
    EXPECT_FALSE(u->TrouverParIdent(3));
    ASSERT_TRUE(u->Creer(Echantillon(4).data(), u->Commande(1, 0)));
    EXPECT_EQ(IdentCourant(), 4u) << "a freed ident is never given again";
    if (GetParam().Doublon) {
        std::vector<uint8_t> m(u->Description().TailleMemoire);
        u->InitialiserEnregistrement(m.data());
        GetParam().Doublon(1, m.data());
        EXPECT_FALSE(u->Creer(m.data(), u->Commande(1, 0)));
        EXPECT_EQ(u->Compteur(), 4u) << "a refused creation gives its ident back";
        ASSERT_TRUE(u->Creer(Echantillon(5).data(), u->Commande(1, 0)));
        EXPECT_EQ(IdentCourant(), 5u);
    }
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

TEST_P(Conformite, OrdreDuJournal) {
    essai::Journal journal;
    essai::Journal::Observee = u;
    ASSERT_TRUE(u->Creer(Echantillon(1).data(), u->Commande(1, 0)));
    auto m = Echantillon(2);
    ASSERT_TRUE(u->Modifier(m.data(), u->Commande(2, 0)));
    u->Supprimer(u->Commande(3, 0));
    ASSERT_TRUE(u->Creer(Echantillon(3).data(), u->Commande(1, 0)));
    if (GetParam().Doublon) {
        std::vector<uint8_t> d(u->Description().TailleMemoire);
        u->InitialiserEnregistrement(d.data());
        GetParam().Doublon(3, d.data());
        EXPECT_FALSE(u->Creer(d.data(), u->Commande(1, 0)));
    }
    const std::string attendu =
        "V1 S0/0:n1 M D1 | V1 S1/0:n1 M D1 | V1 S2/0:n1 M D1 | V1 S0/0:n1 M D1 |" +
        std::string(GetParam().Doublon ? " V1 D1 |" : "");
    EXPECT_EQ(journal.Texte(), attendu);
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

TEST_P(Conformite, EnregistrerPuisCharger) {
    for (int i = 1; i <= 4; ++i) ASSERT_TRUE(u->Creer(Echantillon(i).data(), u->Commande(1, 0)));
    ASSERT_TRUE(u->TrouverParIdent(2));
    u->Supprimer(u->Commande(3, 0));
    FluxBaseMemoire flux;
    u->Enregistrer(flux, nullptr);
    ASSERT_EQ(flux.Octets().size(), u->TailleSurDisque(3));
    const std::vector<uint32_t> liste{4, 1};
    FluxBaseMemoire partiel;
    u->Enregistrer(partiel, &liste);
    ASSERT_EQ(partiel.Octets().size(), u->TailleSurDisque(2));
    EXPECT_EQ(LireU32(partiel.Octets().data()), 4u) << "the list's order";

    u->DefinirTable();
    u->Compteur() = 0;
    int marques = 0;
    MarquerBaseModifiee = [&] { ++marques; };
    u->Charger(flux, 3);
    EXPECT_EQ(u->Compter(), 3u);
    u->AjusterDernierIdent();
    EXPECT_EQ(u->Compteur(), 4u);
    EXPECT_EQ(marques, 1);
    FluxBaseMemoire encore;
    u->Enregistrer(encore, nullptr);
    EXPECT_EQ(encore.Octets(), flux.Octets()) << "a load then a save gives the same bytes";
    // A second adjust, or an empty table, changes nothing.
    u->AjusterDernierIdent();
    EXPECT_EQ(marques, 1);
}

TEST_P(Conformite, ChargementTronqueRefuse) {
    FluxBaseMemoire flux(std::vector<uint8_t>(u->Description().TailleDisque + 1, 0));
    EXPECT_THROW(u->Charger(flux, 2), EChargementBase);
}

TEST_P(Conformite, CurseursEquilibres) {
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(u->Creer(Echantillon(i).data(), u->Commande(1, 0)));
    ASSERT_TRUE(u->TrouverParIdent(2));
    const uint32_t numero = StockageNumeroRecordCourant(u->Table());
    u->RestaurerPosition(); // nothing saved: nothing moves
    EXPECT_EQ(StockageNumeroRecordCourant(u->Table()), numero);
    u->SauverPosition();
    FluxBaseMemoire flux;
    u->Enregistrer(flux, nullptr);
    u->AjusterDernierIdent();
    ASSERT_TRUE(u->TrouverParIdent(3));
    u->RestaurerPosition();
    EXPECT_EQ(StockageNumeroRecordCourant(u->Table()), numero);
    // The table of another base is another slot: saving there leaves this base's cursor alone.
    NumeroBaseCourante = 1;
    u->SauverPosition();
    u->RestaurerPosition();
    NumeroBaseCourante = 0;
    EXPECT_EQ(StockageNumeroRecordCourant(u->Table()), numero);
}

INSTANTIATE_TEST_SUITE_P(Tables, Conformite, ::testing::ValuesIn(kProfils),
                         [](const auto& info) { return std::string(info.param.Tag + 1); });

} // namespace
