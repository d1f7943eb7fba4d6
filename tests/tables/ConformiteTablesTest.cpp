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
#include "tables/TvlAutorisationsProf.h"
#include "tables/TvlCategories.h"
#include "tables/TvlChainesTexte.h"
#include "tables/TvlChoixReponse.h"
#include "tables/TvlClasses.h"
#include "tables/TvlCorrespondanceMetaMatiere.h"
#include "tables/TvlEleves.h"
#include "tables/TvlEnumerations.h"
#include "tables/TvlEvenements.h"
#include "tables/TvlFonctions.h"
#include "tables/TvlJoursFeries.h"
#include "tables/TvlMatieres.h"
#include "tables/TvlRelationsInternet.h"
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
    // The tables a record refers to, in place for the test and given back after it.
    void (*Preparer)() = nullptr;
    void (*Rendre)() = nullptr;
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

void EchantillonProfil(int i, void* m) {
    auto& r = *static_cast<AutorisationProfesseur*>(m);
    r.Libelle.Affecter("profil " + std::to_string(i));
    r.HorsLigne[12] = uint8_t(i);
    r.ModeEnseignant[55] = uint8_t(i + 1);
    std::memcpy(r.Web + 20, &i, 4);
}
void DoublonProfil(int i, void* m) { static_cast<AutorisationProfesseur*>(m)->Libelle.Affecter("PROFIL " + std::to_string(i)); }
void EchantillonEnumeration(int i, void* m) {
    auto& r = *static_cast<Enumeration*>(m);
    r.Libelle.Affecter("libell\xE9 " + std::to_string(i));
    r.Genre = uint8_t(i % 2 * 3);
}
void DoublonEnumeration(int i, void* m) {
    EchantillonEnumeration(i, m);
    static_cast<Enumeration*>(m)->Libelle.Affecter("LIBELL\xC9 " + std::to_string(i));
}
void EchantillonEvenement(int i, void* m) {
    auto& r = *static_cast<Evenement*>(m);
    r.Titre.Affecter("sortie " + std::to_string(i));
    r.DateDebut = 46000 + i;
    r.DateFin = 46001 + i;
    r.HeureDebut = 0.25 * i;
    r.HeureFin = 0.5;
    r.SansHoraire = uint8_t(i % 2);
    r.Couleur = 0x00123456u + i;
    r.Commentaire.Affecter(std::string(200, char('a' + i)));
    r.Publie = 1;
}
void EchantillonRelation(int i, void* m) {
    auto& r = *static_cast<RelationInternet*>(m);
    r.A = uint32_t(i);
    r.B = uint32_t(10 + i);
}
void DoublonRelation(int i, void* m) { EchantillonRelation(i, m); }
void EchantillonCategorie(int i, void* m) {
    auto& r = *static_cast<Categorie*>(m);
    r.Nom.Affecter("cat\xE9gorie " + std::to_string(i));
    r.Code.Affecter("code " + std::to_string(i));
    r.AvecReponse = uint8_t(i % 2);
    r.Publiee = 1;
}
void DoublonCategorie(int i, void* m) {
    EchantillonCategorie(i, m);
    static_cast<Categorie*>(m)->Code.Affecter("autre code");
    static_cast<Categorie*>(m)->Nom.Affecter("CAT\xC9GORIE " + std::to_string(i));
}
void EchantillonChoix(int i, void* m) {
    auto& r = *static_cast<ChoixReponse*>(m);
    r.Liste = uint32_t(1 + i % 2);
    r.RangAffiche = i;
    r.Texte.Affecter("choix " + std::to_string(i));
}
void DoublonChoix(int i, void* m) {
    EchantillonChoix(i, m);
    static_cast<ChoixReponse*>(m)->Texte.Affecter("CHOIX " + std::to_string(i));
}
void EchantillonJourFerie(int i, void* m) {
    auto& r = *static_cast<JourFerie*>(m);
    r.DateDebut = 46000 + 10 * i;
    r.DateFin = 46002 + 10 * i;
    r.Libelle.Affecter("cong\xE9 " + std::to_string(i));
}
void DoublonJourFerie(int i, void* m) {
    EchantillonJourFerie(i, m);
    static_cast<JourFerie*>(m)->DateFin = 46005 + 10 * i;
}

void EchantillonClasse(int i, void* m) {
    auto& r = *static_cast<Classe*>(m);
    r.Nom.Affecter("classe " + std::to_string(i));
    r.GenreNotation = uint8_t(1 + i % 3);
    r.BulletinPersonnalise = uint8_t(i % 2);
    r.DatesConseil[i % 3] = 46000 + i;
    r.DatesSaisieOrientations[5] = 46100 + i;
    r.PublierSaisieOrientations[i % 3] = 1;
    r.DatesBulletins[2] = 46200 + i;
}
void DoublonClasse(int i, void* m) {
    EchantillonClasse(i, m);
    static_cast<Classe*>(m)->Nom.Affecter("CLASSE " + std::to_string(i));
}
void EchantillonMatiere(int i, void* m) {
    auto& r = *static_cast<Matiere*>(m);
    r.Code.Affecter("CODE" + std::to_string(i));
    r.Libelle.Affecter("mati\xE8re " + std::to_string(i));
    r.LibelleLong.Affecter(std::string(60, char('a' + i)));
}
void DoublonMatiere(int i, void* m) {
    EchantillonMatiere(i, m);
    static_cast<Matiere*>(m)->Libelle.Affecter("MATI\xC8RE " + std::to_string(i));
    static_cast<Matiere*>(m)->Code.Affecter("code" + std::to_string(i));
}
void EchantillonCorrespondance(int i, void* m) {
    auto& r = *static_cast<CorrespondanceMetaMatiere*>(m);
    r.Libelle.Affecter("libell\xE9 " + std::to_string(i));
    r.MetaMatiere.Affecter("META " + std::to_string(i));
    r.LibelleLong.Affecter(std::string(50, char('a' + i)));
}
void DoublonCorrespondance(int i, void* m) {
    EchantillonCorrespondance(i, m);
    static_cast<CorrespondanceMetaMatiere*>(m)->Libelle.Affecter("LIBELL\xC9 " + std::to_string(i));
}
void EchantillonEleve(int i, void* m) {
    auto& r = *static_cast<Eleve*>(m);
    r.Nom.Affecter("\xC9L\xC8VE " + std::to_string(i));
    r.Prenom.Affecter("Pr\xE9nom");
    r.Prenom2.Affecter(std::string(20, char('a' + i)));
    r.DateNaissance = 40000 + i;
    r.NumeroNational.Affecter("N" + std::to_string(i));
    r.Ville.Affecter("Ville");
    r.NumeroGEP = i;
    r.Repas[i % 7] = 3;
    r.Secourisme = 1;
}
void DoublonEleve(int i, void* m) {
    EchantillonEleve(i, m);
    static_cast<Eleve*>(m)->Nom.Affecter("\xE9l\xE8ve " + std::to_string(i));
}

// A neighbouring table whose record n has the Ident n + 1000.
TableVoisine Voisine(const char* tag) {
    TableVoisine t;
    t.Tag = tag;
    t.NumeroParIdent = [](uint32_t ident) { return ident > 1000 ? ident - 1000 : 0; };
    t.IdentDe = [](uint32_t numero) { return numero + 1000; };
    t.AllerA = [](uint32_t) { return true; };
    return t;
}
TableVoisine VoisineA = Voisine(".AAA"), VoisineB = Voisine(".BBB");
TableVoisine* AnciennesVoisines[2];
template <TUniteRelations& (*U)()>
void PreparerRelations() {
    AnciennesVoisines[0] = U().A;
    AnciennesVoisines[1] = U().B;
    U().A = &VoisineA;
    U().B = &VoisineB;
}
template <TUniteRelations& (*U)()>
void RendreRelations() {
    U().A = AnciennesVoisines[0];
    U().B = AnciennesVoisines[1];
}
void PreparerChoix() { TableListesReponses = Voisine(".IEN"); }
void RendreChoix() { TableListesReponses = VoisineAbsente(".IEN"); }

const Profil kProfils[] = {
    {".ADO", EchantillonActeur, DoublonActeur},
    {".FCT", EchantillonFonction, DoublonFonction},
    {".TLG", EchantillonPiece, nullptr},
    {".SIT", EchantillonOpaque, nullptr}, // a placeholder of known size
    {".AUP", EchantillonProfil, DoublonProfil},
    {".ENU", EchantillonEnumeration, DoublonEnumeration},
    {".IEV", EchantillonEvenement, nullptr},
    {".IEC", EchantillonRelation, DoublonRelation, PreparerRelations<UniteRelationsEvenementClasse>,
     RendreRelations<UniteRelationsEvenementClasse>},
    {".IEG", EchantillonRelation, DoublonRelation, PreparerRelations<UniteRelationsEvenementGroupe>,
     RendreRelations<UniteRelationsEvenementGroupe>},
    {".IEP", EchantillonRelation, DoublonRelation, PreparerRelations<UniteRelationsEvenementProfesseur>,
     RendreRelations<UniteRelationsEvenementProfesseur>},
    {".IRC", EchantillonRelation, DoublonRelation, PreparerRelations<UniteRelationsInfoDiverseClasse>,
     RendreRelations<UniteRelationsInfoDiverseClasse>},
    {".ICA", EchantillonCategorie, DoublonCategorie},
    {".ILR", EchantillonChoix, DoublonChoix, PreparerChoix, RendreChoix},
    {".JFE", EchantillonJourFerie, DoublonJourFerie},
    {".CLA", EchantillonClasse, DoublonClasse},
    {".MAT", EchantillonMatiere, DoublonMatiere},
    {".CMM", EchantillonCorrespondance, DoublonCorrespondance},
    {".ELE", EchantillonEleve, DoublonEleve},
};

class Conformite : public ::testing::TestWithParam<Profil> {
protected:
    void SetUp() override {
        essai::PreparerBase();
        u = UniteParTag(GetParam().Tag);
        ASSERT_NE(u, nullptr);
        u->DefinirTable();
        if (GetParam().Preparer) GetParam().Preparer();
    }
    void TearDown() override {
        if (GetParam().Rendre) GetParam().Rendre();
        essai::RendreBase();
    }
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
