// The rules an information item's entry panel and modification dialog share, on a school year from
// Thursday 5 September 2024 to Wednesday 3 September 2025 (trimester 2 from 2 December, trimester 3
// from 10 March to 4 July, semester 2 from 27 January to 4 July), week 1 from Monday 2 September,
// odd weeks A: the named periods and the thirteen months, the weeks of a period and back, the
// answer length, the publication caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/FichierBasePourTables.h"
#include "tables/structure/SelectionPeriodes.h"
#include "web/PeriodesInfosDiverses.h"
#include "web/SaisiesInfosDiverses.h"

namespace tvl {
namespace {
namespace periodes_actualites {

double J(int jour, int mois, int annee) { return EncoderDate(annee, mois, jour); }

double AujourdhuiEssai() { return J(14, 10, 2024); }

class PeriodesActualites : public ::testing::Test {
protected:
    ::essai::GardeCrochet<std::function<CalendrierBase()>> calendrier_{FichierBaseTables.LireCalendrier};
    ::essai::GardeCrochet<std::function<GrilleLibelles()>> grille_{FichierBaseTables.GrilleHeures};
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    void SetUp() override {
        FichierBaseTables.GrilleHeures = [] { return GrilleLibelles{}; };
        CalendrierBase c;
        c.PremierJour = J(5, 9, 2024);
        c.DernierJour = J(3, 9, 2025);
        c.Bornes = {J(2, 12, 2024), J(10, 3, 2025), J(4, 7, 2025), J(27, 1, 2025), J(4, 7, 2025), 0};
        FichierBaseTables.LireCalendrier = [c] { return c; };
        AujourdhuiPeriodes = &AujourdhuiEssai;
    }
};

TEST_F(PeriodesActualites, UneAnneeDu5SeptembreListeTreizeMoisEntreLesPeriodesNommeesEtLeChoixLibre) {
    EXPECT_EQ(NombreMoisPeriodesInfosDiverses(), 13);
    const std::vector<std::string> t = TextesPeriodesInfosDiverses();
    ASSERT_EQ(t.size(), 10u + 13u + 1u);
    EXPECT_EQ(t[0], "Aujourd'hui");
    EXPECT_EQ(t[4], "Ann\xE9" "e compl\xE8" "te");
    EXPECT_EQ(t[9], "Semestre 2");
    EXPECT_EQ(t[10], "Septembre 2024");
    EXPECT_EQ(t[14], "Janvier 2025");
    EXPECT_EQ(t[22], "Septembre 2025");
    EXPECT_EQ(t[23], TraduireCle("EcnPeriodeAuChoix"));
}

TEST_F(PeriodesActualites, ChaqueChoixDonneSaPeriodeEtLaPeriodeRetrouveSonChoix) {
    const PeriodeDates saisie{J(7, 10, 2024), J(9, 10, 2024)};
    struct Cas {
        int choix;
        PeriodeDates attendue;
    };
    const std::vector<Cas> cas = {
        {0, {J(14, 10, 2024), J(14, 10, 2024)}},
        {4, {J(5, 9, 2024), J(3, 9, 2025)}},
        {5, {J(5, 9, 2024), J(1, 12, 2024)}},
        {6, {J(2, 12, 2024), J(9, 3, 2025)}},
        {7, {J(10, 3, 2025), J(4, 7, 2025)}},
        {8, {J(5, 9, 2024), J(26, 1, 2025)}},
        {9, {J(27, 1, 2025), J(4, 7, 2025)}},
        // the first month starts on the year's first date, the thirteenth ends on its last
        {10, {J(5, 9, 2024), J(30, 9, 2024)}},
        {15, {J(1, 2, 2025), J(28, 2, 2025)}},
        {22, {J(1, 9, 2025), J(3, 9, 2025)}},
        // the free choice keeps the pickers' dates
        {23, saisie},
    };
    for (const Cas& c : cas) {
        const PeriodeDates p = PeriodeDuChoixInfosDiverses(c.choix, saisie);
        EXPECT_EQ(p.Debut, c.attendue.Debut) << c.choix;
        EXPECT_EQ(p.Fin, c.attendue.Fin) << c.choix;
        EXPECT_EQ(ChoixDeLaPeriodeInfosDiverses(p), c.choix) << c.choix;
    }
    // trimester 3 and semester 2 end on the same day but start apart: each finds itself
    EXPECT_EQ(ChoixDeLaPeriodeInfosDiverses({J(27, 1, 2025), J(4, 7, 2025)}), 9);
    EXPECT_EQ(ChoixDeLaPeriodeInfosDiverses({J(2, 9, 2024), J(30, 9, 2024)}), 23) << "before the year: no month";
}

TEST_F(PeriodesActualites, LesSemainesDUnePeriodeEtUneGrilleVideeRendSesSemaines) {
    EXPECT_EQ(LundiSemaine1InfosDiverses(), J(2, 9, 2024));
    TypeDomaineHebdomadaire s = SemainesDeLaPeriodeInfosDiverses({J(5, 9, 2024), J(20, 9, 2024)});
    EXPECT_EQ(TMethodesDomaine::PremiereSemaine(s), 1);
    EXPECT_EQ(TMethodesDomaine::DerniereSemaine(s), 3);
    EXPECT_TRUE(s.Contient(2));

    const TypeDomaineHebdomadaire avant = s;
    TypeDomaineHebdomadaire vide{};
    vide.Vider();
    PeriodeDates p{J(5, 9, 2024), J(20, 9, 2024)};
    EXPECT_FALSE(AppliquerSemainesInfosDiverses(vide, avant, p));
    EXPECT_TRUE(vide == avant) << "every week deselected: the previous weeks come back";
    EXPECT_EQ(p.Debut, J(5, 9, 2024));

    // two weeks apart become one run, from the Monday of the first to the Sunday of the last
    TypeDomaineHebdomadaire deux{};
    deux.Vider();
    deux.Ajouter(3);
    deux.Ajouter(7);
    EXPECT_TRUE(AppliquerSemainesInfosDiverses(deux, avant, p));
    for (int w = 3; w <= 7; ++w) EXPECT_TRUE(deux.Contient(w)) << w;
    EXPECT_FALSE(deux.Contient(8));
    EXPECT_EQ(p.Debut, J(16, 9, 2024));
    EXPECT_EQ(p.Fin, J(20, 10, 2024));
    EXPECT_EQ(BulleSemaineInfosDiverses(3), "16/09/2024");
}

TEST_F(PeriodesActualites, CouleursDesSemainesSelonLaSelectionEtLaQuinzaine) {
    TypeDomaineHebdomadaire choisies{};
    choisies.Vider();
    choisies.Ajouter(1);
    choisies.Ajouter(2);
    // odd weeks A, even weeks B (a new base's fortnights)
    EXPECT_EQ(CouleurSemaineInerteInfosDiverses(5, choisies), 0xC0C0C0u);
    EXPECT_EQ(CouleurSemaineInerteInfosDiverses(1, choisies), 0x8080u);
    EXPECT_EQ(CouleurSemaineInerteInfosDiverses(2, choisies), 0x8000u);
    EXPECT_EQ(CouleurSemaineActiveInfosDiverses(1), 0xFFFFu);
    EXPECT_EQ(CouleurSemaineActiveInfosDiverses(2), 0xFF00u);
}

TEST_F(PeriodesActualites, LongueurDeReponseRameneeOuIgnoree) {
    struct Cas {
        const char* tape;
        bool retenue;
        int32_t taille;
    };
    for (const Cas& c : std::vector<Cas>{{"5", true, 10}, {"2000", true, 1000}, {"abc", false, 0}, {"250", true, 250},
                                         {"", false, 0}, {"12a", false, 0}, {"10", true, 10}, {"1000", true, 1000},
                                         {"-5", true, 10}, {"+20", true, 20}, {"-", false, 0}, {"5-", false, 0}}) {
        int32_t taille = -1;
        EXPECT_EQ(TailleReponseSaisie(c.tape, taille), c.retenue) << c.tape;
        if (c.retenue) EXPECT_EQ(taille, c.taille) << c.tape;
        else EXPECT_EQ(taille, -1) << c.tape;
    }
}

TEST_F(PeriodesActualites, LibelleEtGlypheDeLaPublication) {
    const double t = AujourdhuiEssai();
    EXPECT_EQ(LibellePublicationInfoDiverse(3, t, t, t), "Valider pour publication");
    EXPECT_EQ(std::string(GlyphePublicationInfoDiverse(3, t, t, t)), "InfoNonPub");
    EXPECT_EQ(LibellePublicationInfoDiverse(1, t, J(31, 10, 2024), t), "Publi\xE9" "e jusqu'au 31/10/2024");
    EXPECT_EQ(std::string(GlyphePublicationInfoDiverse(1, t, J(31, 10, 2024), t)), "InfoPub");
    EXPECT_EQ(LibellePublicationInfoDiverse(2, J(4, 11, 2024), J(8, 11, 2024), t), "Publi\xE9" "e du 04/11/2024 jusqu'au 08/11/2024");
    EXPECT_EQ(std::string(GlyphePublicationInfoDiverse(2, J(4, 11, 2024), J(8, 11, 2024), t)), "InfoPubAtt");
}

} // namespace periodes_actualites
} // namespace
} // namespace tvl
