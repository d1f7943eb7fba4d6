// The purge of the multi-year history as the data layer gives it: the classes with archived
// averages and their years, a selection deleted in one bracket whatever its size, a class gone
// before the purge skipped; and the former pupils listed in name order and brought back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "recordstore/Commandes.h"
#include "tables/EssaiHistorique.h"
#include "tables/EssaiTables.h"
#include "tables/notes/PurgeHistorique.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/AnciensEleves.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

using namespace tvl;

namespace {

class PurgeHistorique_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        ASSERT_TRUE(NiveauxCreer("4EME", true));
        quatrieme = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(NiveauxCreer("5EME", true));
        cinquieme = NumeroCourant(UniteNiveaux());
        // made in an order unlike their names': the grid goes by name
        c5B = Classe("5B", cinquieme);
        c4A = Classe("4A", quatrieme);
        c5A = Classe("5A", cinquieme);
        sansHistoire = Classe("3A", 0);
        durand = Eleve("DURAND", 1);
        martin = Eleve("MARTIN", 1);
        petit = Eleve("PETIT", 0);
        essai::LigneHistoriqueDe(2005, durand, 0, c4A);
        essai::LigneHistoriqueDe(2006, durand, 0, c5B);
        essai::LigneHistoriqueDe(2005, martin, 0, c5B);
        essai::LigneHistoriqueDe(2006, martin, 0, c5A);
        essai::LigneHistoriqueDe(2007, petit, 0, c5A);
    }
    void TearDown() override { essai::RendreBase(); }

    static uint32_t Classe(const std::string& nom, uint32_t niveau) {
        EXPECT_TRUE(CreerClasse(nom));
        const uint32_t n = NumeroCourant(UniteClasses());
        // a name starting with its level's digit may have given it already
        if (niveau) ModifierNiveauClasse(niveau);
        if (niveau) {
            EXPECT_EQ(LireNiveauClasse(n), niveau) << nom;
        }
        return n;
    }
    static uint32_t Eleve(const std::string& nom, uint8_t historique, double sortie = 0) {
        tvl::Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter("Jean");
        e.Historique = historique;
        e.DateSortie = sortie;
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return NumeroCourant(UniteEleves());
    }
    static std::string Grille() {
        std::string s;
        const DonneesPurgeHistorique d = ConstruireDonneesPurgeHistorique();
        for (int32_t a : d.Annees) s += std::to_string(a) + " ";
        s += "|";
        for (const ClassePurgeHistorique& c : d.Classes) {
            s += " " + c.Nom + (c.Quatrieme ? "*" : "") + ":";
            for (int32_t a : c.Annees) s += std::to_string(a % 100);
        }
        return s;
    }
    static int Crochets(const std::string& journal) {
        int n = 0;
        for (size_t p = journal.find('|'); p != std::string::npos; p = journal.find('|', p + 1)) ++n;
        return n;
    }
    SelectionPurgeHistorique Choix(uint32_t classe, std::vector<int32_t> annees) const {
        return {classe, ClasseIdentDHandle(classe), std::move(annees)};
    }
    uint32_t quatrieme = 0, cinquieme = 0, c5B = 0, c4A = 0, c5A = 0, sansHistoire = 0, durand = 0, martin = 0, petit = 0;
};

TEST_F(PurgeHistorique_, LaGrilleDonneLesClassesAvecHistoriqueParNomEtLeursAnnees) {
    EXPECT_EQ(Grille(), "2005 2006 2007 | 4A*:5 5A:67 5B:56");
}

// Three cells of two classes and two years: one outermost bracket, the base marked after it, the
// other cells untouched; the historical pupil left without history goes, the other stays.
TEST_F(PurgeHistorique_, UneSelectionEntierePartDansUnSeulCrochet) {
    essai::Journal journal;
    PurgerHistorique({Choix(c5B, {2005, 2006}), Choix(c5A, {2006})});
    EXPECT_EQ(Crochets(journal.Texte()), 1) << journal.Texte();
    EXPECT_EQ(journal.Texte().substr(journal.Texte().size() - 3), "| M") << "marked modified once it is closed";
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
    EXPECT_EQ(Grille(), "2005 2007 | 4A*:5 5A:7");
    EXPECT_FALSE(EnregistrementExiste(UniteEleves(), martin)) << "historical, no history left";
    EXPECT_TRUE(EnregistrementExiste(UniteEleves(), durand)) << "still has 2005";
    EXPECT_TRUE(EnregistrementExiste(UniteEleves(), petit)) << "not historical";
}

TEST_F(PurgeHistorique_, UneAnneeEntiereDisparaitDeLaGrille) {
    PurgerHistorique({Choix(c4A, {2005}), Choix(c5B, {2005})});
    EXPECT_EQ(Grille(), "2006 2007 | 5A:67 5B:6");
}

// A class deleted (or its number given to another class) before the purge runs is passed over;
// the rest of the selection goes.
TEST_F(PurgeHistorique_, UneClasseSupprimeeAvantLaPurgeEstPassee) {
    const SelectionPurgeHistorique perimee = Choix(c5B, {2005, 2006});
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), c5B));
    SupprimerClasse();
    ASSERT_FALSE(EnregistrementExiste(UniteClasses(), c5B));
    const uint32_t nouvelle = Classe("6A", 0);
    essai::LigneHistoriqueDe(2005, petit, 0, nouvelle);
    PurgerHistorique({perimee, Choix(c5A, {2007})});
    const std::string g = Grille();
    EXPECT_NE(g.find("6A:5"), std::string::npos) << g << ": a class at the freed number keeps its history";
    EXPECT_EQ(g.find("5A:7"), std::string::npos) << g;
    EXPECT_NE(g.find("5A:6"), std::string::npos) << g;
}

TEST_F(PurgeHistorique_, UneClasseDe4emeEmporteLesAppreciationsAnnuellesDeSesEleves) {
    const uint32_t meta = [] {
        EXPECT_TRUE(MetaMatieresCreer("FRA", "Fran\xE7" "ais", 1));
        return NumeroCourant(UniteMetaMatieres());
    }();
    ASSERT_TRUE(AppreciationsAnnuellesCreer(durand, meta, quatrieme, 0, "Bon travail"));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(martin, meta, cinquieme, 0, "Autre niveau"));
    PurgerHistorique({Choix(c4A, {2005})});
    EXPECT_EQ(AppreciationsAnnuellesCompterNiveau(quatrieme), 0u);
    EXPECT_EQ(AppreciationsAnnuellesCompterNiveau(cinquieme), 1u);
}

TEST_F(PurgeHistorique_, LesAnciensElevesParNomAvecLeurDateDeSortie) {
    const uint32_t albert = Eleve("ALBERT", 1, 39263); // 30/06/2007
    const std::vector<AncienEleve> a = ListerAnciensEleves();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].Eleve, albert);
    EXPECT_EQ(a[0].Sortie, 39263);
    EXPECT_EQ(a[1].Eleve, durand);
    EXPECT_EQ(a[2].Eleve, martin);
    EXPECT_TRUE(a[0].Position < a[1].Position && a[1].Position < a[2].Position);
    // typed names: the nearest name at or after them
    struct Cas {
        const char* tape;
        uint32_t attendu;
    };
    for (const Cas& c : {Cas{"DU", durand}, Cas{"b", durand}, Cas{"MARTIN", martin}, Cas{"A", albert}}) {
        const uint32_t p = PositionNomAncienEleve(c.tape);
        const auto it = std::find_if(a.begin(), a.end(), [p](const AncienEleve& e) { return e.Position >= p; });
        ASSERT_NE(it, a.end()) << c.tape;
        EXPECT_EQ(it->Eleve, c.attendu) << c.tape;
    }
}

// Two former pupils brought back in one bracket, journalled; a current pupil in the set is left.
TEST_F(PurgeHistorique_, LaReintegrationRendLesElevesALAnneeCourante) {
    essai::Journal journal;
    EXPECT_EQ(ReintegrerAnciensEleves({durand, martin, petit}), 2u);
    EXPECT_EQ(Crochets(journal.Texte()), 1) << journal.Texte();
    EXPECT_NE(journal.Texte().find('S'), std::string::npos) << journal.Texte();
    for (uint32_t e : {durand, martin}) {
        const auto r = LireEnregistrement<tvl::Eleve>(e);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Historique, 0);
        EXPECT_EQ(r->Extrait, 1);
    }
    EXPECT_TRUE(ListerAnciensEleves().empty());
    EXPECT_EQ(ReintegrerAnciensEleves({durand}), 0u) << "already back";
}

} // namespace
