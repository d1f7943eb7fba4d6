// The walks of the per-service appraisal printouts over the school of the averages, grown with a
// second active class 4B, an inactive class 5C and the default class: which services each walk
// gives, in which order and with which class's list built, the gauge's end value, the cursors put
// back even when the routine raises; then the labels of the averages block on narrow boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "controls/EtatFenetre.h"
#include "controls/VclListeTriee.h"
#include "marks/impressions/ParcoursServicesImpression.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/dialogs/Jauge.h"
#include "print/dialogs/PatienterImpression.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/ListeServices.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlService.h"

namespace essai {
namespace {

using namespace tvl;

// One call of the routine: the service current, the resources the temporary list was built from.
struct PsiAppel {
    uint32_t Service;
    std::vector<uint32_t> Ressources;
    bool operator==(const PsiAppel&) const = default;
};

class PsiEcole : public EcoleDesMoyennes {
protected:
    uint32_t classe4B = 0, classe5C = 0, defaut = 0, FR4 = 0, FR5 = 0;
    std::vector<PsiAppel> appels;
    ConnexionNotes connexion_;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        ClassesCreerParDefaut();
        defaut = NumeroCourant(UniteClasses());
        ASSERT_TRUE(CreerClasse("4B"));
        classe4B = NumeroCourant(UniteClasses());
        ASSERT_TRUE(CreerClasse("5C"));
        classe5C = NumeroCourant(UniteClasses());
        ASSERT_TRUE(ModifierActiveClasseParHandle(classe5C, false));
        FR4 = NouveauService(francais, classe4B, 0, p2);
        FR5 = NouveauService(francais, classe5C, 0, p2);
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        SelectionRessources.Reinitialiser();
        LibererListeServices();
    }
    void TearDown() override {
        SelectionRessources.Reinitialiser();
        LibererListeServices();
        EcoleDesMoyennes::TearDown();
    }
    RoutineServiceImpression Noter() {
        return [this](uint32_t service, uint32_t donnee) {
            EXPECT_EQ(donnee, 77u);
            EXPECT_EQ(service, StockageNumeroRecordCourant(UniteServices().Table()))
                << "the service given is the current one";
            appels.push_back({service, ListeServices().Ressources});
            // the walk puts the cursor back itself
            StockageAllerAuRecord(UniteServices().Table(), FR5);
        };
    }
    std::vector<uint32_t> Services() const {
        std::vector<uint32_t> s;
        for (const PsiAppel& a : appels) s.push_back(a.Service);
        return s;
    }
    std::vector<uint32_t> ServicesDe3A() const { return {FR, LAT, MA, MAE, MAO}; }
};

// The walk of each radio, as a table: the resources selected, the walk, the services in their
// order and the gauge's end value.
TEST_F(PsiEcole, ParcoursParRadio) {
    struct Cas {
        const char* Nom;
        int Vue;
        std::vector<uint32_t> Selection;
        bool Tout;
        uint8_t Genre;
        std::vector<uint32_t> Attendus;
        std::vector<std::vector<uint32_t>> Listes; // the list's resources at each call
        uint32_t Jauge;
    };
    const std::vector<Cas> cas = {
        {"selection vide", kVueRessourceClasses, {}, false, kParcoursClasses, {}, {}, 10},
        {"deux classes, une a une",
         kVueRessourceClasses,
         {classe4B, classe},
         false,
         kParcoursClasses,
         {FR, LAT, MA, MAE, MAO, FR4},
         {{classe}, {classe}, {classe}, {classe}, {classe}, {classe4B}},
         2},
        {"toutes les classes actives", kVueRessourceClasses, {}, true, kParcoursClasses,
         {FR, LAT, MA, MAE, MAO, FR4}, {{classe}, {classe}, {classe}, {classe}, {classe}, {classe4B}}, 2},
        {"un groupe", kVueRessourceGroupes, {groupe}, false, kParcoursGroupes, {LAT}, {{groupe}}, 1},
        {"tous les groupes", kVueRessourceGroupes, {}, true, kParcoursGroupes, {LAT}, {{groupe}}, 1},
        {"ni classes ni groupes", kVueRessourceMatieres, {francais}, false, 1, {}, {}, 10},
        {"ni classes ni groupes, tout", kVueRessourceMatieres, {}, true, 1, {}, {}, 10},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        appels.clear();
        SelectionRessources.Reinitialiser();
        SelectionRessources.Genre = c.Vue;
        SelectionRessources[c.Vue].Definir(c.Selection);
        TPatienterImp attente(nullptr, "");
        PatienterImp = &attente;
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MAO));
        if (c.Tout) ParcourirServicesToutesRessources(c.Genre, Noter(), 77);
        else ParcourirServicesRessourcesSelectionnees(c.Genre, Noter(), 77);
        PatienterImp = nullptr;
        EXPECT_EQ(Services(), c.Attendus);
        std::vector<std::vector<uint32_t>> listes;
        for (const PsiAppel& a : appels) listes.push_back(a.Ressources);
        EXPECT_EQ(listes, c.Listes);
        // an end of 0 is refused by the gauge (it would equal its start): it keeps its default 10
        // and never moves when the walk calls nothing
        EXPECT_EQ(attente.Jauge->Arrive(), c.Jauge);
        EXPECT_EQ(attente.Jauge->Progress(), c.Jauge == 10 ? 0u : c.Jauge);
        EXPECT_EQ(StockageNumeroRecordCourant(UniteServices().Table()), MAO);
    }
}

// The "all" walk: the default class and the inactive one never, the last active class in index
// order (4B sorts after 3A) yes; the count of the same services, the filter kept for a teacher.
TEST_F(PsiEcole, ToutesLesClassesEtCompteur) {
    ParcourirServicesToutesRessources(kParcoursClasses, Noter(), 77);
    for (const PsiAppel& a : appels) {
        EXPECT_NE(a.Ressources, std::vector<uint32_t>{defaut});
        EXPECT_NE(a.Ressources, std::vector<uint32_t>{classe5C});
    }
    EXPECT_EQ(appels.back().Service, FR4);
    EXPECT_EQ(NombreClassesActives(), 2u);

    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe5C));
    EXPECT_EQ(CompterServicesToutesRessources(kParcoursClasses), 6u);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteClasses().Table()), classe5C);
    EXPECT_EQ(CompterServicesToutesRessources(kParcoursGroupes), 1u);
    EXPECT_EQ(CompterServicesToutesRessources(5), 0u);

    // 4B made inactive: 3A alone
    ASSERT_TRUE(ModifierActiveClasseParHandle(classe4B, false));
    EXPECT_EQ(CompterServicesToutesRessources(kParcoursClasses), 5u);
    ASSERT_TRUE(ModifierActiveClasseParHandle(classe, false));
    appels.clear();
    ParcourirServicesToutesRessources(kParcoursClasses, Noter(), 77);
    EXPECT_TRUE(appels.empty());
    EXPECT_EQ(CompterServicesToutesRessources(kParcoursClasses), 0u);
}

// The selected rows of the chooser are positions in the list as the screen built it; a row past
// its end and a service deleted since are skipped; nothing selected calls nothing.
TEST_F(PsiEcole, LignesSelectionnees) {
    ConstruireListeServices(kListeParClasses, {classe, classe4B}, true, 0);
    TrierListeServices("", "");
    const std::vector<LigneService> lignes = ListeServices().Lignes;
    ASSERT_EQ(lignes.size(), 6u);
    TVyxSortedStringList liste;
    liste.DefinirNombreLignes(int(lignes.size()), 2, 0);
    TPatienterImp attente(nullptr, "");
    PatienterImp = &attente;
    ParcourirServicesSelectionnes(liste, Noter(), 77);
    EXPECT_TRUE(appels.empty());
    EXPECT_EQ(attente.Jauge->Progress(), 0u);

    ASSERT_TRUE(liste.SelectionnerLigne(2));
    ASSERT_TRUE(liste.SelectionnerLigne(6));
    ASSERT_EQ(liste.NombreLignesSelectionnees(), 2);
    ParcourirServicesSelectionnes(liste, Noter(), 77);
    EXPECT_EQ(Services(), (std::vector<uint32_t>{lignes[1].Service, lignes[5].Service}));
    EXPECT_EQ(attente.Jauge->Arrive(), 2u);
    EXPECT_EQ(attente.Jauge->Progress(), 2u);

    // the list rebuilt shorter under the chooser: row 6 names nothing any more
    ConstruireListeServices(kListeParClasses, {classe4B}, true, 0);
    appels.clear();
    ParcourirServicesSelectionnes(liste, Noter(), 77);
    EXPECT_TRUE(appels.empty());
    PatienterImp = nullptr;
}

// A routine that raises: the exception reaches the caller, every cursor is back.
TEST_F(PsiEcole, ExceptionCurseursRemis) {
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MAO));
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe5C));
    const RoutineServiceImpression leve = [this](uint32_t, uint32_t) {
        StockageAllerAuRecord(UniteServices().Table(), FR4);
        StockageAllerAuRecord(UniteClasses().Table(), classe4B);
        throw std::runtime_error("routine");
    };
    EXPECT_THROW(ParcourirServicesRessourcesSelectionnees(kParcoursClasses, leve, 0), std::runtime_error);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteServices().Table()), MAO);
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe5C));
    EXPECT_THROW(ParcourirServicesToutesRessources(kParcoursClasses, leve, 0), std::runtime_error);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteServices().Table()), MAO);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteClasses().Table()), classe5C);
}

// The label of an averages box: long, else medium, else short, else the short one cut with ".".
TEST(PsiLibellesMoyennes, RepliSurLesClesPlusCourtes) {
    vcl::TCanvas canvas;
    canvas.Font.SetStyle(vcl::fsBold);
    const int marge = 2 * canvas.TextWidth("i");
    const char* cles[3][3] = {
        {"EcnAffBulletinClientMoyenneGenerale", "EcnAffBulletinClientMoyGen", "EcnAffBulletinClientMGen"},
        {"EcnAffBulletinClientMoyennePlusBasse", "EcnAffBulletinClientMoyBas", "EcnAffBulletinClientMBas"},
        {"EcnAffBulletinClientMoyennePlusHaute", "EcnAffBulletinClientMoyHaut", "EcnAffBulletinClientMHaut"},
    };
    for (int rang = 0; rang < 3; ++rang) {
        const std::string l = TraduireCle(cles[rang][0]), m = TraduireCle(cles[rang][1]), c = TraduireCle(cles[rang][2]);
        ASSERT_NE(l, cles[rang][0]);
        ASSERT_NE(m, cles[rang][1]);
        ASSERT_NE(c, cles[rang][2]);
        const int wl = canvas.TextWidth(l), wm = canvas.TextWidth(m), wc = canvas.TextWidth(c);
        ASSERT_GT(wl, wm);
        ASSERT_GT(wm, wc);
        struct Cas {
            int Largeur;
            std::string Attendu;
        };
        const Cas cas[] = {{wl + marge + 40, l}, {wl + marge, l},     {wl + marge - 1, m},
                           {wm + marge, m},      {wm + marge - 1, c}, {wc + marge, c}};
        for (const Cas& k : cas) {
            SCOPED_TRACE(std::to_string(rang) + " " + std::to_string(k.Largeur));
            EXPECT_EQ(LibelleBlocMoyennes(canvas, vcl::Rect(0, 0, k.Largeur, 20), rang), k.Attendu);
        }
        // narrower than the short label: cut, ending with "."
        const std::string coupe = LibelleBlocMoyennes(canvas, vcl::Rect(0, 0, wc + marge - 1, 20), rang);
        ASSERT_FALSE(coupe.empty());
        EXPECT_EQ(coupe.back(), '.');
        EXPECT_LE(canvas.TextWidth(coupe), wc - 1);
    }
}

} // namespace
} // namespace essai
