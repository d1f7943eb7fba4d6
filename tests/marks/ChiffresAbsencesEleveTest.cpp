// A pupil's absence and lateness figures by period and by month over the school year of the absence
// counts' tests (1 September 2026 to 4 July 2027), worked out by hand: the month lines in school
// order cut to the year, the period lines of each scheme, and a pupil without a class after one with
// absences.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/DateHeure.h"
#include "marks/fiche/ChiffresAbsencesEleve.h"
#include "objectdb/Traduction.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiQuinzaine.h"
#include "tables/EssaiTables.h"
#include "tables/Referentiels.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

using CaQ = essai::Quinzaine;

class ChiffresAbsences : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        // T2 from 1 December, T3 from 1 March to 30 June; S2 from 1 February to 30 June.
        quinzaine.calendrier.Bornes = {CaQ::Jour(1, 12), CaQ::Jour(1, 3), CaQ::Jour(30, 6), CaQ::Jour(1, 2),
                                       CaQ::Jour(30, 6), CaQ::Jour(4, 7)};
        ASSERT_TRUE(CreerClasse("4B"));
        classe = NumeroCourant(UniteClasses());
        eleve = CaNouvelEleve("DURAND");
        sansClasse = CaNouvelEleve("MARTIN");
        ASSERT_TRUE(CreerRelationClasseEleve(classe, eleve, CaQ::Jour(1), CaQ::Jour(4, 7)));
        // Monday 7 September all day (2 half-days); Monday 7 December morning (1, justified);
        // Wednesday 31 March afternoon is not worked, its morning is (1). Lateness on Friday 11
        // September, Monday 11 January and Friday 20 August 2027, after the year's last day.
        ASSERT_TRUE(AbsenceCreer(eleve, 0, CaQ::Place(7, 0), CaQ::Place(7, 3), 0));
        ASSERT_TRUE(AbsenceCreer(eleve, 0, CaQ::Place(7, 0, 12), CaQ::Place(7, 1, 12), 0));
        ASSERT_TRUE(AbsenceModifierRecevabilite(true));
        ASSERT_TRUE(AbsenceCreer(eleve, 0, CaQ::Place(31, 0, 3), CaQ::Place(31, 3, 3), 0));
        ASSERT_TRUE(RetardCreer(eleve, CaQ::Place(11, 0), 0, 0, "", 5));
        ASSERT_TRUE(RetardCreer(eleve, CaQ::Place(11, 0, 1), 0, 0, "", 5));
        ASSERT_TRUE(RetardCreer(eleve, CaQ::Place(20, 0, 8), 0, 0, "", 5));
    }
    void TearDown() override { essai::RendreBase(); }

    static uint32_t CaNouvelEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return NumeroCourant(UniteEleves());
    }
    static void CaCalculerPour(uint32_t n) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), n));
        DefinirLibellesPeriodesClasse();
    }
    static void CaVerifierLigne(const TypeAffichageAbsencesVS& l, float dj, float justifiees, float retards) {
        EXPECT_FLOAT_EQ(l.DemiJournees, dj);
        EXPECT_FLOAT_EQ(l.Justifiees, justifiees);
        EXPECT_FLOAT_EQ(l.NonJustifiees, dj - justifiees);
        EXPECT_FLOAT_EQ(l.Retards, retards);
    }

    CaQ quinzaine;
    uint32_t classe = 0, eleve = 0, sansClasse = 0;
};

TEST_F(ChiffresAbsences, MoisDeLAnneeScolaireCoupesALAnnee) {
    struct Cas {
        const char* Nom;
        double PremierJour;
        uint32_t Decalage;
        double Premier, Dernier;
    } cas[] = {
        {"September from the first day", CaQ::Jour(1), 0, CaQ::Jour(1), CaQ::Jour(30)},
        {"a year starting on the 3rd cuts its first month", CaQ::Jour(3), 0, CaQ::Jour(3), CaQ::Jour(30)},
        {"February of a common year", CaQ::Jour(1), 5, CaQ::Jour(1, 2), CaQ::Jour(28, 2)},
        {"December ends on the 31st", CaQ::Jour(1), 3, CaQ::Jour(1, 12), CaQ::Jour(31, 12)},
        {"July cut to the year's last day", CaQ::Jour(1), 10, CaQ::Jour(1, 7), CaQ::Jour(4, 7)},
        {"August after the last day is empty", CaQ::Jour(1), 11, CaQ::Jour(1, 8), CaQ::Jour(4, 7)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        quinzaine.calendrier.PremierJour = c.PremierJour;
        double premier = 0, dernier = 0;
        BornesMoisScolaire(c.Decalage, premier, dernier);
        EXPECT_EQ(premier, c.Premier);
        EXPECT_EQ(dernier, c.Dernier);
    }
    std::string texte = "inchangé";
    NomMois(12, texte);
    EXPECT_EQ(texte, "inchangé");
    NomMois(-1, texte);
    EXPECT_EQ(texte, "inchangé");
    NomMois(8, texte);
    EXPECT_EQ(texte, TraduireCle("TvlMoisSeptembre"));
}

TEST_F(ChiffresAbsences, MoisEtPeriodesParGenre) {
    struct Cas {
        const char* Nom;
        uint8_t Genre;
        uint32_t Periodes;
        const char* Libelle1;
        // Per period line: half-days, justified, lateness.
        float Chiffres[3][3];
    } cas[] = {
        {"trimesters", 1, 3, "TvlFicheTrimestre1", {{2, 0, 1}, {1, 1, 1}, {1, 0, 0}}},
        {"semesters", 2, 2, "TvlFicheSemestre1", {{3, 1, 2}, {1, 0, 0}, {0, 0, 0}}},
        // The year's lateness covers 365 days: 20 August counts though the year ends on 4 July.
        {"continuous", 3, 1, "TvlFicheAnnee", {{4, 1, 3}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classe, c.Genre));
        CaCalculerPour(eleve);
        ASSERT_EQ(AbsencesVS.NombrePeriodes, c.Periodes);
        EXPECT_EQ(AbsencesVS.Periodes[0].Libelle, TraduireCle(c.Libelle1));
        for (uint32_t p = 0; p < 3; ++p) {
            SCOPED_TRACE(p + 1);
            CaVerifierLigne(AbsencesVS.Periodes[p], c.Chiffres[p][0], c.Chiffres[p][1], c.Chiffres[p][2]);
        }
        // Months in school order: September first, August last.
        EXPECT_EQ(AbsencesVS.Mois[0].Libelle, TraduireCle("TvlMoisSeptembre"));
        EXPECT_EQ(AbsencesVS.Mois[11].Libelle, TraduireCle("TvlMoisAout"));
        EXPECT_EQ(AbsencesVS.PositionsMois[8], 1u);
        EXPECT_EQ(AbsencesVS.PositionsMois[7], 12u);
        EXPECT_EQ(AbsencesVS.PositionsMois[0], 5u);
        CaVerifierLigne(AbsencesVS.Mois[0], 2, 0, 1);
        CaVerifierLigne(AbsencesVS.Mois[3], 1, 1, 0);
        CaVerifierLigne(AbsencesVS.Mois[4], 0, 0, 1);
        CaVerifierLigne(AbsencesVS.Mois[6], 1, 0, 0);
        // August lies after the year's last day: its lateness is not in any month.
        CaVerifierLigne(AbsencesVS.Mois[11], 0, 0, 0);
    }
}

TEST_F(ChiffresAbsences, EleveSansClasseApresUnEleveAvecAbsences) {
    CaCalculerPour(eleve);
    ASSERT_EQ(AbsencesVS.NombrePeriodes, 3u);
    ASSERT_GT(AbsencesVS.Periodes[0].DemiJournees, 0.0f);
    CaCalculerPour(sansClasse);
    EXPECT_EQ(AbsencesVS.NombrePeriodes, 0u);
    for (const TypeAffichageAbsencesVS& l : AbsencesVS.Periodes) {
        EXPECT_TRUE(l.Libelle.empty());
        CaVerifierLigne(l, 0, 0, 0);
    }
    for (const TypeAffichageAbsencesVS& l : AbsencesVS.Mois) CaVerifierLigne(l, 0, 0, 0);
    EXPECT_EQ(AbsencesVS.Mois[0].Libelle, TraduireCle("TvlMoisSeptembre")) << "the months are still named";
}

} // namespace
