// The shares per reason over the two-class timetable, worked out by hand: absences without reason
// sorted first, a reason used only by an unselected class weighing in the establishment's shares,
// class shares adding up to 100 %, the health, not-receivable and inside shares, the classes' mean
// rates per pupil in raw half-days and in course hours (a pupil without absence counting 0 %, a tie
// rounded to even), and the lateness counts of a pupil who changed class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/stats/StatMotifAbsRet.h"
#include "tables/EssaiCours.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

class StatMotifAbsRet_ : public essai::EssaiEmploiDuTemps {
protected:
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<std::string> tri_{ColonneTriStatMotif};

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        AujourdhuiPeriodes = [] { return Q::Jour(30, 10); };
        emma = e.UnEleve("EMMA");
        ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, emma, Q::Jour(1), Q::Jour(4, 7)));
        famille = MotifAbsence_("FAMILLE");
        maladie = MotifAbsence_("MALADIE");
        voyage = MotifAbsence_("VOYAGE");
        ColonneTriStatMotif = NomsColonnesStatMotif[0];
    }
    void TearDown() override {
        LibererStatMotifAbsRet();
        EssaiEmploiDuTemps::TearDown();
    }

    static uint32_t MotifAbsence_(const char* libelle) {
        EXPECT_TRUE(MotifAbsenceCreer(libelle));
        return StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
    }
    static uint32_t MotifRetard_(const char* libelle) {
        EXPECT_TRUE(MotifRetardCreer(libelle));
        return StockageNumeroRecordCourant(UniteMotifsRetard().Table());
    }
    // An absence with its three flags set as given (health, receivable, outside the school).
    static void Absence_(uint32_t eleve, uint32_t debut, uint32_t fin, uint32_t motif, bool sante, bool recevable, bool hors) {
        ASSERT_TRUE(AbsenceCreer(eleve, motif, debut, fin, 0));
        ASSERT_TRUE(AbsenceModifierCauseSante(sante));
        ASSERT_TRUE(AbsenceModifierRecevabilite(recevable));
        ASSERT_TRUE(AbsenceModifierHorsEtablissement(hors));
    }
    static void Retard_(uint32_t eleve, uint32_t place, uint32_t motif) { ASSERT_TRUE(RetardCreer(eleve, place, motif, 0, "", 5)); }

    static void Construire(uint8_t vue, uint8_t mode, const std::vector<uint32_t>& classes, double debut, double fin) {
        ActiverContexteStatMotifAbsRet(vue);
        DefinirFenetreStatMotif(debut, fin);
        StatMotifAbsRet.Comptabilisation = mode;
        for (uint32_t c : classes) LongSetAjouter(c, StatMotifAbsRet.Classes);
        ConstruireStatMotifAbsRet();
    }

    struct Rangee {
        std::string Libelle, Code, TauxClasse, TauxEtab;
        uint32_t Couleur = 0;
        bool operator==(const Rangee&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& o, const Rangee& r) {
        return o << r.Libelle << "|" << r.Code << "|" << r.TauxClasse << "|" << r.TauxEtab << "|" << std::hex << r.Couleur;
    }
    static std::vector<Rangee> Rangees() {
        std::vector<Rangee> v;
        for (uint32_t p = 1; p <= CompterLignesStatMotif(); ++p) {
            if (!AllerALaLigneStatMotif(p)) break;
            v.push_back({LireLibelleMotifStatMotif(), LireCodeMotifStatMotif(), StatMotifTexteColStatClasseTauxClasse(),
                         StatMotifTexteColStatClasseTauxEtab(), LireCouleurMotifStatMotif()});
        }
        return v;
    }
    static uint32_t SommeTauxClasse() {
        uint32_t s = 0;
        for (uint32_t p = 1; p <= CompterLignesStatMotif(); ++p)
            if (AllerALaLigneStatMotif(p)) s += LigneCouranteStatMotif().TauxClasse;
        return s;
    }
    static uint32_t CouleurMotif(uint32_t motif) { return LireEnregistrement<MotifAbsence>(motif)->Couleur; }
    static std::string CodeMotif(uint32_t motif) { return LireEnregistrement<MotifAbsence>(motif)->Code.Texte(); }

    // Week 7, Monday 12 to Friday 16 October (a public holiday), 6A selected, raw half-days. By hand:
    // 6A (ALICE): none 2, MALADIE 1, FAMILLE 2, sum 5; the establishment adds BRUNO's (5B) MALADIE 1
    // and VOYAGE 2, sum 8.
    void SemaineDOctobre() {
        Absence_(e.alice, Q::Place(12, 0, 10), Q::Place(12, 3, 10), 0, false, true, false);
        Absence_(e.alice, Q::Place(13, 0, 10), Q::Place(13, 1, 10), maladie, true, true, true);
        Absence_(e.alice, Q::Place(15, 0, 10), Q::Place(15, 3, 10), famille, false, false, true);
        // the holiday counts nothing
        Absence_(e.alice, Q::Place(16, 0, 10), Q::Place(16, 3, 10), voyage, false, false, true);
        Absence_(e.bruno, Q::Place(12, 0, 10), Q::Place(12, 1, 10), maladie, true, true, false);
        Absence_(e.bruno, Q::Place(13, 0, 10), Q::Place(13, 3, 10), voyage, false, false, true);
    }

    uint32_t emma = 0, famille = 0, maladie = 0, voyage = 0;
};

TEST_F(StatMotifAbsRet_, LignesParMotifEtPartsDeLEtablissement) {
    SemaineDOctobre();
    Construire(kVueTauxMotifAbs, kComptageDJBrutes, {e.sixieme}, Q::Jour(12, 10), Q::Jour(16, 10));
    const std::string inconnu = TraduireCle("TvlAffStatMotifAbsRetMotifNonConnu");
    // VOYAGE has no row, yet its 2 half-days make the establishment's shares of the others 25 %
    const std::vector<Rangee> parMotif = {{inconnu, "", "40,00%", "25,00%", 0x00FFFFFF},
                                          {"FAMILLE", CodeMotif(famille), "40,00%", "25,00%", CouleurMotif(famille)},
                                          {"MALADIE", CodeMotif(maladie), "20,00%", "25,00%", CouleurMotif(maladie)}};
    EXPECT_EQ(Rangees(), parMotif);
    EXPECT_EQ(SommeTauxClasse(), 10000u);
    struct Cas {
        const char* colonne;
        std::vector<std::string> libelles;
    } cas[] = {
        {"ColStatClasseNomMotif", {inconnu, "FAMILLE", "MALADIE"}},
        // equal rates keep the reasons' order
        {"ColStatClasseTauxClasse", {inconnu, "FAMILLE", "MALADIE"}},
        {"ColStatClasseTauxEtab", {inconnu, "FAMILLE", "MALADIE"}},
    };
    for (const Cas& k : cas) {
        TrierStatMotif(k.colonne);
        std::vector<std::string> v;
        for (const Rangee& r : Rangees()) v.push_back(r.Libelle);
        EXPECT_EQ(v, k.libelles) << k.colonne;
    }
    // selected: health 1, not receivable 2, inside 2 of 5; establishment: 2, 4 and 3 of 8
    EXPECT_EQ(StatMotifTexteTauxSanteClasses(), "20,00%");
    EXPECT_EQ(StatMotifTexteTauxNonRecevableClasses(), "40,00%");
    EXPECT_EQ(StatMotifTexteTauxDansEtabClasses(), "40,00%");
    EXPECT_EQ(StatMotifTexteTauxSanteEtab(), "25,00%");
    EXPECT_EQ(StatMotifTexteTauxNonRecevableEtab(), "50,00%");
    EXPECT_EQ(StatMotifTexteTauxDansEtabEtab(), "37,50%");
}

// A reason deleted after its absences were entered: they keep its number and count as without reason.
TEST_F(StatMotifAbsRet_, MotifSupprimeCompteSansMotif) {
    SemaineDOctobre();
    ASSERT_TRUE(MotifsAbsenceSupprimerParNumero(famille));
    Construire(kVueTauxMotifAbs, kComptageDJBrutes, {e.sixieme}, Q::Jour(12, 10), Q::Jour(16, 10));
    const std::vector<Rangee> attendu = {{TraduireCle("TvlAffStatMotifAbsRetMotifNonConnu"), "", "80,00%", "50,00%", 0x00FFFFFF},
                                         {"MALADIE", CodeMotif(maladie), "20,00%", "25,00%", CouleurMotif(maladie)}};
    EXPECT_EQ(Rangees(), attendu);
}

// The shares of the selected classes add up to 100 % up to rounding, whatever the classes chosen;
// nothing selected, or nothing in the selected classes, leaves the table empty.
TEST_F(StatMotifAbsRet_, LesPartsDesClassesFontCent) {
    SemaineDOctobre();
    Absence_(e.bruno, Q::Place(14, 0, 10), Q::Place(14, 1, 10), famille, false, true, false);
    Absence_(e.bruno, Q::Place(15, 0, 10), Q::Place(15, 1, 10), 0, false, true, false);
    Absence_(e.bruno, Q::Place(15, 2, 10), Q::Place(15, 3, 10), maladie, true, true, false);
    struct Cas {
        std::vector<uint32_t> classes;
        double debut, fin;
        uint32_t lignes, somme;
    } cas[] = {
        {{e.sixieme}, Q::Jour(12, 10), Q::Jour(16, 10), 3, 10000},
        // 5B: MALADIE 2, VOYAGE 2, none 1, FAMILLE 1 of 6
        {{e.cinquieme}, Q::Jour(12, 10), Q::Jour(16, 10), 4, 3333 + 3333 + 1667 + 1667},
        // none 3, FAMILLE 3, MALADIE 3, VOYAGE 2 of 11: 27,27 % three times and 18,18 %
        {{e.sixieme, e.cinquieme}, Q::Jour(12, 10), Q::Jour(16, 10), 4, 9999},
        // Wednesday and Thursday in 5B: a third each
        {{e.cinquieme}, Q::Jour(14, 10), Q::Jour(15, 10), 3, 9999},
        {{}, Q::Jour(12, 10), Q::Jour(16, 10), 0, 0},
    };
    for (const Cas& k : cas) {
        Construire(kVueTauxMotifAbs, kComptageDJBrutes, k.classes, k.debut, k.fin);
        EXPECT_EQ(CompterLignesStatMotif(), k.lignes) << k.classes.size() << " " << k.debut;
        EXPECT_EQ(SommeTauxClasse(), k.somme) << k.classes.size() << " " << k.debut;
    }
    // a week without any absence
    Construire(kVueTauxMotifAbs, kComptageDJBrutes, {e.sixieme}, Q::Jour(19, 10), Q::Jour(23, 10));
    EXPECT_EQ(CompterLignesStatMotif(), 0u);
    EXPECT_EQ(StatMotifTexteTauxSanteClasses(), "0,00%");
}

// ALICE misses 5 of the week's 7 worked half-days (the Wednesday afternoon closed, the Friday a
// holiday): 71,43 %; EMMA, without absence, 0 %: 6A's mean is 35,715, a tie rounded to 35,72 %.
// In course hours ALICE misses 3 of her 4 courses (Monday, Tuesday, Wednesday's G1, Thursday) and
// EMMA has 3 courses and misses none: 37,50 %. 5B: BRUNO 3 half-days and CLARA (in 5B since the 7th)
// none; in course hours BRUNO misses Monday's French of his 2 courses.
TEST_F(StatMotifAbsRet_, TauxMoyensDesClassesParEleve) {
    SemaineDOctobre();
    struct Cas {
        uint8_t mode;
        double debut, fin;
        uint32_t sixieme, cinquieme;
    } cas[] = {
        {kComptageDJBrutes, Q::Jour(12, 10), Q::Jour(16, 10), 3572, 2143},
        {kComptageHeuresCours, Q::Jour(12, 10), Q::Jour(16, 10), 3750, 2500},
        // Tuesday and Wednesday, 3 worked half-days: ALICE 1 (33,33 %) and EMMA 0 give 16,665, a tie
        // to even at 16,66 %; BRUNO 2 (66,67 %) and CLARA 0 give 33,335, to 33,34 %
        {kComptageDJBrutes, Q::Jour(13, 10), Q::Jour(14, 10), 1666, 3334},
    };
    for (const Cas& k : cas) {
        Construire(kVueTauxMotifAbs, k.mode, {e.sixieme}, k.debut, k.fin);
        TPositionSauvee garde(UniteClasses().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), e.sixieme));
        EXPECT_EQ(TauxMoyenClasseStatMotif(), k.sixieme) << int(k.mode) << " " << k.debut;
        EXPECT_EQ(StockageNumeroRecordCourant(UniteClasses().Table()), e.sixieme) << "the classes cursor is kept";
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), e.cinquieme));
        EXPECT_EQ(TauxMoyenClasseStatMotif(), k.cinquieme) << int(k.mode) << " " << k.debut;
    }
    EXPECT_EQ(EleveCompterPlacesCoursEntre(e.alice, Q::Place(12, 0, 10), Q::Place(16, 3, 10)), 4u);
    // the establishment's pupils: ALICE 7143, BRUNO 4286, CLARA 0, EMMA 0
    Construire(kVueTauxMotifAbs, kComptageDJBrutes, {}, Q::Jour(12, 10), Q::Jour(16, 10));
    EXPECT_EQ(TauxMoyenEtablissementStatMotif(), 2857u);
    LibererStatMotifAbsRet();
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), e.sixieme));
    EXPECT_EQ(TauxMoyenClasseStatMotif(), 0u) << "no context, no figure";
}

// The last place of the n-th worked half-day from that place on (two places a half-day).
static uint32_t FinApresDemiJourneesStatMotif(uint32_t debut, uint32_t n) {
    for (uint32_t p = debut;; p += 2)
        if (EstPlaceOuvree(p) && --n == 0) return p + 1;
}

// 17 raw half-days for the bus among 800: 2,125 % and 97,875 %, two ties that go to even so that the
// two shares still make 100 % (rounded in floating point the first would come out at 2,13 %).
TEST_F(StatMotifAbsRet_, PartsALaLimiteArrondiesAuPair) {
    // BRUNO from Monday 7 to Friday 18 September at noon: 9 + 8 half-days
    Absence_(e.bruno, Q::Place(7, 0), Q::Place(18, 1), famille, false, true, false);
    Absence_(e.bruno, Q::Place(21, 0), FinApresDemiJourneesStatMotif(Q::Place(21, 0), 183), 0, false, true, false);
    for (uint32_t eleve : {e.alice, emma})
        Absence_(eleve, Q::Place(1, 0), FinApresDemiJourneesStatMotif(Q::Place(1, 0), 300), 0, false, true, false);
    Construire(kVueTauxMotifAbs, kComptageDJBrutes, {e.sixieme, e.cinquieme}, Q::Jour(1), Q::Jour(4, 7));
    const std::vector<Rangee> attendu = {{TraduireCle("TvlAffStatMotifAbsRetMotifNonConnu"), "", "97,88%", "97,88%", 0x00FFFFFF},
                                         {"FAMILLE", CodeMotif(famille), "2,12%", "2,12%", CouleurMotif(famille)}};
    EXPECT_EQ(Rangees(), attendu);
    EXPECT_EQ(SommeTauxClasse(), 10000u);
}

// In course hours a pupil's capacity is what an absence over the whole window makes him miss: a
// course cancelled without replacement (week 3's Thursday maths) is out of both, a replacement course
// (week 4's Tuesday) and the holiday (week 7's Friday) weigh the same in both. ALICE absent all week 3
// misses 5 places of 5, 100 %; EMMA and CLARA, in 6A without absence, have 2 places each: 6A's mean is
// 33,33 % (the cancelled Thursday counted in the capacity would give 83,33 % and 27,78 %).
TEST_F(StatMotifAbsRet_, CapaciteEnHeuresDeCoursSansLesCoursAnnules) {
    struct Cas {
        int debut, fin, mois;
        uint32_t places;
    } cas[] = {{14, 18, 9, 5}, {21, 25, 9, 8}, {12, 16, 10, 4}};
    for (const Cas& k : cas) {
        const uint32_t de = Q::Place(k.debut, 0, k.mois), a = Q::Place(k.fin, 3, k.mois);
        Absence_(e.alice, de, a, 0, false, true, false);
        EXPECT_EQ(AbsenceCompterPlacesCoursManqueesEntre(de, a), k.places) << k.debut << "/" << k.mois;
        EXPECT_EQ(EleveCompterPlacesCoursEntre(e.alice, de, a), k.places) << k.debut << "/" << k.mois;
        ASSERT_TRUE(AbsenceSupprimer());
    }
    Absence_(e.alice, Q::Place(14, 0), Q::Place(18, 3), voyage, false, true, false);
    Construire(kVueTauxMotifAbs, kComptageHeuresCours, {e.sixieme}, Q::Jour(14), Q::Jour(18));
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), e.sixieme));
    EXPECT_EQ(TauxMoyenClasseStatMotif(), 3333u);
    // the establishment adds BRUNO, 5B and LATIN, no absence
    EXPECT_EQ(TauxMoyenEtablissementStatMotif(), 2500u);
}

// CLARA is late in 6A on Monday 5 October and in 5B on Tuesday 13: each lateness counts in the class
// she was in that day, and once in the establishment. The holiday and a lateness outside the window
// count nothing; a lateness without reason sorts first.
TEST_F(StatMotifAbsRet_, RetardsParClasseEtParMotif) {
    const uint32_t bus = MotifRetard_("BUS");
    Retard_(e.clara, Q::Place(5, 0, 10), bus);
    Retard_(e.clara, Q::Place(13, 0, 10), 0);
    Retard_(e.alice, Q::Place(6, 1, 10), bus);
    Retard_(e.alice, Q::Place(16, 0, 10), bus);
    Retard_(e.bruno, Q::Place(20, 0, 10), bus);
    Construire(kVueTauxMotifRet, kComptageDJBrutes, {e.sixieme}, Q::Jour(5, 10), Q::Jour(16, 10));
    const std::string inconnu = TraduireCle("TvlAffStatMotifAbsRetMotifNonConnu");
    const std::vector<Rangee> attendu = {{"BUS", LireEnregistrement<MotifRetard>(bus)->Code.Texte(), "100,00%", "66,67%",
                                          LireEnregistrement<MotifRetard>(bus)->Couleur}};
    EXPECT_EQ(Rangees(), attendu);
    Construire(kVueTauxMotifRet, kComptageDJBrutes, {e.cinquieme}, Q::Jour(5, 10), Q::Jour(16, 10));
    ASSERT_EQ(CompterLignesStatMotif(), 1u);
    ASSERT_TRUE(AllerALaLigneStatMotif(1));
    EXPECT_EQ(LireLibelleMotifStatMotif(), inconnu);
    EXPECT_EQ(StatMotifTexteColStatClasseTauxEtab(), "33,33%");
    struct Cas {
        uint32_t classe, retards;
    } cas[] = {{e.sixieme, 2}, {e.cinquieme, 1}};
    for (const Cas& k : cas) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), k.classe));
        EXPECT_EQ(NombreRetardsClasseStatMotif(), k.retards) << k.classe;
    }
    EXPECT_EQ(NombreRetardsEtablissementStatMotif(), 3u);
}

} // namespace
