// The per-pupil recap's figures for a fixture pupil against values worked out by hand from the
// timetable of essai::EmploiDuTemps: missed course time, half-days in the three modes and their
// totals, the subject detail over the period (its last day whole) and for a selected absence, the
// lists' ranks, and the sorts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "foundation/Times.h"
#include "recordstore/Stockage.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "schoollife/pupil/RecapAbsRet.h"
#include "tables/EssaiCours.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

class RecapAbsRet_ : public essai::EssaiEmploiDuTemps {
protected:
    essai::GardeCrochet<EtatAffichagePeriodes> periodes_{AffichagePeriodes};
    essai::GardeCrochet<bool> dossier_{VueDossierEleveAffichee};
    essai::GardeCrochet<char> separateur_{SeparateurDecimal};
    essai::GardeCrochet<uint8_t> mode_{ModeDemiJourneesRecapAbsRet};
    // hours of sixty minutes, one place each, whatever grid an earlier test left
    essai::GardeCrochet<PasGrilleHoraire> grille_{GrilleHoraireBase};

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        // The pupil file's period.
        VueDossierEleveAffichee = true;
        SeparateurDecimal = ',';
        GrilleHoraireBase = PasGrilleHoraire{};
    }
    void TearDown() override {
        LignesEvenementsLibererTable();
        EssaiEmploiDuTemps::TearDown();
    }
    static void Periode(double de, double a) {
        AffichagePeriodes.Selection.DateDebut = de;
        AffichagePeriodes.Selection.DateFin = a;
    }
    static uint32_t Absence_(uint32_t eleve, uint32_t debut, uint32_t fin, uint32_t motif = 0) {
        EXPECT_TRUE(AbsenceCreer(eleve, motif, debut, fin, 0));
        return StockageNumeroRecordCourant(UniteAbsences().Table());
    }
    // The absence rows' sources in list order.
    static std::vector<int32_t> Absences() {
        std::vector<int32_t> v;
        for (const LigneEvenementEleve& l : LignesRecapAbsRet(kEvenementAbsence)) v.push_back(l.Source);
        return v;
    }
    static std::optional<LigneEvenementEleve> LigneDe(uint8_t genre, int32_t source) {
        for (const LigneEvenementEleve& l : LignesRecapAbsRet(genre))
            if (l.Source == source) return l;
        return std::nullopt;
    }
    struct Detail {
        std::string Libelle;
        bool Gras;
        int32_t Selection, Total;
        bool operator==(const Detail&) const = default;
    };
    // With that absence row chosen (none without it).
    static std::vector<Detail> Details(const std::optional<LigneEvenementEleve>& choisie = std::nullopt) {
        std::vector<Detail> v;
        for (const DetailMatiereRecap& d : CalculerDetailParMatiere(LignesRecapAbsRet(kEvenementAbsence), choisie ? &*choisie : nullptr))
            v.push_back({d.Libelle, d.Gras, d.MinutesSelection, d.MinutesTotal});
        return v;
    }
};

// Alice's week 3: from Tuesday 15 at 8h to Friday 18 at 12h she misses Tuesday's maths (one hour),
// Wednesday's group maths (one), not Thursday's (cancelled), and Friday's two hours of Latin: 4 h,
// seven worked half-days (Wednesday afternoon is not worked). Monday 21 at 9h (week 4, a B week) she
// misses one hour of French, one half-day, half of its two places: 0.50 computed.
TEST_F(RecapAbsRet_, ChiffresDUneEleveEnTroisModes) {
    const uint32_t semaine = Absence_(e.alice, Q::Place(15, 0), Q::Place(18, 3));
    const uint32_t lundi = Absence_(e.alice, Q::Place(21, 1), Q::Place(21, 1));
    Absence_(e.alice, Q::Place(5, 10), Q::Place(5, 10)); // October: out of the period
    Periode(Q::Jour(14), Q::Jour(25));
    ASSERT_TRUE(RemplirRecapAbsRetEleve(e.alice, kRecapAbsences));
    ASSERT_EQ(RecapAbsRetNombreLignes(kEvenementAbsence), 2u);
    EXPECT_EQ(Absences(), (std::vector<int32_t>{int32_t(semaine), int32_t(lundi)}));

    struct Cas {
        uint8_t mode;
        const char *semaine, *lundi, *total;
    };
    for (const Cas& c : {Cas{kDJRecapBrutes, "7", "1", "8"}, Cas{kDJRecapCalculees, "7,00", "0,50", "7,50"}}) {
        SCOPED_TRACE(int(c.mode));
        const LigneEvenementEleve* premiere = LigneRecapAbsRet(kEvenementAbsence, 1);
        ASSERT_NE(premiere, nullptr);
        EXPECT_EQ(TexteDemiJourneesAbsenceRecap(*premiere, c.mode), c.semaine);
        EXPECT_EQ(TexteHeuresCoursAbsenceRecap(*premiere), "4h00");
        const LigneEvenementEleve* seconde = LigneRecapAbsRet(kEvenementAbsence, 2);
        ASSERT_NE(seconde, nullptr);
        EXPECT_EQ(TexteDemiJourneesAbsenceRecap(*seconde, c.mode), c.lundi);
        EXPECT_EQ(TexteHeuresCoursAbsenceRecap(*seconde), "1h00");
        EXPECT_EQ(TexteTotalDemiJourneesRecap(e.alice, c.mode, LignesRecapAbsRet(kEvenementAbsence)), c.total);
    }
    EXPECT_EQ(TexteTotalHeuresCoursRecap(LignesRecapAbsRet(kEvenementAbsence)), "5h00");
    // Places of 55 minutes: the course time counts the base's minutes per place, as the absence
    // lists do.
    {
        essai::GardeCrochet<PasGrilleHoraire> grille{GrilleHoraireBase};
        GrilleHoraireBase.MinutesParPlace = 55;
        ASSERT_NE(LigneRecapAbsRet(kEvenementAbsence, 2), nullptr);
        EXPECT_EQ(TexteHeuresCoursAbsenceRecap(*LigneRecapAbsRet(kEvenementAbsence, 2)), "0h55");
        EXPECT_EQ(TexteTotalHeuresCoursRecap(LignesRecapAbsRet(kEvenementAbsence)), "4h35");
    }
    // The report card's count of each absence as stored, its total over the period.
    const std::vector<LigneEvenementEleve> absences = LignesRecapAbsRet(kEvenementAbsence);
    ASSERT_EQ(absences.size(), 2u);
    EXPECT_EQ(TexteTotalDemiJourneesRecap(e.alice, kDJRecapBulletin, absences),
              TexteCentiemesRecap(absences[0].DemiJourneesBulletin + absences[1].DemiJourneesBulletin));

    // A pupil without absence: every total a dash, in each mode.
    ASSERT_TRUE(RemplirRecapAbsRetEleve(e.bruno, kRecapAbsences));
    EXPECT_EQ(RecapAbsRetNombreLignes(kEvenementAbsence), 0u);
    for (uint8_t mode : {kDJRecapBrutes, kDJRecapCalculees, kDJRecapBulletin}) EXPECT_EQ(TexteTotalDemiJourneesRecap(e.bruno, mode, LignesRecapAbsRet(kEvenementAbsence)), "-") << int(mode);
    EXPECT_EQ(TexteTotalHeuresCoursRecap(LignesRecapAbsRet(kEvenementAbsence)), "-");
    EXPECT_FALSE(RemplirRecapAbsRetEleve(999, kRecapAbsences));
}

TEST_F(RecapAbsRet_, CentiemesAvecLeSeparateurDeLUtilisateur) {
    struct Cas {
        char separateur;
        int32_t centiemes;
        const char* texte;
    };
    for (const Cas& c : {Cas{',', 125, "1,25"}, Cas{'.', 125, "1.25"}, Cas{',', 5, "0,05"}, Cas{',', 1200, "12,00"}}) {
        SeparateurDecimal = c.separateur;
        EXPECT_EQ(TexteCentiemesRecap(c.centiemes), c.texte);
    }
}

// The detail counts each absence within the period's places, the last day whole; a selected absence
// counts from its start to its end and makes its subjects bold.
TEST_F(RecapAbsRet_, DetailParMatiereEtAbsenceChoisie) {
    const uint32_t semaine = Absence_(e.alice, Q::Place(15, 0), Q::Place(18, 3));
    const uint32_t lundi = Absence_(e.alice, Q::Place(21, 1), Q::Place(21, 1));
    Periode(Q::Jour(14), Q::Jour(21));
    ASSERT_TRUE(RemplirRecapAbsRetEleve(e.alice, kRecapAbsences));
    EXPECT_EQ(Details(), (std::vector<Detail>{{"FRANCAIS", false, 0, 60}, {"LATIN", false, 0, 120}, {"MATHS", false, 0, 120}}));
    EXPECT_EQ(Details(LigneDe(kEvenementAbsence, int32_t(lundi))),
              (std::vector<Detail>{{"FRANCAIS", true, 60, 60}, {"LATIN", false, 0, 120}, {"MATHS", false, 0, 120}}));

    // The period ends on Friday 18: Friday's Latin (8h-10h) counts whole; ending on Thursday the
    // absence is listed, its Latin left out of the totals but not out of its own minutes.
    Periode(Q::Jour(14), Q::Jour(18));
    ASSERT_TRUE(RemplirRecapAbsRetEleve(e.alice, kRecapAbsences));
    EXPECT_EQ(Details(), (std::vector<Detail>{{"LATIN", false, 0, 120}, {"MATHS", false, 0, 120}}));
    Periode(Q::Jour(14), Q::Jour(17));
    ASSERT_TRUE(RemplirRecapAbsRetEleve(e.alice, kRecapAbsences));
    ASSERT_EQ(RecapAbsRetNombreLignes(kEvenementAbsence), 1u);
    EXPECT_EQ(Details(LigneDe(kEvenementAbsence, int32_t(semaine))), (std::vector<Detail>{{"MATHS", true, 120, 120}}));
    // The rows and the absences' cursor are where they were.
    const std::vector<int32_t> lignesAvant = Absences();
    const uint32_t absenceAvant = StockageNumeroRecordCourant(UniteAbsences().Table());
    Details(LigneDe(kEvenementAbsence, int32_t(semaine)));
    EXPECT_EQ(Absences(), lignesAvant);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteAbsences().Table()), absenceAvant);
}

// Receivable sorts the non-receivable first, settled the settled first, course hours the most first;
// the lateness rows follow the absences' in the kind index.
TEST_F(RecapAbsRet_, TrisEtRangsDesListes) {
    const uint32_t a = Absence_(e.alice, Q::Place(15, 0), Q::Place(15, 3));
    const uint32_t b = Absence_(e.alice, Q::Place(16, 0), Q::Place(16, 1));
    const uint32_t c = Absence_(e.alice, Q::Place(18, 0), Q::Place(18, 3));
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), a));
    ASSERT_TRUE(AbsenceModifierRecevabilite(true));
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), b));
    ASSERT_TRUE(AbsenceModifierReglement(true));
    ASSERT_TRUE(RetardCreer(e.alice, Q::Place(22, 0), 0, 0, "", 5));
    const int32_t retard = int32_t(StockageNumeroRecordCourant(UniteRetards().Table()));
    Periode(Q::Jour(14), Q::Jour(25));
    ASSERT_TRUE(RemplirRecapAbsRetEleve(e.alice, kRecapAbsencesEtRetards));
    ASSERT_EQ(RecapAbsRetNombreLignes(kEvenementRetard), 1u);
    const LigneEvenementEleve* ligneRetard = LigneRecapAbsRet(kEvenementRetard, 1);
    ASSERT_NE(ligneRetard, nullptr);
    EXPECT_EQ(ligneRetard->Source, retard);
    // Tuesday 22 at 8h, week 4: the French course that replaced the maths.
    EXPECT_EQ(TexteMatiereRetardRecap(*ligneRetard), "FRANCAIS");
    EXPECT_EQ(LigneRecapAbsRet(kEvenementRetard, 2), nullptr);

    const auto ia = int32_t(a), ib = int32_t(b), ic = int32_t(c);
    struct Cas {
        int colonne;
        std::vector<int32_t> ordre;
    };
    for (const Cas& k : {Cas{5, {ib, ic, ia}}, Cas{8, {ib, ia, ic}}, Cas{3, {ic, ia, ib}}, Cas{1, {ia, ib, ic}}}) {
        TrierAffichageDesAbsences(k.colonne, kDJRecapBrutes);
        EXPECT_EQ(Absences(), k.ordre) << k.colonne;
    }
    ASSERT_NE(LigneRecapAbsRet(kEvenementRetard, 1), nullptr);
    EXPECT_EQ(LigneRecapAbsRet(kEvenementRetard, 1)->Source, retard);
}

// Lateness sorted on the subject follows the subjects' labels (FRANCAIS, LATIN, MATHS), not the order
// they were created in (MATHS, FRANCAIS, LATIN); on the date, the day order comes back.
TEST_F(RecapAbsRet_, RetardsTriesSurLeLibelleDeLaMatiere) {
    const auto retard = [this](uint32_t place) {
        EXPECT_TRUE(RetardCreer(e.alice, place, 0, 0, "", 5));
        return int32_t(StockageNumeroRecordCourant(UniteRetards().Table()));
    };
    retard(Q::Place(15, 1)); // maths
    retard(Q::Place(18, 0)); // Latin
    const int32_t francais = retard(Q::Place(22, 0));
    Periode(Q::Jour(14), Q::Jour(25));
    ASSERT_TRUE(RemplirRecapAbsRetEleve(e.alice, kRecapRetards));
    const auto ordre = [] {
        std::vector<std::string> v;
        for (const LigneEvenementEleve& l : LignesRecapAbsRet(kEvenementRetard)) v.push_back(TexteMatiereRetardRecap(l));
        return v;
    };
    TrierAffichageDesRetards(4);
    EXPECT_EQ(ordre(), (std::vector<std::string>{"FRANCAIS", "LATIN", "MATHS"}));
    ASSERT_NE(LigneRecapAbsRet(kEvenementRetard, 1), nullptr);
    EXPECT_EQ(LigneRecapAbsRet(kEvenementRetard, 1)->Source, francais);
    TrierAffichageDesRetards(1);
    EXPECT_EQ(ordre(), (std::vector<std::string>{"MATHS", "LATIN", "FRANCAIS"}));
    ASSERT_NE(LigneRecapAbsRet(kEvenementRetard, 3), nullptr);
    EXPECT_EQ(LigneRecapAbsRet(kEvenementRetard, 3)->Source, francais);
}

} // namespace
