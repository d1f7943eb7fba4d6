// The class and group changes kept aside after an import: the pairing of a pupil's groups left and
// entered into rows, the changes of the ministry's group links, the resolution of the provisional
// rows (those whose class or group is not found are dropped and told), the selection by pupil, and
// the application, whose refused moves come back with their pupil and reason.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/notes/ChangementsClasses.h"
#include "tables/EcnDonnee.h"
#include "tables/EssaiTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

using namespace tvl;

namespace {

// The year holds today, as the dates of entry are never before it.
const double P = std::floor(Maintenant()) - 100;
const double Y = P + 364;

class ChangementsClassesEssai : public ::testing::Test {
protected:
    essai::GardeCrochet<NotesPourDonnees> gardeNotes{NotesDonnees};
    void SetUp() override {
        essai::PreparerBase();
        for (TUniteTable* u : {&UniteEleves(), &UniteClasses(), &UniteRelationsClasseEleve(), &UniteGroupes(),
                               &UniteRelationsGroupeEleve()})
            u->DefinirTable();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = P;
        c.DernierJour = Y;
        EcrireCalendrier(c);
        // a real base holds the unnamed class and group first: record 1 means none
        ClassesCreerParDefaut();
        CreerGroupesParDefaut();
        for (const char* nom : {"A", "B", "C"}) {
            ASSERT_TRUE(CreerClasse(nom));
            classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
        }
        for (const char* nom : {"G1", "G2", "G3", "G4", "G9"}) {
            ASSERT_TRUE(GroupesCreer(nom));
            groupes.push_back(StockageNumeroRecordCourant(UniteGroupes().Table()));
        }
        durand = NouvelEleve("DURAND");
        martin = NouvelEleve("MARTIN");
        ASSERT_TRUE(CreerChangementsClasses());
        ASSERT_TRUE(StockagesImportCreer());
    }
    void TearDown() override {
        LibererChangementsClasses();
        StockagesImportLiberer();
        essai::RendreBase();
    }
    static uint32_t NouvelEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter("Paul");
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    static uint32_t Ident(uint32_t eleve) { return EleveIdentParHandle(eleve); }
    uint32_t G(int n) const { return groupes[n - 1]; }
    uint32_t K(char c) const { return classes[c - 'A']; }
    static void SurEleve(uint32_t eleve) { ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve)); }

    // The rows in display order: "DURAND Paul | G1 > G2 | - > G4*" (* provisional, + selected).
    std::string Lignes() const {
        std::string s;
        TTableStockage* t = ChangementsClasses;
        for (bool ok = StockageAllerAuPremier(t, kIndexChangementsAffichage); ok && StockageStatut > 0;
             ok = StockageAllerAuSuivant(t, kIndexChangementsAffichage)) {
            const LigneChangementClasse l = EnregistrementCourant<LigneChangementClasse>(t);
            if (!s.empty()) s += " | ";
            if (l.EstEntete) {
                std::string nom;
                SurEleveParIdent(l.IdentEleve, [&] { nom = EleveCourant().Nom.Texte(); });
                s += nom + (l.Selectionne ? "+" : "");
                continue;
            }
            s += Nom(l.EstClasse, l.Sortie) + " > " + (l.EntreeProvisoire ? "S" + std::to_string(l.Entree) + "*" : Nom(l.EstClasse, l.Entree)) +
                 (l.Selectionne ? "+" : "");
        }
        return s;
    }
    std::string Nom(bool classe, uint32_t n) const {
        if (classe) {
            for (size_t i = 0; i < classes.size(); ++i)
                if (classes[i] == n) return std::string(1, char('A' + i));
            return "-";
        }
        for (size_t i = 0; i < groupes.size(); ++i)
            if (groupes[i] == n) return "G" + std::to_string(i + 1);
        return "-";
    }
    static LongSet Ensemble(const std::vector<uint32_t>& v) {
        LongSet e;
        LongSetInitialiser(e);
        for (uint32_t x : v) LongSetAjouter(x, e);
        return e;
    }
    void Groupes(uint32_t eleve, const std::vector<uint32_t>& entrees, const std::vector<uint32_t>& provisoires,
                 const std::vector<uint32_t>& sorties) {
        LongSet e = Ensemble(entrees), p = Ensemble(provisoires), s = Ensemble(sorties);
        SurEleve(eleve);
        AjouterChangementsGroupesEleve(e, p, s);
        LongSetLiberer(e);
        LongSetLiberer(p);
        LongSetLiberer(s);
    }
    uint32_t NumeroEntete(uint32_t eleve) const {
        TTableStockage* t = ChangementsClasses;
        for (bool ok = StockageAllerAuPremier(t, kIndexChangementsAffichage); ok && StockageStatut > 0;
             ok = StockageAllerAuSuivant(t, kIndexChangementsAffichage))
            if (EnregistrementCourant<LigneChangementClasse>(t).EstEntete &&
                EnregistrementCourant<LigneChangementClasse>(t).IdentEleve == Ident(eleve))
                return StockageNumeroRecordCourant(t);
        return 0;
    }
    // The staging class (group) of that handle; its record number.
    static uint32_t ClasseProvisoire(const char* nom, uint32_t handle) {
        LigneImportClasse c{};
        c.Ident = int32_t(StockageNombreRecords(ImportClasses) + 1);
        c.Classe = handle;
        c.Nom.Affecter(nom);
        EXPECT_TRUE(AjouterLigneImport(ImportClasses, c));
        return StockageNumeroRecordCourant(ImportClasses);
    }
    static uint32_t GroupeProvisoire(const char* nom, uint32_t handle) {
        LigneImportGroupe g{};
        g.Ident = int32_t(StockageNombreRecords(ImportGroupes) + 1);
        g.Groupe = handle;
        g.Nom.Affecter(nom);
        EXPECT_TRUE(AjouterLigneImport(ImportGroupes, g));
        return StockageNumeroRecordCourant(ImportGroupes);
    }
    std::string Classes(uint32_t eleve) const { return Nom(true, LireClasseEleveEntreDates(eleve, P, Y)); }
    std::string GroupesDe(uint32_t eleve) const {
        std::string s;
        TPositionSauvee p(UniteEleves().Table());
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        for (int i = 1; i <= int(groupes.size()); ++i)
            if (EleveEstDansGroupe(G(i), P, Y)) s += (s.empty() ? "" : " ") + Nom(false, G(i));
        return s;
    }

    std::vector<uint32_t> classes, groupes;
    uint32_t durand = 0, martin = 0;
};

struct CasGroupes {
    const char* Nom;
    std::vector<int> Entrees, Provisoires, Sorties;
    const char* Lignes;
};

// Groups left are paired in order with groups entered, then with staging groups; each left group is
// on exactly one row; nothing at all writes no header.
TEST_F(ChangementsClassesEssai, AppariementDesGroupes) {
    const std::vector<CasGroupes> cas = {
        {"three left, one entered, one staging: three rows", {4}, {7}, {1, 2, 3}, "DURAND | G1 > G4 | G2 > S7* | G3 > -"},
        {"one left, three entered (shown by the group left)", {2, 3, 4}, {}, {1}, "DURAND | - > G3 | - > G4 | G1 > G2"},
        {"two staging only", {}, {5, 6}, {}, "DURAND | - > S5* | - > S6*"},
        {"two left only", {}, {}, {1, 2}, "DURAND | G1 > - | G2 > -"},
        {"nothing", {}, {}, {}, ""},
    };
    for (const CasGroupes& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(CreerChangementsClasses());
        std::vector<uint32_t> e, s, p(c.Provisoires.begin(), c.Provisoires.end());
        for (int g : c.Entrees) e.push_back(G(g));
        for (int g : c.Sorties) s.push_back(G(g));
        Groupes(durand, e, p, s);
        EXPECT_EQ(Lignes(), c.Lignes);
    }
}

// A left group without a mark of the pupil in it is left for the whole year (DateSortie 1); entered
// groups start today at the earliest; the proposed dates equal the dates.
TEST_F(ChangementsClassesEssai, DatesDesLignesDeGroupes) {
    Groupes(durand, {G(2)}, {}, {G(1)});
    ASSERT_TRUE(StockageAllerAuPremier(ChangementsClasses, kIndexChangementsAffichage));
    ASSERT_TRUE(StockageAllerAuSuivant(ChangementsClasses, kIndexChangementsAffichage));
    const LigneChangementClasse l = EnregistrementCourant<LigneChangementClasse>(ChangementsClasses);
    EXPECT_EQ(l.DateSortie, 1);
    EXPECT_EQ(l.DateEntree, std::floor(Maintenant()));
    EXPECT_EQ(l.DateSortieProposee, l.DateSortie);
    EXPECT_EQ(l.DateEntreeProposee, l.DateEntree);
    EXPECT_FALSE(AjouterEnteteChangements(Ident(durand))) << "one header per pupil";
}

// The ministry's links: groups of the file not held are entered; groups held that the file knows
// but no longer gives are left; a group the file does not know is kept; the last pupil counts too.
TEST_F(ChangementsClassesEssai, ChangementsDesLiensDuFichier) {
    for (auto [eleve, g] : {std::pair{durand, 1}, {durand, 5}, {martin, 1}, {martin, 2}})
        ASSERT_TRUE(GroupeAjouterEleve(eleve, G(g), P, Y));
    for (auto [eleve, g] : {std::pair{martin, 1}, {martin, 2}, {durand, 2}, {martin, 3}}) {
        EnregistrementCourant<LigneGroupeEleveImport>(GroupesElevesImport) = {G(g), eleve};
        ASSERT_TRUE(StockageAjouterRecord(GroupesElevesImport));
    }
    CalculerChangementsGroupesImport([](const std::string& nom) { return nom != "G9" && nom != "G5"; });
    // the fifth group, named G9 and unknown to the file, is neither left nor entered
    EXPECT_EQ(Lignes(), "DURAND | G1 > G2 | MARTIN | - > G3");
}

// Provisional rows become rows of the base; a row entering what it leaves goes with its header;
// a row whose staging class or group, or their base record, is not found is dropped and told.
TEST_F(ChangementsClassesEssai, ResolutionEtLignesIntrouvables) {
    const uint32_t sB = ClasseProvisoire("3B", ClasseIdentDHandle(K('B')));
    const uint32_t sA = ClasseProvisoire("4A", ClasseIdentDHandle(K('A')));
    const uint32_t sX = ClasseProvisoire("5X", 987654);
    const uint32_t gY = GroupeProvisoire("GY", 0);
    const uint32_t g3 = GroupeProvisoire("G3", GroupeIdentParNom("G3"));
    ASSERT_TRUE(AjouterEnteteChangements(Ident(durand)));
    ASSERT_TRUE(AjouterChangementClasse(Ident(durand), K('A'), sB, true, P + 9, P + 10));
    Groupes(durand, {}, {g3, gY}, {});
    ASSERT_TRUE(AjouterEnteteChangements(Ident(martin)));
    ASSERT_TRUE(AjouterChangementClasse(Ident(martin), K('A'), sA, true, P + 9, P + 10));
    ASSERT_TRUE(AjouterChangementClasse(Ident(martin), K('C'), sX, true, P + 9, P + 10));
    std::vector<ChangementNonApplique> ecartes;
    ResoudreChangementsClasses(ecartes);
    EXPECT_EQ(Lignes(), "DURAND | A > B | - > G3");
    ASSERT_EQ(ecartes.size(), 2u);
    EXPECT_EQ(ecartes[0].Eleve, "DURAND Paul");
    EXPECT_FALSE(ecartes[0].EstClasse);
    EXPECT_NE(ecartes[0].Changement.find("GY"), std::string::npos) << ecartes[0].Changement;
    EXPECT_EQ(ecartes[0].Raison, TraduireCle("EcnMAJClassePostImportGroupeIntrouvable"));
    EXPECT_EQ(ecartes[1].Eleve, "MARTIN Paul");
    EXPECT_TRUE(ecartes[1].EstClasse);
    EXPECT_NE(ecartes[1].Changement.find("5X"), std::string::npos) << ecartes[1].Changement;
    EXPECT_EQ(ecartes[1].Raison, TraduireCle("EcnMAJClassePostImportClasseIntrouvable"));
}

// Rows that all resolve away leave the table empty.
TEST_F(ChangementsClassesEssai, ToutSeResoutEnRien) {
    const uint32_t sA = ClasseProvisoire("4A", ClasseIdentDHandle(K('A')));
    ASSERT_TRUE(AjouterEnteteChangements(Ident(durand)));
    ASSERT_TRUE(AjouterChangementClasse(Ident(durand), K('A'), sA, true, P + 9, P + 10));
    std::vector<ChangementNonApplique> ecartes;
    ResoudreChangementsClasses(ecartes);
    EXPECT_EQ(NombreChangementsClasses(), 0u);
    EXPECT_TRUE(ecartes.empty());
}

// Selecting a pupil selects all his rows and only his; only selected rows are applied, and nothing
// is written before.
TEST_F(ChangementsClassesEssai, SelectionParEleveEtApplication) {
    for (uint32_t e : {durand, martin}) {
        ASSERT_EQ(AffecterEleveALaClasse(e, K('A'), P, Y), ResultatPlacement::Fait);
        ASSERT_TRUE(GroupeAjouterEleve(e, G(1), P, Y));
        ASSERT_TRUE(AjouterEnteteChangements(Ident(e)));
        ASSERT_TRUE(AjouterChangementClasse(Ident(e), K('A'), K('B'), false, P + 29, P + 30));
        Groupes(e, {G(2)}, {}, {G(1)});
    }
    EXPECT_EQ(Lignes(), "DURAND | A > B | G1 > G2 | MARTIN | A > B | G1 > G2");
    EXPECT_TRUE(BasculerSelectionEleve(NumeroEntete(martin)));
    EXPECT_EQ(Lignes(), "DURAND | A > B | G1 > G2 | MARTIN+ | A > B+ | G1 > G2+");
    EXPECT_EQ(CompterElevesSelectionnes(), 1u);
    EXPECT_EQ(GenresChangements(), 3);
    EXPECT_EQ(Classes(martin), "A") << "nothing applied before validation";
    EXPECT_TRUE(AppliquerChangementsClasses(false).empty());
    EXPECT_EQ(LireClasseEleveALaDate(martin, P + 30), K('B'));
    EXPECT_EQ(LireClasseEleveALaDate(martin, P + 29), K('A'));
    EXPECT_EQ(GroupesDe(martin), "G2") << "left for the whole year, no mark there";
    EXPECT_EQ(GroupesDe(durand), "G1");
    EXPECT_EQ(Classes(durand), "A");
    // deselecting again, then all, then none
    EXPECT_FALSE(BasculerSelectionEleve(NumeroEntete(martin)));
    SelectionnerTousChangements(true);
    EXPECT_EQ(CompterElevesSelectionnes(), 2u);
    SelectionnerTousChangements(false);
    EXPECT_FALSE(ChangementSelectionne());
}

// A move into a class over a period holding marks of the pupil is refused: it comes back with the
// pupil and the reason, the pupil's other changes being applied.
TEST_F(ChangementsClassesEssai, DeplacementRefusePourNotes) {
    ASSERT_EQ(AffecterEleveALaClasse(durand, K('A'), P, Y), ResultatPlacement::Fait);
    ASSERT_EQ(AffecterEleveALaClasse(martin, K('A'), P, Y), ResultatPlacement::Fait);
    NotesDonnees.CompterNotesEntreDates = [&](uint32_t qui, double debut, double fin) {
        return qui == durand && debut <= P + 40 && fin >= P + 40 ? 1u : 0u;
    };
    for (uint32_t e : {durand, martin}) {
        ASSERT_TRUE(AjouterEnteteChangements(Ident(e)));
        ASSERT_TRUE(AjouterChangementClasse(Ident(e), K('A'), K('C'), false, P + 29, P + 30));
    }
    Groupes(durand, {G(3)}, {}, {});
    SelectionnerTousChangements(true);
    const std::vector<ChangementNonApplique> refus = AppliquerChangementsClasses(false);
    ASSERT_EQ(refus.size(), 1u);
    EXPECT_EQ(refus[0].IdentEleve, Ident(durand));
    EXPECT_EQ(refus[0].Eleve, "DURAND Paul");
    EXPECT_TRUE(refus[0].EstClasse);
    EXPECT_EQ(refus[0].Changement, TraduireCle("EcnMAJClassePostImportClasse") + " A -> " +
                                       TraduireCle("EcnMAJClassePostImportClasse") + " C");
    EXPECT_EQ(refus[0].Raison, TraduireCle("EcnMAJClassePostImportRefusNotes"));
    EXPECT_EQ(Classes(durand), "A");
    EXPECT_EQ(GroupesDe(durand), "G3");
    EXPECT_EQ(LireClasseEleveALaDate(martin, P + 30), K('C'));
}

} // namespace
