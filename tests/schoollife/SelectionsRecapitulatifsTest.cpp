// The recaps' and statistics' criteria follow the base they name: every item once a base opens,
// then each class, reason, regime, teacher or subject created or deleted joins or leaves them.
#include <gtest/gtest.h>

#include <string>

#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/EssaiQuinzaine.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"

using namespace tvl;

namespace {

class SelectionsRecapitulatifs_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
    }
    void TearDown() override {
        SelectionsAbsencesLiberer();
        essai::RendreBase();
    }
    static std::string Ensemble(const LongSet& s) {
        std::string t;
        for (uint32_t i = 1; i <= s.Nombre; ++i) t += (t.empty() ? "" : " ") + std::to_string(s[i]);
        return t;
    }
    essai::Quinzaine annee;
};

// The three records take every item at the opening, and each item created or deleted after.
TEST_F(SelectionsRecapitulatifs_, SuiventLesTables) {
    SelectionsAbsencesLiberer();
    ASSERT_TRUE(MotifRetardCreer("BUS"));
    const uint32_t retard = StockageNumeroRecordCourant(UniteMotifsRetard().Table());
    // Not yet built: a reason created now is not added.
    ASSERT_TRUE(MotifAbsenceCreer("SPORT"));
    EXPECT_EQ(SelectionsAbsences[1].MotifsAbsence.Nombre, 0u);
    ReinitialiserSelectionsRecapitulatifs();
    const std::string motifs = Ensemble(SelectionsAbsences[0].MotifsAbsence);
    ASSERT_TRUE(MotifAbsenceCreer("STAGE"));
    const uint32_t stage = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
    ASSERT_TRUE(CreerRegimeEleve("INTERNE", 2));
    const uint32_t regime = StockageNumeroRecordCourant(UniteRegimesEleve().Table());
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
    const uint32_t professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(MotifsRetardSupprimerParNumero(retard));
    for (const CriteresRecapAbsRet& b : SelectionsAbsences) {
        EXPECT_EQ(Ensemble(b.MotifsAbsence), motifs + " " + std::to_string(stage));
        EXPECT_EQ(Ensemble(b.MotifsRetard), "0") << "the deleted lateness reason leaves";
        uint32_t position = 0;
        EXPECT_TRUE(LongSetChercher(0, b.Regimes, position) && LongSetChercher(regime, b.Regimes, position));
        EXPECT_TRUE(LongSetChercher(professeur, b.Professeurs, position));
        EXPECT_EQ(Ensemble(b.Jours), "0 1 2 3 4") << "Saturday and Sunday closed";
        EXPECT_EQ(Ensemble(b.Creneaux), "0 1 2 3");
        EXPECT_EQ(int(b.GenreStatut) * 100 + int(b.LigneOuColonne) * 10 + int(b.Comptabilisation), 111);
    }
    SelectionsAbsencesLiberer();
    EXPECT_EQ(SelectionsAbsences[2].MotifsAbsence.Nombre, 0u);
}

// The classes and the subjects announce their creations themselves, after their own follow-up:
// a class or subject made by the user joins the three records, and leaves them when deleted.
TEST_F(SelectionsRecapitulatifs_, SuiventClassesEtMatieres) {
    ReinitialiserSelectionsRecapitulatifs();
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerMatiere("Dessin", "DES", 0, 0, false));
    const uint32_t matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
    uint32_t position = 0;
    for (const CriteresRecapAbsRet& b : SelectionsAbsences) {
        EXPECT_TRUE(LongSetChercher(classe, b.Classes, position));
        EXPECT_TRUE(LongSetChercher(matiere, b.Matieres, position));
    }
    LongSet classes{};
    LongSetAjouter(classe, classes);
    EXPECT_TRUE(SupprimerClassesSelection(classes));
    LongSetLiberer(classes);
    ASSERT_TRUE(SupprimerMatiereParHandle(matiere));
    for (const CriteresRecapAbsRet& b : SelectionsAbsences) {
        EXPECT_FALSE(LongSetChercher(classe, b.Classes, position)) << "the deleted class leaves";
        EXPECT_FALSE(LongSetChercher(matiere, b.Matieres, position)) << "the deleted subject leaves";
    }
}

// A teacher brought back from the archive by a creation is announced as created: he joins the
// three records again, as a new one does.
TEST_F(SelectionsRecapitulatifs_, UnProfesseurRameneDeLArchiveLesRejoint) {
    ASSERT_TRUE(CreerProfesseur("DURAND", "Luc"));
    const uint32_t professeur = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(ArchiverProfesseur());
    ReinitialiserSelectionsRecapitulatifs();
    uint32_t position = 0;
    for (CriteresRecapAbsRet& b : SelectionsAbsences) LongSetSupprimer(professeur, b.Professeurs);
    ASSERT_TRUE(CreerProfesseur("Durand", "Luc"));
    ASSERT_EQ(StockageNumeroRecordCourant(UniteProfesseurs().Table()), professeur);
    for (const CriteresRecapAbsRet& b : SelectionsAbsences) EXPECT_TRUE(LongSetChercher(professeur, b.Professeurs, position));
}

} // namespace
