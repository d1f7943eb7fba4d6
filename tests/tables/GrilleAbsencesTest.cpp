// The absence grid over the fortnight of the absence counts (origin Monday 31 August 2026, four
// places a day, Monday to Friday, Wednesday afternoon not worked, "now" Saturday 19 September at
// 10h): worked places, the grid's cells, entry over an interval for several pupils and weeks with its
// conflicts, removal and splitting under the rights of teachers and school-life staff.
// Places of the week: Monday 0-3, Tuesday 4-7, Wednesday 8-11, Thursday 12-15, Friday 16-19.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ComptesEssai.h"
#include "EssaiCours.h"
#include "EssaiQuinzaine.h"
#include "GardeCrochet.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/EssaiTables.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlSuivis.h"
#include "tables/VieScolairePourDonnees.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

double grlSamedi() { return Q::Jour(19) + 10 / 24.0; }

class GrilleAbsences_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        AujourdhuiPeriodes = grlSamedi;
        ASSERT_TRUE(CreerJourFerie(Q::Jour(15), Q::Jour(15)));
        for (const char* nom : {"DURAND", "MARTIN", "PETIT"}) eleves.push_back(grlEleve(nom));
        ASSERT_TRUE(MotifAbsenceCreer("Maladie"));
        maladie = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
        ASSERT_TRUE(MotifAbsenceCreer("Transport"));
        transport = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        ControlesDonnees.DemanderConfirmation = [this](const std::string& t) {
            questions.push_back(t);
            return oui;
        };
    }
    void TearDown() override {
        connexion.QuitterModeEnseignant();
        essai::RendreBase();
    }
    static uint32_t grlEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // The grid of these pupils over these weeks, built.
    void Grille(const std::vector<uint32_t>& qui, const std::vector<int32_t>& semaines) {
        GrilleAbsenceDefinirEleves(g, qui);
        g.Demande.Semaines.Vider();
        for (int32_t s : semaines) g.Demande.Semaines.Ajouter(s);
        GrilleAbsenceConstruire(g);
    }
    int32_t Motif(int32_t ligne, int32_t ps) {
        const CelluleGrilleAbsence* c = GrilleAbsenceCellule(g, ligne, ps);
        return c ? c->Motif : -2;
    }
    // "pupil's rank:start-end:reason" of every absence, by ident; "+" marks an open one.
    std::string Absences() const {
        std::string s;
        UniteAbsences().Parcourir(1, [&] {
            const Absence& a = AbsenceCourante();
            for (size_t i = 0; i < eleves.size(); ++i)
                if (eleves[i] == a.Eleve) s += std::to_string(i);
            s += ':' + std::to_string(a.PlaceDebut) + '-' + (a.PlaceFin == kPlaceOuverte ? std::string("+") : std::to_string(a.PlaceFin)) +
                 ':' + std::to_string(a.Motif) + ' ';
            return false;
        });
        return s;
    }

    essai::Quinzaine quinzaine;
    // the test's own grid: its request is what the test sets, nothing of a screen's
    GrilleAbsences g;
    ::essai::GardeCrochet<double (*)()> maintenant_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    ::essai::GardeCrochet<VieScolairePourDonnees> vieScolaire_{VieScolaireDonnees};
    ::essai::GardeCrochet<AdministrationPourDonnees> administration_{AdministrationDonnees};
    std::vector<uint32_t> eleves;
    uint32_t maladie = 0, transport = 0;
    std::vector<std::string> messages, questions;
    bool oui = true;
    essai::ConnexionDonnees connexion;
};

TEST_F(GrilleAbsences_, PlacesTravailleesEtSemaines) {
    struct Cas {
        uint32_t place;
        bool travaillee;
        uint32_t ouPrecedente, ouSuivante;
    };
    const Cas cas[] = {
        {Q::Place(1, 0), true, Q::Place(1, 0), Q::Place(1, 0)},
        {Q::Place(2, 2), false, Q::Place(2, 1), Q::Place(3, 0)},   // Wednesday afternoon
        {Q::Place(5, 1), false, Q::Place(4, 3), Q::Place(7, 0)},   // Saturday
        {Q::Place(15, 1), false, Q::Place(14, 3), Q::Place(16, 0)}, // Tuesday 15, a holiday
        {0, false, 0, Q::Place(1, 0)},                             // before the year
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(EstPlaceTravaillee(c.place), c.travaillee);
        EXPECT_EQ(PlaceTravailleeOuPrecedente(c.place), c.ouPrecedente);
        EXPECT_EQ(PlaceTravailleeOuSuivante(c.place), c.ouSuivante);
    }
    // The bounds of a clicked interval: a place not worked gives way to its day's worked places; a
    // holiday has none, its start lies after its end; after the year, the day's first place.
    EXPECT_EQ(DonnerPremierePlaceTravaillee(10, 2), Q::Place(9, 0));
    EXPECT_EQ(DonnerDernierePlaceTravaillee(10, 2), Q::Place(9, 1));
    EXPECT_EQ(DonnerPremierePlaceTravaillee(5, 3), Q::Place(16, 0));
    EXPECT_EQ(DonnerDernierePlaceTravaillee(6, 3), Q::Place(14, 3));
    EXPECT_EQ(DonnerPremierePlaceTravaillee(6, 50), ConvertirPlaceSemaineEnPlace(4, 50));
    EXPECT_TRUE(EstJourFeriePlaceSemaine(5, 3));
    EXPECT_FALSE(EstJourFeriePlaceSemaine(5, 2));
    EXPECT_TRUE(EstDemiJourneeNonOuvree(10));
    EXPECT_FALSE(EstDemiJourneeNonOuvree(9));
    EXPECT_FALSE(EstDemiJourneeNonOuvree(12));
    // The last worked day: the weekend and the holiday skipped, never before the year.
    EXPECT_EQ(DonnerDernierJourTravaille(Q::Jour(14)), Q::Jour(11));
    EXPECT_EQ(DonnerDernierJourTravaille(Q::Jour(16)), Q::Jour(14));
    EXPECT_EQ(DonnerDernierJourTravaille(Q::Jour(2)), Q::Jour(1));
    EXPECT_EQ(DonnerDernierJourTravaille(Q::Jour(1)), Q::Jour(1));
    EXPECT_EQ(DonnerDernierJourTravaille(0), Q::Jour(18));
    // A teacher enters only today or on the last worked day, for a pupil he teaches.
    GrilleAbsenceDefinirEleves(g, {eleves[0]});
    EXPECT_TRUE(ProfesseurPeutSaisirLe(g.Demande, Q::Jour(10)));
    essai::ProfesseursJusquA(2);
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(2));
    EXPECT_FALSE(ProfesseurPeutSaisirLe(g.Demande, Q::Jour(10)));
    EXPECT_FALSE(ProfesseurPeutSaisirLe(g.Demande, Q::Jour(18))) << "no service of the pupil is his";
    connexion.QuitterModeEnseignant();
    // A new base: odd weeks are A weeks; the grid's A weeks otherwise.
    EXPECT_TRUE(EstSemaineB(2));
    EXPECT_FALSE(EstSemaineB(3));
    quinzaine.grille.SemainesA.fill(1);
    quinzaine.grille.SemainesA[2] = 0;
    EXPECT_FALSE(EstSemaineB(2));
    EXPECT_TRUE(EstSemaineB(3));
    // A year from Thursday 20 August (the grid from Monday 17): walking back from its first day's
    // place 3, before the year, stops on the grid's first day.
    quinzaine.calendrier.PremierJour = EncoderDate(2026, 8, 20);
    quinzaine.calendrier.DernierJour = EncoderDate(2026, 8, 25);
    EXPECT_EQ(PlaceTravailleeOuPrecedente(3), 3u);
    EXPECT_EQ(PlaceTravailleeOuSuivante(3), 12u);
}

// Two pupils over weeks 2 and 3: a cell takes the shared reason, turns mixed when they differ or one
// is present, and stays -1 where nobody is absent.
TEST_F(GrilleAbsences_, CellulesDesElevesChoisis) {
    ASSERT_TRUE(AbsenceCreer(eleves[0], maladie, Q::Place(7, 0), Q::Place(7, 3), 0));
    ASSERT_TRUE(AbsenceCreer(eleves[1], maladie, Q::Place(7, 0), Q::Place(7, 1), 0));
    ASSERT_TRUE(AbsenceCreer(eleves[1], transport, Q::Place(7, 2), Q::Place(7, 3), 0));
    ASSERT_TRUE(AbsenceCreer(eleves[1], maladie, Q::Place(10, 0), Q::Place(10, 0), 0));
    ASSERT_TRUE(AbsenceCreer(eleves[0], maladie, Q::Place(14, 0), Q::Place(14, 1), 0));
    Grille({eleves[0], eleves[1]}, {2, 3});
    ASSERT_EQ(GrilleAbsenceNombreLignes(g), 2);
    EXPECT_EQ(GrilleAbsenceSemaineLigne(g, 1), 3);
    const int32_t m = int32_t(maladie);
    struct Cas {
        int32_t ligne, ps, motif;
    } cas[] = {
        {0, 0, m}, {0, 1, m}, {0, 2, kMotifGrilleMelange}, {0, 3, kMotifGrilleMelange}, {0, 4, -1},
        {0, 12, kMotifGrilleMelange}, // the second pupil only: the first was present
        {0, 19, -1},                  // the week's last cell
        {1, 0, kMotifGrilleMelange},  // the second pupil has no absence that week
        {1, 1, kMotifGrilleMelange}, {1, 2, -1},
    };
    for (const Cas& c : cas) EXPECT_EQ(Motif(c.ligne, c.ps), c.motif) << c.ligne << ' ' << c.ps;
    EXPECT_EQ(GrilleAbsenceCellule(g, 0, 2)->Absences.size(), 2u);
    EXPECT_EQ(DonnerMotifCommunColonne(g, 2), kMotifGrilleMelange);
    EXPECT_EQ(DonnerMotifCommunColonne(g, 4), -1);
    EXPECT_EQ(DonnerMotifCommunColonne(g, 19), -1);
    // One pupil alone: his own reasons, nothing mixed.
    Grille({eleves[1]}, {2});
    EXPECT_EQ(Motif(0, 1), m);
    EXPECT_EQ(Motif(0, 2), int32_t(transport));
    EXPECT_EQ(Motif(0, 4), -1);
    // A base being opened beside this one leaves the grid as it is.
    {
        ::essai::GardeCrochet<int> base(NumeroBaseCourante);
        NumeroBaseCourante = 1;
        GrilleAbsenceLibererCellules(g);
    }
    EXPECT_EQ(GrilleAbsenceNombreLignes(g), 1);
    // Removed from the grid, a cell's reason is that of what is left.
    Grille({eleves[0], eleves[1]}, {2});
    const uint32_t reste = GrilleAbsenceCellule(g, 0, 2)->Absences.front();
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), GrilleAbsenceCellule(g, 0, 2)->Absences.back()));
    const uint32_t motifRetire = AbsenceCourante().Motif;
    GrilleAbsenceRetirerAbsenceCourante(g);
    ASSERT_EQ(GrilleAbsenceCellule(g, 0, 2)->Absences.size(), 1u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), reste));
    // the illness of the first pupil and the transport of the second: the one left gives its own
    EXPECT_NE(AbsenceCourante().Motif, motifRetire);
    EXPECT_EQ(Motif(0, 2), int32_t(AbsenceCourante().Motif));
}

// Two grids held side by side, as a screen's beside a batch's: each entry takes its own request's
// pupils, weeks and reason, and leaves the other grid's request and cells as they were.
TEST_F(GrilleAbsences_, DeuxGrillesChacuneSaDemande) {
    GrilleAbsences lot;
    lot.Demande.Motif = int32_t(transport);
    GrilleAbsenceDefinirEleves(lot, {eleves[1]});
    lot.Demande.Semaines.Ajouter(3);
    GrilleAbsenceConstruire(lot);
    g.Demande.Motif = int32_t(maladie);
    Grille({eleves[0]}, {2});
    const std::string m = std::to_string(maladie), t = std::to_string(transport);

    GrilleAbsenceSaisirIntervalle(lot, 0, 1, false, false);
    EXPECT_EQ(Absences(), "1:56-57:" + t + " ");
    EXPECT_EQ(Motif(0, 0), -1) << "the screen's grid is not the batch's";
    EXPECT_EQ(g.Demande.Eleves, std::vector<uint32_t>{eleves[0]});
    EXPECT_EQ(g.Demande.Motif, int32_t(maladie));

    GrilleAbsenceSaisirIntervalle(g, 0, 1, false, false);
    EXPECT_EQ(Absences(), "1:56-57:" + t + " 0:28-29:" + m + " ");
    EXPECT_EQ(Motif(0, 0), int32_t(maladie));
    const CelluleGrilleAbsence* c = GrilleAbsenceCellule(lot, 0, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Motif, int32_t(transport));
    EXPECT_EQ(c->Absences.size(), 1u);
}

// Three pupils over weeks 2 and 3, Monday 08h-09h: late, excluded and exempted pupils get no absence
// and the week's message names them; the others get one each week.
TEST_F(GrilleAbsences_, SaisieDIntervalleEtConflits) {
    g.Demande.Motif = int32_t(maladie);
    ASSERT_TRUE(RetardCreer(eleves[1], Q::Place(7, 1), 0, 0, "", 5));
    Grille(eleves, {2, 3});
    EXPECT_EQ(DonnerMotifRetardCommunPlace(g, 1), kMotifGrilleMelange);
    EXPECT_EQ(DonnerMotifRetardCommunPlace(g, 0), -1);
    GrilleAbsenceSaisirIntervalle(g, 0, 1, false, false);
    EXPECT_EQ(messages, std::vector<std::string>{"Un des \xE9l\xE8ves a d\xE9j\xE0 un retard dans cet intervalle, "
                                                 "l'absence ne lui sera pas attribu\xE9" "e"});
    const std::string m = std::to_string(maladie);
    EXPECT_EQ(Absences(), "0:28-29:" + m + " 2:28-29:" + m + " 0:56-57:" + m + " 1:56-57:" + m + " 2:56-57:" + m + " ");

    // Several late, one excluded: the exclusion is told, alone, with its count.
    messages.clear();
    ASSERT_TRUE(RetardCreer(eleves[0], Q::Place(8, 0), 0, 0, "", 5));
    ASSERT_TRUE(RetardCreer(eleves[2], Q::Place(8, 0), 0, 0, "", 5));
    Grille(eleves, {2});
    GrilleAbsenceSaisirIntervalle(g, 4, 5, false, false);
    EXPECT_NE(Absences().find("1:32-33:" + m), std::string::npos) << "the pupil on time gets it";
    EXPECT_EQ(messages, std::vector<std::string>{"2 \xE9l\xE8ves ont d\xE9j\xE0 un retard dans cet intervalle, "
                                                 "l'absence ne leur sera pas attribu\xE9" "e"});
    messages.clear();
    // The two others excluded from the establishment over the days of places 12 to 17 of the week.
    NaturesSanctionCreerParDefaut();
    for (uint32_t exclu : {eleves[1], eleves[2]}) {
        Sanction s;
        SanctionVider(s);
        s.Eleve = exclu;
        ASSERT_TRUE(NaturesSanctionTrouverParIdent(kSanctionExclusionTemporaire + 1u));
        s.Nature = StockageNumeroRecordCourant(UniteNaturesSanction().Table());
        s.Date = s.Debut = std::trunc(ConvertirPlaceEnDate(DonnerPremierePlaceTravaillee(12, 2)));
        s.Fin = std::trunc(ConvertirPlaceEnDate(DonnerDernierePlaceTravaillee(17, 2)));
        s.Duree = float(s.Fin - s.Debut + 1);
        ASSERT_TRUE(SanctionCreer(s));
    }
    GrilleAbsenceSaisirIntervalle(g, 12, 12, false, false);
    EXPECT_EQ(messages, std::vector<std::string>{"2 \xE9l\xE8ves sont exclus dans cet intervalle, l'absence ne leur "
                                                 "sera pas attribu\xE9" "e"});
    // One pupil selected: the single pupil's text.
    messages.clear();
    Grille({eleves[1]}, {2});
    EXPECT_EQ(DonnerMotifRetardCommunPlace(g, 1), 0);
    GrilleAbsenceSaisirIntervalle(g, 16, 17, false, false);
    EXPECT_EQ(messages, std::vector<std::string>{"L'\xE9l\xE8ve est exclu de l'\xE9tablissement dans cet intervalle, "
                                                 "l'absence ne lui sera pas attribu\xE9" "e"});
    // A holiday: no worked place, nothing created, nothing told.
    messages.clear();
    const std::string avant = Absences();
    Grille(eleves, {3});
    GrilleAbsenceSaisirIntervalle(g, 4, 7, false, false);
    EXPECT_EQ(Absences(), avant);
    EXPECT_TRUE(messages.empty());
}

// The reason to enter: a column already holding the chosen reason is only cleared; at a roll call of
// school-life staff the previous column's reason carries on, no reason when it is mixed.
TEST_F(GrilleAbsences_, MotifASaisir) {
    g.Demande.Motif = int32_t(maladie);
    ASSERT_TRUE(AbsenceCreer(eleves[0], maladie, Q::Place(7, 0), Q::Place(7, 1), 0));
    ASSERT_TRUE(AbsenceCreer(eleves[0], maladie, Q::Place(14, 0), Q::Place(14, 1), 0));
    Grille({eleves[0]}, {2, 3});
    EXPECT_EQ(DonnerMotifASaisir(g, 0), -1);
    EXPECT_EQ(DonnerMotifASaisir(g, 2), int32_t(maladie));
    GrilleAbsenceSaisirIntervalle(g, 0, 1, false, false);
    EXPECT_EQ(Absences(), "");

    ASSERT_TRUE(AbsenceCreer(eleves[0], maladie, Q::Place(7, 0), Q::Place(7, 0), 0));
    ASSERT_TRUE(AbsenceCreer(eleves[1], transport, Q::Place(7, 0), Q::Place(7, 0), 0));
    ASSERT_TRUE(AbsenceCreer(eleves[0], transport, Q::Place(8, 0), Q::Place(8, 0), 0));
    ASSERT_TRUE(AbsenceCreer(eleves[1], transport, Q::Place(8, 0), Q::Place(8, 0), 0));
    Grille({eleves[0], eleves[1]}, {2});
    EXPECT_EQ(DonnerMotifASaisirAppel(g, 1), int32_t(maladie));
    EXPECT_EQ(DonnerMotifASaisirAppel(g, 0), -1);
    GrilleAbsenceSaisirIntervalle(g, 1, 1, false, true);
    GrilleAbsenceSaisirIntervalle(g, 5, 5, false, true);
    const std::string t = std::to_string(transport);
    // Entered beside an absence of the same reason, the new one is merged into it.
    EXPECT_EQ(Absences(), "0:28-28:" + std::to_string(maladie) + " 1:28-28:" + t + " 0:32-33:" + t + " 1:32-33:" + t +
                              " 0:29-29:0 1:29-29:0 ");
}

// Clearing one place inside an open absence splits it: before, up to the last worked place, with
// the absence's attributes and what was done about it; after, from the next worked place, open
// unless it was closed first, with only its empty follow-up.
TEST_F(GrilleAbsences_, DecoupeDUneAbsenceOuverte) {
    struct Cas {
        bool oui;
        const char* attendu;
    } cas[] = {
        {true, "0:28-36:R "},
        {false, "0:28-36:R 0:40-+:R "},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.oui);
        oui = c.oui;
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[0]));
        EleveSupprimerAbsences();
        ASSERT_TRUE(AbsenceCreer(eleves[0], maladie, Q::Place(7, 0), kPlaceOuverte, 7));
        Absence r = AbsenceCourante();
        r.CauseSante = 1;
        ASSERT_TRUE(AbsenceModifier(r));
        if (!ActionsDeSuiviTrouverParLibelleEtEnvoi("Appel", 1)) {
            ASSERT_TRUE(ActionDeSuiviCreer("Appel", "A", 1));
            ASSERT_TRUE(ActionDeSuiviModifierEnvoi(1));
        }
        Suivi appel;
        SuiviVider(appel);
        appel.Genre = kSuiviAbsence;
        appel.Reference = NumeroCourant(UniteAbsences());
        appel.ActionEnvoi = NumeroCourant(UniteActionsDeSuivi());
        ASSERT_TRUE(CreerSuivi(appel));
        g.Demande.Motif = int32_t(maladie);
        Grille({eleves[0]}, {2});
        // Wednesday 09h.
        GrilleAbsenceSaisirIntervalle(g, 9, 9, true, false);
        std::string attendu = c.attendu;
        for (size_t p; (p = attendu.find('R')) != std::string::npos;) attendu.replace(p, 1, std::to_string(maladie));
        EXPECT_EQ(Absences(), attendu);
        ASSERT_EQ(questions.size(), 1u);
        questions.clear();
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[0]));
        ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), GrilleAbsenceCellule(g, 0, 0)->Absences.front()));
        EXPECT_EQ(AbsenceCourante().CauseSante, 1) << "the part before keeps the attributes";
        EXPECT_EQ(AbsenceCourante().Professeur, 7u);
        EXPECT_EQ(AbsenceCompterSuivis(), 2u);
        EXPECT_EQ(AbsenceCompterSuivisActifs(), 1u) << "and the call made about it";
        EXPECT_EQ(SuivisNombre(), c.oui ? 2u : 3u) << "the part after has its empty follow-up only";
        EXPECT_EQ(Motif(0, 9), -1);
    }
}

// A teacher at a roll call: another's closed absence with a reason is refused (told after the
// weeks, nothing changed), an open one asked about; what has no reason, what he entered, or anything
// once the base lets teachers delete goes.
TEST_F(GrilleAbsences_, DroitsDuProfesseurALAppel) {
    const std::string m = std::to_string(maladie);
    struct Cas {
        uint32_t auteur, motif, fin;
        bool permis, oui;
        const char* message;
        bool supprimee;
    } cas[] = {
        {3, maladie, Q::Place(7, 1), false, true, "Vous ne pouvez pas supprimer une absence saisie par un autre professeur.", false},
        {0, maladie, Q::Place(7, 1), false, true, "Vous ne pouvez pas supprimer une absence saisie par la vie scolaire.", false},
        {3, 0, Q::Place(7, 1), false, true, nullptr, true},
        {2, maladie, Q::Place(7, 1), false, true, nullptr, true},
        {3, maladie, Q::Place(7, 1), true, true, nullptr, true},
        {3, maladie, kPlaceOuverte, false, false, nullptr, false},
    };
    essai::ProfesseursJusquA(2);
    // the pupil is one of his: a teacher marks no other
    essai::EnseignerA(2, eleves[0]);
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.auteur) + ' ' + std::to_string(c.motif) + ' ' + std::to_string(c.fin));
        connexion.QuitterModeEnseignant();
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[0]));
        EleveSupprimerAbsences();
        ASSERT_TRUE(AbsenceCreer(eleves[0], c.motif, Q::Place(7, 0), c.fin, c.auteur));
        const std::string avant = Absences();
        // seam: a parameter of the base, not a right of the user logged in
        AdministrationDonnees.AutorisationSuppAbsenceProf = [&c] { return c.permis; };
        oui = c.oui;
        messages.clear();
        questions.clear();
        ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(2));
        g.Demande.Motif = int32_t(transport);
        Grille({eleves[0]}, {2});
        EXPECT_EQ(GrilleAbsenceSupprimerIntervalle(g, 2, 0, 1, true), c.message ? (c.auteur ? 1 : 2) : (c.supprimee ? 0 : 3));
        EXPECT_EQ(Absences(), c.supprimee ? "" : avant);
        if (c.message) {
            Grille({eleves[0]}, {2});
            GrilleAbsenceSaisirIntervalle(g, 0, 1, false, true);
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
            EXPECT_EQ(Absences(), avant);
        }
        EXPECT_EQ(questions.size(), c.fin == kPlaceOuverte ? 1u : 0u);
        if (!questions.empty()) {
            EXPECT_NE(questions[0].find(" DURAND "), std::string::npos) << questions[0];
        }
    }
}

// Every question an entry asks comes with the base's lock free: the other stations do not wait on
// the user's answer (nor fall into consultation when the wait runs out).
TEST_F(GrilleAbsences_, AucuneQuestionSousLeVerrouDeLaBase) {
    struct Cas {
        const char* quoi;
        uint32_t professeur; // 0: school-life staff
        bool absenceOuverte, appel;
        int32_t a, b;
    } cas[] = {
        {"a click inside an open absence closes it", 0, true, false, 9, 9},
        {"a teacher's roll call on another's open absence", 2, true, true, 0, 1},
        {"a place after the fact offered for reopening", 0, false, false, 4, 4},
    };
    essai::ProfesseursJusquA(3);
    ::essai::GardeCrochet<OperationsReseauTables> reseau(ReseauTables);
    int profondeur = 0;
    std::vector<int> sousVerrou;
    ReseauTables.Verrouiller = [&](bool, uint8_t) { return ++profondeur > 0; };
    ReseauTables.Deverrouiller = [&](bool) { --profondeur; };
    ReseauTables.Signaler = [](uint8_t, int32_t, uint32_t) {};
    ControlesDonnees.DemanderConfirmation = [&](const std::string&) {
        sousVerrou.push_back(profondeur);
        return true;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        connexion.QuitterModeEnseignant();
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[0]));
        EleveSupprimerAbsences();
        if (c.absenceOuverte) {
            ASSERT_TRUE(AbsenceCreer(eleves[0], maladie, Q::Place(7, 0), kPlaceOuverte, 3));
        }
        if (c.professeur) {
            ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(c.professeur));
        }
        sousVerrou.clear();
        g.Demande.Motif = int32_t(transport);
        Grille({eleves[0]}, {2});
        GrilleAbsenceSaisirIntervalle(g, c.a, c.b, c.a == c.b, c.appel);
        EXPECT_EQ(sousVerrou, std::vector<int>{0});
        EXPECT_EQ(profondeur, 0);
    }
}

} // namespace

namespace {

// One place entered after the fact for one pupil: his latest absence, with nobody absent just
// before, is offered for reopening to school-life staff; refused, or after an absent place, it stays
// closed.
TEST_F(GrilleAbsences_, UnePlaceApresCoupProposeeALaReouverture) {
    const std::string m = std::to_string(maladie), t = std::to_string(transport);
    struct Cas {
        bool avantAbsent, oui;
        std::string attendu;
        size_t questions;
    } cas[] = {
        {false, true, "0:32-+:" + m + " ", 1},
        {false, false, "0:32-32:" + m + " ", 1},
        {true, true, "0:31-31:" + t + " 0:32-32:" + m + " ", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[0]));
        EleveSupprimerAbsences();
        if (c.avantAbsent) {
            ASSERT_TRUE(AbsenceCreer(eleves[0], transport, Q::Place(7, 3), Q::Place(7, 3), 0));
        }
        oui = c.oui;
        questions.clear();
        g.Demande.Motif = int32_t(maladie);
        Grille({eleves[0]}, {2});
        // Tuesday 8 at 08h.
        GrilleAbsenceSaisirIntervalle(g, 4, 4, true, false);
        EXPECT_EQ(Absences(), c.attendu);
        EXPECT_EQ(questions.size(), c.questions);
    }
}

} // namespace

namespace {

// The sanction marks of a week for the one selected pupil: each kind on its row, 1 the first day, 2
// a day inside, 3 the last day, 4 a half-day sanction's half-day; closed days and holidays left
// blank, warnings never marked, and nothing at all with two pupils selected.
TEST_F(GrilleAbsences_, MarquesDesSanctionsDeLaSemaine) {
    // The default natures are the first four kinds; the school's own measure is added.
    NaturesSanctionCreerParDefaut();
    ASSERT_TRUE(NatureSanctionCreer("Travail d'int\xE9r\xEAt", kSanctionPropre));
    const uint32_t propre = StockageNumeroRecordCourant(UniteNaturesSanction().Table());
    const auto sanction = [&](uint8_t genre, double debut, double fin, float duree, uint8_t demi) {
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleves[0];
        if (genre == kSanctionPropre) {
            s.Nature = propre;
        } else {
            ASSERT_TRUE(NaturesSanctionTrouverParIdent(genre + 1u));
            s.Nature = StockageNumeroRecordCourant(UniteNaturesSanction().Table());
        }
        s.Date = s.Debut = debut;
        s.Fin = fin;
        s.Duree = duree;
        s.DemiJourneeDebut = demi;
        ASSERT_TRUE(SanctionCreer(s));
    };
    sanction(kSanctionAvertissement, Q::Jour(9), Q::Jour(9), 1, 0);
    sanction(kSanctionExclusionTemporaire, Q::Jour(7), Q::Jour(7), 0.5f, 0); // Monday morning
    sanction(kSanctionExclusionTemporaire, Q::Jour(8), Q::Jour(8), 0.5f, 1); // Tuesday afternoon
    sanction(kSanctionExclusionTemporaire, Q::Jour(11), Q::Jour(16), 6, 0);  // Friday to Wednesday
    sanction(kSanctionPropre, Q::Jour(10), Q::Jour(10), 1, 0);               // all Thursday
    // Each row as seven "morning afternoon" pairs, Monday first.
    const auto marques = [this] {
        std::vector<std::string> lignes;
        for (int32_t t = 0; t < kLignesMarquesSanctions; ++t) {
            std::string l;
            for (int32_t j = 0; j < 7; ++j)
                l += std::to_string(MarqueSanctionGrille(g, t, j, 0)) + std::to_string(MarqueSanctionGrille(g, t, j, 1)) + ' ';
            lignes.push_back(l);
        }
        return lignes;
    };
    const std::string vide = "00 00 00 00 00 00 00 ";
    Grille({eleves[0]}, {2});
    CalculerMarquesSanctionsSemaine(g, 2);
    EXPECT_EQ(marques(), (std::vector<std::string>{vide, vide, "40 04 00 00 11 00 00 ", vide, "00 00 00 13 00 00 00 "}));
    // The next week: Tuesday 15 is a holiday, Wednesday the last day.
    CalculerMarquesSanctionsSemaine(g, 3);
    EXPECT_EQ(marques(), (std::vector<std::string>{vide, vide, "22 00 23 00 00 00 00 ", vide, vide}));
    EXPECT_EQ(MarqueSanctionGrille(g, 5, 0, 0), 0);
    EXPECT_EQ(MarqueSanctionGrille(g, 3, 0, 2), 0);
    Grille({eleves[0], eleves[1]}, {2});
    CalculerMarquesSanctionsSemaine(g, 2);
    EXPECT_EQ(marques(), std::vector<std::string>(5, vide));
}

} // namespace
