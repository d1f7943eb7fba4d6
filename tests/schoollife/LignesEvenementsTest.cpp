// The pupil event rows: the period tests of each kind from each source, the choice of the source,
// what the grid and the recap gather (duplicates left out, the in-period order of the week's list,
// the teacher's weeks), a punishment's subject, the walk of a kind in sort-key order, and the
// absence list's date texts read from a row as from the absence made current.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "tables/EssaiCours.h"
#include "tables/structure/SelectionPeriodes.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// Weeks from Monday 31 August 2026: week 3 from 14 September, week 4 from 21, week 5 from 28.
double gAujourdhui = 0;

PeriodeEvenements Semaines(std::initializer_list<int32_t> s) {
    PeriodeEvenements p;
    p.Source = SourcePeriodeEvenements::Semaines;
    p.Semaines = essai::Semaines(s);
    return p;
}
PeriodeEvenements Dates(double de, double a, SourcePeriodeEvenements source = SourcePeriodeEvenements::Choix) {
    PeriodeEvenements p;
    p.Source = source;
    p.De = de;
    p.A = a;
    return p;
}

class LignesEvenements_ : public essai::EssaiEmploiDuTemps {
protected:
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    essai::GardeCrochet<EtatAffichagePeriodes> periodes_{AffichagePeriodes};
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<bool> dossier_{VueDossierEleveAffichee};

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        gAujourdhui = Q::Jour(2, 10) + 0.9;
        AujourdhuiPeriodes = [] { return gAujourdhui; };
        NaturesPunitionCreerParDefaut();
        exclusion = NaturePunitionDeGenre(kGenrePunitionExclusion);
    }
    void TearDown() override {
        LignesEvenementsLibererTable();
        EssaiEmploiDuTemps::TearDown();
    }

    static uint32_t Absence_(uint32_t eleve, uint32_t debut, uint32_t fin) {
        EXPECT_TRUE(AbsenceCreer(eleve, 0, debut, fin, 0));
        return StockageNumeroRecordCourant(UniteAbsences().Table());
    }
    static uint32_t Retard_(uint32_t eleve, uint32_t place) {
        EXPECT_TRUE(RetardCreer(eleve, place, 0, 0, "", 5));
        return StockageNumeroRecordCourant(UniteRetards().Table());
    }
    static uint32_t Repas_(uint32_t eleve, double date) {
        EXPECT_TRUE(CreerAbsenceRepas(eleve, 1, date));
        return StockageNumeroRecordCourant(UniteAbsencesRepas().Table());
    }
    static uint32_t Passage_(uint32_t eleve, double depart, double retour = 0) {
        EXPECT_TRUE(CreerPassageInfirmerie(eleve, depart));
        const uint32_t n = PassageInfirmerieNumeroCourant();
        if (retour > 0) {
            EXPECT_TRUE(ModifierHeureRetourPassageInfirmerie(retour));
        }
        return n;
    }
    uint32_t Exclusion_(uint32_t eleve, uint32_t place, int32_t duree = 1) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = exclusion;
        r.PlaceExclusion = int32_t(place);
        r.DateDemande = ConvertirPlaceEnDate(place);
        r.Duree = duree;
        EXPECT_TRUE(PunitionCreer(r, false));
        return StockageNumeroRecordCourant(UnitePunitions().Table());
    }
    static void SurEleve(uint32_t eleve) { StockageAllerAuRecord(UniteEleves().Table(), eleve); }

    // The rows of index n, as (kind, source, in period).
    struct Vue {
        uint8_t Genre;
        int32_t Source;
        bool Dans;
        bool operator==(const Vue&) const = default;
    };
    static std::vector<Vue> Lignes(uint32_t index) {
        std::vector<Vue> v;
        for (uint32_t p = 1; const LigneEvenementEleve* l = LigneEvenementALaPosition(index, p); ++p)
            v.push_back({l->Genre, l->Source, l->DansPeriode != 0});
        return v;
    }

    uint32_t exclusion = 0;
};

// Each kind's test against the chooser's dates (both days in) and against the week set, where an
// absence meets the span from the set's first to its last week and the others need their own week.
TEST_F(LignesEvenements_, TestsDePeriodeParGenreEtSource) {
    const uint32_t absSemaines3a5 = Absence_(e.alice, Q::Place(15, 0), Q::Place(29, 3));
    const uint32_t absSemaine4 = Absence_(e.alice, Q::Place(22, 0), Q::Place(22, 3));
    const uint32_t absOuverte = Absence_(e.bruno, Q::Place(14, 0), kPlaceOuverte);
    const uint32_t absSemaine3 = Absence_(e.clara, Q::Place(16, 0), Q::Place(16, 1));
    const uint32_t retSemaine4 = Retard_(e.clara, Q::Place(23, 1));
    const uint32_t repasSemaine4 = Repas_(e.clara, Q::Jour(24));
    const uint32_t passage1030 = Passage_(e.clara, Q::Jour(25) + EncoderHeure(10, 30, 0, 0), Q::Jour(25) + EncoderHeure(10, 50, 0, 0));
    const uint32_t excSemaine4 = Exclusion_(e.clara, Q::Place(22, 1));

    const auto absence = [](uint32_t n) {
        return [n](const PeriodeEvenements& p) { return StockageAllerAuRecord(UniteAbsences().Table(), n) && AbsenceEstDansPeriode(p); };
    };
    const auto retard = [](uint32_t n) {
        return [n](const PeriodeEvenements& p) { return StockageAllerAuRecord(UniteRetards().Table(), n) && RetardEstDansPeriode(p); };
    };
    const auto repas = [](uint32_t n) {
        return [n](const PeriodeEvenements& p) {
            return StockageAllerAuRecord(UniteAbsencesRepas().Table(), n) && AbsenceRepasEstDansPeriode(p);
        };
    };
    const auto passage = [](uint32_t n) {
        return [n](const PeriodeEvenements& p) {
            return StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), n) && PassageInfirmerieEstDansPeriode(p);
        };
    };
    const auto punition = [](uint32_t n) {
        return [n](const PeriodeEvenements& p) { return StockageAllerAuRecord(UnitePunitions().Table(), n) && PunitionEstDansPeriode(p); };
    };
    const auto dossier = SourcePeriodeEvenements::DossierEleve;
    struct Cas {
        const char* Nom;
        std::function<bool(const PeriodeEvenements&)> Test;
        PeriodeEvenements Periode;
        bool Attendu;
    } cas[] = {
        {"absence of weeks 3 to 5, set {4}", absence(absSemaines3a5), Semaines({4}), true},
        {"absence of week 4, set {2, 6}: only the first and last weeks count", absence(absSemaine4), Semaines({2, 6}), true},
        {"absence of week 4, set {5, 6}", absence(absSemaine4), Semaines({5, 6}), false},
        {"absence of week 3, set {4}", absence(absSemaine3), Semaines({4}), false},
        {"absence of weeks 3 to 5, empty set", absence(absSemaines3a5), Semaines({}), false},
        {"open absence begun before the period, chooser", absence(absOuverte), Dates(Q::Jour(1, 10), Q::Jour(30, 6)), true},
        {"open absence begun before the period, pupil file", absence(absOuverte), Dates(Q::Jour(1, 10), Q::Jour(2, 10), dossier), true},
        {"open absence begun before the period, week set", absence(absOuverte), Semaines({5}), true},
        {"absence ending on the period's first day", absence(absSemaine4), Dates(Q::Jour(22), Q::Jour(30)), true},
        {"absence starting on the period's last day", absence(absSemaine4), Dates(Q::Jour(15), Q::Jour(22)), true},
        {"absence the day before the period", absence(absSemaine4), Dates(Q::Jour(23), Q::Jour(30)), false},
        {"lateness of week 4, set {2, 6}: its own week is needed", retard(retSemaine4), Semaines({2, 6}), false},
        {"lateness of week 4, set {4}", retard(retSemaine4), Semaines({4}), true},
        {"lateness on a one-day period", retard(retSemaine4), Dates(Q::Jour(23), Q::Jour(23)), true},
        {"lateness the day after the period", retard(retSemaine4), Dates(Q::Jour(21), Q::Jour(22)), false},
        {"missed meal of week 4, set {4}", repas(repasSemaine4), Semaines({4}), true},
        {"missed meal of week 4, set {3, 5}", repas(repasSemaine4), Semaines({3, 5}), false},
        {"missed meal on the period's last day", repas(repasSemaine4), Dates(Q::Jour(21), Q::Jour(24), dossier), true},
        {"visit at 10:30 on the period's last day", passage(passage1030), Dates(Q::Jour(21), Q::Jour(25)), true},
        {"visit on the single day of the period", passage(passage1030), Dates(Q::Jour(25), Q::Jour(25)), true},
        {"visit the day after the period", passage(passage1030), Dates(Q::Jour(21), Q::Jour(24)), false},
        {"visit of week 4, set {4}", passage(passage1030), Semaines({4}), true},
        {"visit of week 4, set {3, 5}", passage(passage1030), Semaines({3, 5}), false},
        {"exclusion of week 4, set {4}", punition(excSemaine4), Semaines({4}), true},
        {"exclusion of week 4, set {3, 5}", punition(excSemaine4), Semaines({3, 5}), false},
        {"exclusion on the period's first day", punition(excSemaine4), Dates(Q::Jour(22), Q::Jour(25)), true},
        {"exclusion the day before the period", punition(excSemaine4), Dates(Q::Jour(23), Q::Jour(25)), false},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.Test(c.Periode), c.Attendu) << c.Nom;
}

// The chooser docked wins over the pupil-file view, which wins over the week set.
TEST_F(LignesEvenements_, SourceDeLaPeriode) {
    VieScolaire.Semaines = essai::Semaines({4});
    AffichagePeriodes.Selection.DateDebut = Q::Jour(7);
    AffichagePeriodes.Selection.DateFin = Q::Jour(11);

    PeriodeEvenements p = PeriodeEvenementsAffichee();
    EXPECT_EQ(p.Source, SourcePeriodeEvenements::Semaines);
    EXPECT_TRUE(p.Semaines == essai::Semaines({4}));

    VueDossierEleveAffichee = true;
    p = PeriodeEvenementsAffichee();
    EXPECT_EQ(p.Source, SourcePeriodeEvenements::DossierEleve);
    EXPECT_EQ(p.De, Q::Jour(7));
    EXPECT_EQ(p.A, Q::Jour(11));

    auto* hote = new TVyxPanel();
    hote->SetBounds(0, 0, 600, 40);
    AfficherPanelPeriodeAbsence(hote, PeriodeDates{Q::Jour(14), Q::Jour(18)}, vcl::clWhite,
                                [](TFichePeriodeAbsence*, const PeriodeDates&) {});
    ASSERT_TRUE(PanelPeriodeAbsenceAncre);
    p = PeriodeEvenementsAffichee();
    EXPECT_EQ(p.Source, SourcePeriodeEvenements::Choix);
    EXPECT_EQ(p.De, FichePeriodeAbsence->PeriodePickers().Debut);
    EXPECT_EQ(p.A, FichePeriodeAbsence->PeriodePickers().Fin);
    RetirerPanelPeriodeAbsence();
    delete hote;
    LibererFichesOuvertes();
    FinaliserPeriodeAbsence();
    EXPECT_EQ(PeriodeEvenementsAffichee().Source, SourcePeriodeEvenements::DossierEleve);
}

// The grid keeps the rows out of the period too, in the period first in index 1 and by pupil then
// place in index 2; a second record of one kind at one place of one pupil is left out.
TEST_F(LignesEvenements_, GrilleEtDoublons) {
    VieScolaire.Semaines = essai::Semaines({4});
    const uint32_t a1 = Passage_(e.alice, Q::Jour(15) + EncoderHeure(8, 0, 0, 0), Q::Jour(15) + EncoderHeure(8, 20, 0, 0));
    const uint32_t a2 = Passage_(e.alice, Q::Jour(22) + EncoderHeure(9, 0, 0, 0), Q::Jour(22) + EncoderHeure(9, 10, 0, 0));
    Passage_(e.alice, Q::Jour(22) + EncoderHeure(9, 20, 0, 0), Q::Jour(22) + EncoderHeure(9, 40, 0, 0));
    const uint32_t b1 = Passage_(e.bruno, Q::Jour(23) + EncoderHeure(10, 0, 0, 0));

    LignesEvenementsRemplirGrille(3, {e.bruno, e.alice}, nullptr);
    EXPECT_EQ(LignesEvenementsNombre(), 3u) << "the second visit in one place gives no row";
    EXPECT_EQ(LignesEvenementsCompterDansPeriode(), 2u);
    const std::vector<Vue> semaine{{kEvenementPassage, int32_t(a2), true}, {kEvenementPassage, int32_t(b1), true},
                                   {kEvenementPassage, int32_t(a1), false}};
    EXPECT_EQ(Lignes(kIndexEvenementsDansPeriode), semaine);
    const std::vector<Vue> annee{{kEvenementPassage, int32_t(a1), false}, {kEvenementPassage, int32_t(a2), true},
                                 {kEvenementPassage, int32_t(b1), true}};
    EXPECT_EQ(Lignes(kIndexEvenementsEleve), annee);

    const LigneEvenementEleve* troisieme = LigneEvenementALaPosition(kIndexEvenementsEleve, 3);
    ASSERT_NE(troisieme, nullptr);
    EXPECT_EQ(EleveDeLaLigneEvenement(*troisieme), e.bruno);
    EXPECT_EQ(troisieme->DureePassage.Texte(), "?");
    ASSERT_TRUE(EvenementAllerALaSource(*troisieme));
    EXPECT_EQ(PassageInfirmerieNumeroCourant(), b1);

    // A refill starts from an empty table.
    LignesEvenementsRemplirGrille(1, {e.alice}, nullptr);
    EXPECT_EQ(LignesEvenementsNombre(), 0u);
}

// With a teacher's weeks, an absence is kept when its span meets theirs, a lateness when its week is one.
TEST_F(LignesEvenements_, SemainesVisiblesDuProfesseur) {
    VieScolaire.Semaines = essai::Semaines({4});
    const uint32_t abs3a5 = Absence_(e.alice, Q::Place(15, 0), Q::Place(29, 3));
    Absence_(e.alice, Q::Place(8, 0), Q::Place(8, 1));
    const uint32_t ret4 = Retard_(e.clara, Q::Place(23, 1));
    Retard_(e.clara, Q::Place(9, 1));
    const TypeDomaineHebdomadaire visibles = essai::Semaines({4, 5});

    LignesEvenementsRemplirGrille(0, {e.alice}, &visibles);
    EXPECT_EQ(Lignes(kIndexEvenementsEleve), (std::vector<Vue>{{kEvenementAbsence, int32_t(abs3a5), true}}));
    LignesEvenementsRemplirGrille(1, {e.clara}, &visibles);
    EXPECT_EQ(Lignes(kIndexEvenementsEleve), (std::vector<Vue>{{kEvenementRetard, int32_t(ret4), true}}));
    LignesEvenementsRemplirGrille(1, {e.clara}, nullptr);
    EXPECT_EQ(LignesEvenementsNombre(), 2u) << "no teacher: every lateness";
}

// The recap keeps the period's rows of the kinds of its choice; only the low seven bits count.
TEST_F(LignesEvenements_, ChoixDuRecap) {
    VieScolaire.Semaines = essai::Semaines({4});
    Absence_(e.alice, Q::Place(22, 0), Q::Place(22, 1));
    Absence_(e.alice, Q::Place(8, 0), Q::Place(8, 1));
    Retard_(e.alice, Q::Place(23, 1));
    Repas_(e.alice, Q::Jour(24));
    Passage_(e.alice, Q::Jour(25) + EncoderHeure(10, 0, 0, 0));
    struct Cas {
        int Choix;
        std::vector<uint8_t> Genres;
    } cas[] = {
        {0, {kEvenementAbsence, kEvenementRetard, kEvenementRepas}},
        {1, {kEvenementAbsence}},
        {2, {kEvenementRetard}},
        {3, {kEvenementRepas}},
        {4, {kEvenementPassage}},
        {0x80 | 4, {kEvenementPassage}},
        {5, {}},
    };
    for (const Cas& c : cas) {
        LignesEvenementsCreerTable();
        SurEleve(e.alice);
        LignesEvenementsAjouterGenres(c.Choix);
        std::vector<uint8_t> genres;
        for (const Vue& v : Lignes(kIndexEvenementsEleve)) {
            EXPECT_TRUE(v.Dans) << c.Choix;
            genres.push_back(v.Genre);
        }
        std::sort(genres.begin(), genres.end());
        EXPECT_EQ(genres, c.Genres) << "choice " << c.Choix;
    }
}

// The recap's fill takes the pupils clicked in the docked panel, not the main selection's records:
// with classes selected there, a class number read as a pupil would list another pupil's rows.
TEST_F(LignesEvenements_, LeRecapPrendLesElevesCourants) {
    VieScolaire.Semaines = essai::Semaines({4});
    Absence_(e.alice, Q::Place(22, 0), Q::Place(22, 1));
    const uint32_t deBruno = Absence_(e.bruno, Q::Place(22, 0), Q::Place(22, 1));
    essai::GardeCrochet<std::vector<uint32_t>> courants_{ElevesCourants()};
    const int genre = SelectionRessources.Genre;
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{e.alice});
    ElevesCourants() = {e.bruno};
    LignesEvenementsRemplirRecap(1);
    SelectionRessources[kVueRessourceClasses].Vider();
    SelectionRessources.Genre = genre;
    EXPECT_EQ(Lignes(kIndexEvenementsEleve), (std::vector<Vue>{{kEvenementAbsence, int32_t(deBruno), true}}));
}

// The absence row's counts are filled in the period only, but the computed half-days always; a
// lateness's subject is its course's in the period.
TEST_F(LignesEvenements_, ChampsDansLaPeriode) {
    VieScolaire.Semaines = essai::Semaines({2});
    // Tuesday 8 September (week 2) from 9h to 10h: the 9h maths of 6A.
    const uint32_t dans = Absence_(e.alice, Q::Place(8, 1), Q::Place(8, 2));
    const uint32_t hors = Absence_(e.alice, Q::Place(15, 1), Q::Place(15, 2));
    LignesEvenementsRemplirGrille(0, {e.alice}, nullptr);
    const LigneEvenementEleve* ligne = nullptr;
    ASSERT_NE(ligne = LigneEvenementALaPosition(kIndexEvenementsDansPeriode, 1), nullptr);
    EXPECT_EQ(ligne->Source, int32_t(dans));
    EXPECT_EQ(ligne->PlacesCours, 1);
    EXPECT_GT(ligne->DemiJourneesBrutes, 0);
    EXPECT_GT(ligne->DemiJourneesCalculees, 0);
    ASSERT_NE(ligne = LigneEvenementALaPosition(kIndexEvenementsDansPeriode, 2), nullptr);
    EXPECT_EQ(ligne->Source, int32_t(hors));
    EXPECT_EQ(ligne->PlacesCours, 0);
    EXPECT_EQ(ligne->DemiJourneesBrutes, 0);
    EXPECT_GT(ligne->DemiJourneesCalculees, 0);

    Retard_(e.clara, Q::Place(8, 1));
    LignesEvenementsRemplirGrille(1, {e.clara}, nullptr);
    ASSERT_NE(ligne = LigneEvenementALaPosition(kIndexEvenementsEleve, 1), nullptr);
    EXPECT_EQ(ligne->Matiere, int32_t(e.maths));
}

// A punishment's subject is that of the pupil's course at its place, 0 where he has none.
TEST_F(LignesEvenements_, MatiereDeLaPunition) {
    VieScolaire.Semaines = essai::Semaines({2});
    const uint32_t surCours = Exclusion_(e.alice, Q::Place(8, 1));
    const uint32_t sansCours = Exclusion_(e.alice, Q::Place(8, 3), 1);
    LignesEvenementsRemplirGrille(2, {e.alice}, nullptr);
    ASSERT_EQ(LignesEvenementsNombre(), 2u);
    const LigneEvenementEleve* ligne = nullptr;
    ASSERT_NE(ligne = LigneEvenementALaPosition(kIndexEvenementsEleve, 1), nullptr);
    EXPECT_EQ(ligne->Source, int32_t(surCours));
    EXPECT_EQ(ligne->Matiere, int32_t(e.maths));
    EXPECT_FALSE(ligne->DureePunition.Texte().empty());
    ASSERT_NE(ligne = LigneEvenementALaPosition(kIndexEvenementsEleve, 2), nullptr);
    EXPECT_EQ(ligne->Source, int32_t(sansCours));
    EXPECT_EQ(ligne->Matiere, 0);
}

// The sort of one kind computes each row's key once, in the present order, from the table's own row;
// the walk then follows the keys, each row given to the action, and stops at the first non-zero
// answer.
TEST_F(LignesEvenements_, ParcoursDUnGenre) {
    VieScolaire.Semaines = essai::Semaines({4});
    SurEleve(e.alice);
    LignesEvenementsCreerTable();
    for (int jour : {21, 22, 23}) {
        Absence_(e.alice, Q::Place(jour, 0), Q::Place(jour, 0));
        SurEleve(e.alice);
        EXPECT_TRUE(LignesEvenementsAjouterAbsence(Semaines({4}), false));
        Retard_(e.alice, Q::Place(jour, 1));
        SurEleve(e.alice);
        EXPECT_TRUE(LignesEvenementsAjouterRetard(Semaines({4}), false));
    }
    EXPECT_EQ(LignesEvenementsCompterGenre(kEvenementAbsence), 3u);
    EXPECT_EQ(LignesEvenementsCompterGenre(kEvenementRetard), 3u);
    EXPECT_EQ(LignesEvenementsCompterGenre(kEvenementPassage), 0u);

    // The recap's sort re-keys each row as it meets it, in rising keys: each row is met once.
    struct Etat {
        uint32_t cle = 1;
        std::vector<uint32_t> places;
    } etat;
    LignesEvenementsTrierGenre(kEvenementRetard, [&etat](const LigneEvenementEleve& l) {
        EXPECT_NE(PositionDeLaLigneEvenement(kIndexEvenementsGenre, l), 0u) << "the table's row, not a copy";
        etat.places.push_back(l.Place);
        return etat.cle++;
    });
    EXPECT_EQ(etat.places, (std::vector<uint32_t>{Q::Place(21, 1), Q::Place(22, 1), Q::Place(23, 1)}));

    // Keys in reverse place order: the walk follows them.
    LignesEvenementsTrierGenre(kEvenementRetard, [](const LigneEvenementEleve& l) { return 1000 - l.Place; });
    etat.places.clear();
    LignesEvenementsParcourirGenre(
        [](const LigneEvenementEleve& l, void* d) {
            static_cast<Etat*>(d)->places.push_back(l.Place);
            return 0;
        },
        kEvenementRetard, &etat);
    EXPECT_EQ(etat.places, (std::vector<uint32_t>{Q::Place(23, 1), Q::Place(22, 1), Q::Place(21, 1)}));

    // The first row met answers: the walk stops there.
    int appels = 0;
    EXPECT_EQ(LignesEvenementsParcourirGenre(
                  [](const LigneEvenementEleve& l, void* d) {
                      ++*static_cast<int*>(d);
                      return l.Genre == kEvenementAbsence ? 7 : 0;
                  },
                  kEvenementAbsence, &appels),
              7);
    EXPECT_EQ(appels, 1);
}

// The week's list draws an absence's dates from its row: the same texts, short and long, as those of
// the absence made current, an open one that began today read as one day up to its computed end.
TEST_F(LignesEvenements_, DatesDeLAbsenceDepuisSaLigne) {
    struct Cas {
        const char* Nom;
        uint32_t Eleve, Debut, Fin;
        bool UnJour; // the long text is one day's, "from ... to ..."
    } cas[] = {
        {"closed, one day", e.alice, Q::Place(8, 1), Q::Place(8, 2), true},
        {"closed, four days", e.alice, Q::Place(15, 0), Q::Place(18, 3), false},
        {"open, begun today", e.bruno, Q::Place(2, 2, 10), kPlaceOuverte, true},
        {"open, begun before", e.clara, Q::Place(1, 0, 10), kPlaceOuverte, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t absence = Absence_(c.Eleve, c.Debut, c.Fin);
        LignesEvenementsRemplirGrille(0, {c.Eleve}, nullptr);
        const auto& lignes = LignesEvenements();
        const auto ligne = std::find_if(lignes.begin(), lignes.end(), [&](const LigneEvenementEleve& l) { return l.Source == int32_t(absence); });
        ASSERT_NE(ligne, lignes.end());
        ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), absence));
        std::string longue, courte;
        TexteDatesAbsenceCourante(longue);
        TexteDatesAbsenceCouranteCourt(courte);
        EXPECT_EQ(TexteDatesLigneAbsRet(*ligne, false), longue);
        EXPECT_EQ(TexteDatesLigneAbsRet(*ligne, true), courte);
        const std::string de = " " + TraduireCle("EcnAffGrilleAbsRetEleveDe") + " ";
        EXPECT_EQ(longue.find(de) != std::string::npos, c.UnJour) << longue;
    }
}

} // namespace
