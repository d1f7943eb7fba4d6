// The follow-up rows of three pupils' absences, lateness and missed meals, settled or not, with
// sendings, receptions, a letter and an SMS: the rows each user gets in both views, compared with rows
// written by hand, the sort criteria, the kind and period filters, expanding and collapsing a fact
// (its flag saved), a new row under a fact, a fact whose first follow-up carries an action, the
// cells' texts, and the menu's commands on selected rows: settling facts, changing the action rows
// through the dialog (a letter's sending action kept, a settled fact's rows left), deleting them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "schoollife/SuivisEssai.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "schoollife/followup/CommandesSuivis.h"
#include "schoollife/followup/SaisieActionSuivi.h"
#include "foundation/DateHeure.h"
#include "recordstore/Stockage.h"
#include "schoollife/followup/LignesSuivis.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// The facts of SuivisEssai.h.
class LignesSuivisEssai : public essai::EssaiEmploiDuTemps, protected essai::FaitsSuivisEssai {
protected:
    // Members are built in declaration order before SetUp runs, so droits and connexion already
    // exist when Connecter is called there.
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion{{essai::GroupeSansAbsencesSuivis()}};
    // The tests write Vue and GenreFiltre straight into the global EtatSuivis. This guard is a
    // member, so it covers the whole test, TearDown included.
    essai::GardeCrochet<EtatLignesSuivis> etat_{EtatSuivis};

    // The base fixture goes first because the facts hang on its pupils and classes in e. Each test
    // therefore starts connected as the secretary, and those that need other rights reconnect
    // themselves.
    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        // An ASSERT inside a helper leaves only that helper. This wrapper makes SetUp fail too, so
        // no test body runs on half-created facts.
        ASSERT_NO_FATAL_FAILURE(CreerFaitsSuivis(e));
    }
    // The dialog's and the rows' own state is released while the base fixture is still up, hence
    // the base TearDown comes last.
    void TearDown() override {
        FinaliserSaisieActionSuivi();
        LibererLignesSuivis();
        EssaiEmploiDuTemps::TearDown();
    }

    // Turns the current list into names that can be compared with a handwritten vector, in display
    // order. Follow-up number 0 marks a row not yet saved, shown as "nouvelle".
    std::vector<std::string> Lignes() {
        std::vector<std::string> v;
        for (const LigneSuivi& l : LignesSuivisDansLOrdre()) v.push_back(l.NumeroSuivi ? noms[l.NumeroSuivi] : "nouvelle");
        return v;
    }
    // Reverse lookup from a test name to the row's position, counted from 1; a name missing from
    // noms gives 0. Positions move whenever rows are expanded, added or deleted, so ask again
    // after each such change instead of keeping the result.
    uint32_t Position(const std::string& nom) {
        for (const auto& [numero, n] : noms)
            if (n == nom) return PositionLigneSuivi(numero);
        return 0;
    }
    std::vector<uint32_t> Positions(const std::vector<std::string>& lignes) {
        std::vector<uint32_t> v;
        for (const std::string& l : lignes) v.push_back(Position(l));
        return v;
    }
    // Reaches the fixture's map from a test whose local lambda is also called noms and hides it.
    std::string NomDe(uint32_t numero) { return noms[numero]; }
    std::vector<uint32_t> Eleves() const { return {e.alice, e.bruno, e.clara}; }
    std::vector<uint32_t> Classes() const { return {e.sixieme, e.cinquieme}; }
};

// The 13 rows with everything open, in the order a build gives before any sort: facts from oldest
// to latest, each followed by its action rows. M1 stands before B1 here, although both are
// Bruno's, because it is the earlier fact.
const std::vector<std::string> kToutParEleve = {"A1", "A1 visite", "A1 appel", "A2", "A2 sms", "R1", "R1 lettre",
                                                 "M1", "M1 appel", "B1", "B1 visite", "C1", "C1 appel"};

// The same facts are read under three accounts and two views, so a difference between the lists
// comes only from the account, the view or the saved expanded flags.
TEST_F(LignesSuivisEssai, LignesDesDeuxVuesSelonLUtilisateur) {
    struct Cas {
        const char* nom;
        essai::CompteEssai compte;
        uint8_t vue;
        std::vector<std::string> attendu;
    };
    // A2 is the only fact saved as expanded, which is why "A2 sms" shows even for the secretary.
    // The third account tells the kinds apart: its absences and lateness open regardless of the
    // flag, while M1 still obeys it and hides "M1 appel".
    const std::vector<Cas> cas = {
            {"absence entry: collapsed facts show their own row alone, A2 is expanded", essai::kSecretaire, kVueSuivisParEleve,
             {"A1", "A2", "A2 sms", "R1", "M1", "B1", "C1"}},
            {"consultation: every follow-up", essai::kConsultation, kVueSuivisParEleve, kToutParEleve},
            {"no absence right: absences and lateness open, the collapsed meal closed", essai::kSansAbsencesSuivis, kVueSuivisParEleve,
             {"A1", "A1 visite", "A1 appel", "A2", "A2 sms", "R1", "R1 lettre", "M1", "B1", "B1 visite", "C1", "C1 appel"}},
            {"unsettled view: R1 and B1 settled are left out", essai::kSecretaire, kVueSuivisNonRegles, {"A1", "A2", "A2 sms", "M1", "C1"}},
            {"unsettled view in consultation", essai::kConsultation, kVueSuivisNonRegles,
             {"A1", "A1 visite", "A1 appel", "A2", "A2 sms", "M1", "M1 appel", "C1", "C1 appel"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The connection and the view are both set before the build, because the rows are worked
        // out at that moment for the connected user.
        ASSERT_TRUE(connexion.Connecter(c.compte));
        EtatSuivis.Vue = c.vue;
        // CLARA changes class in October: both classes list her, her rows come once
        if (c.vue == kVueSuivisParEleve) ConstruireLignesSuivisEleves(Eleves(), {});
        else ConstruireLignesSuivisClasses(Classes(), {});
        EXPECT_EQ(Lignes(), c.attendu);
    }
}

// Run in consultation so that every action row is present: each case then also checks that action
// rows travel with their fact and keep their order under it, whatever the criteria.
TEST_F(LignesSuivisEssai, CriteresDeTri) {
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    struct Cas {
        const char* nom;
        uint8_t critere1, critere2;
        std::vector<std::string> attendu;
    };
    // The class case shows the two levels at work: 5B gives Bruno's B1 and M1, then 6A gives
    // Alice's A2, A1 and R1 before Clara's C1. A2 precedes A1 within the same day because the
    // later fact comes first.
    const std::vector<Cas> cas = {
            {"pupil: each pupil's absences, lateness, meals, the later fact of a day first", kTriSuivisEleve, kTriSuivisEleve,
             {"A2", "A2 sms", "A1", "A1 visite", "A1 appel", "R1", "R1 lettre", "B1", "B1 visite", "M1", "M1 appel", "C1", "C1 appel"}},
            {"class (5B before 6A in September), then pupil", kTriSuivisClasse, kTriSuivisEleve,
             {"B1", "B1 visite", "M1", "M1 appel", "A2", "A2 sms", "A1", "A1 visite", "A1 appel", "R1", "R1 lettre", "C1", "C1 appel"}},
            {"latest day first", kTriSuivisJour, kTriSuivisJour,
             {"C1", "C1 appel", "B1", "B1 visite", "M1", "M1 appel", "R1", "R1 lettre", "A2", "A2 sms", "A1", "A1 visite", "A1 appel"}},
            {"latest date first", kTriSuivisDate, kTriSuivisDate,
             {"C1", "C1 appel", "B1", "B1 visite", "M1", "M1 appel", "R1", "R1 lettre", "A2", "A2 sms", "A1", "A1 visite", "A1 appel"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Rebuilding before each sort gives every case the same starting order, so no result
        // depends on the previous criteria. The period stays within September, when Clara is still
        // in 6A.
        ConstruireLignesSuivisEleves(Eleves(), {Q::Jour(1), Q::Jour(30)});
        TrierLignesSuivis(c.critere1, c.critere2);
        EXPECT_EQ(Lignes(), c.attendu);
    }
}

// The period selects facts by their own day, not by the dates of their follow-ups: with 1 to 7
// September, "A1 appel", sent on the 8th, is still listed because absence A1 falls inside.
TEST_F(LignesSuivisEssai, GenreEtPeriode) {
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    struct Cas {
        const char* nom;
        // 0 keeps every kind, 1 absences, 2 lateness, 3 meals.
        uint8_t genre;
        // Left empty, the period does not restrict anything.
        PeriodeSuivis periode;
        std::vector<std::string> attendu;
    };
    const std::vector<Cas> cas = {
            {"lateness only", 2, {}, {"R1", "R1 lettre", "C1", "C1 appel"}},
            {"meals only", 3, {}, {"M1", "M1 appel"}},
            {"absences only", 1, {}, {"A1", "A1 visite", "A1 appel", "A2", "A2 sms", "B1", "B1 visite"}},
            {"a kind outside 0 to 3: nothing", 4, {}, {}},
            {"Tuesday 8 to Wednesday 9: R1 and M1", 0, {Q::Jour(8), Q::Jour(9)}, {"R1", "R1 lettre", "M1", "M1 appel"}},
            {"a period ending on the absence's day keeps it", 1, {Q::Jour(1), Q::Jour(7)}, {"A1", "A1 visite", "A1 appel", "A2", "A2 sms"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EtatSuivis.GenreFiltre = c.genre;
        ConstruireLignesSuivisEleves(Eleves(), c.periode);
        EXPECT_EQ(Lignes(), c.attendu);
    }
}

// Checks the three places that must agree after a toggle: the visible rows, the row's copy of the
// flag and the saved record.
TEST_F(LignesSuivisEssai, DeploiementEnregistreEtLignesDuFait) {
    ConstruireLignesSuivisEleves(Eleves(), {});
    ASSERT_EQ(Lignes(), (std::vector<std::string>{"A1", "A2", "A2 sms", "R1", "M1", "B1", "C1"}));
    // The expanded flag of a fact lives on its first follow-up, so that is the record to read
    // back.
    const uint32_t racine = SuivisDuFait(kSuiviAbsence, a1).front();
    ASSERT_TRUE(BasculerDeploiementLigne(Position("A1")));
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A1 visite", "A1 appel", "A2", "A2 sms", "R1", "M1", "B1", "C1"}));
    EXPECT_EQ(LireEnregistrement<Suivi>(racine)->Deploye, 1);
    EXPECT_EQ(LigneSuiviALaPosition(1)->Deploye, 1);
    // a new build keeps it open: the flag is the record's
    ConstruireLignesSuivisEleves(Eleves(), {});
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A1 visite", "A1 appel", "A2", "A2 sms", "R1", "M1", "B1", "C1"}));
    // collapsing from one of its action rows closes the fact as well
    ASSERT_TRUE(BasculerDeploiementLigne(Position("A1 appel")));
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A2", "A2 sms", "R1", "M1", "B1", "C1"}));
    EXPECT_EQ(LireEnregistrement<Suivi>(racine)->Deploye, 0);
    // Positions run from 1 to the row count. With the seven rows left after collapsing, 0 and 8
    // are both refused, and nothing is toggled.
    EXPECT_FALSE(BasculerDeploiementLigne(0));
    EXPECT_FALSE(BasculerDeploiementLigne(LignesSuivisNombre() + 1));
}

// The added row exists only in the list: it has no follow-up number and no action, yet it already
// knows its fact and that fact's first follow-up.
TEST_F(LignesSuivisEssai, NouvelleLigneSousSonFait) {
    ConstruireLignesSuivisEleves(Eleves(), {});
    // A2 is at position 2, so the new row goes directly below it at 3 and pushes "A2 sms" down to
    // 4.
    const uint32_t position = AjouterLigneNouveauSuivi(Position("A2"), 1);
    EXPECT_EQ(position, 3u);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A2", "nouvelle", "A2 sms", "R1", "M1", "B1", "C1"}));
    const LigneSuivi l = *LigneSuiviALaPosition(position);
    EXPECT_EQ(l.NumeroFait, a2);
    EXPECT_EQ(l.PremierSuivi, SuivisDuFait(kSuiviAbsence, a2).front());
    // A2 is unsettled, but the unsettled mark belongs to the fact's own row; the rows under it
    // carry 0.
    EXPECT_EQ(l.NonRegle, 0);
    EXPECT_EQ(l.Action, 0u);
    // one new row per sub-row number
    EXPECT_EQ(AjouterLigneNouveauSuivi(Position("A2"), 1), 0u);
    // A new row has no follow-up number to be found by, so it is designated by 0 together with its
    // sub-row number, here 1.
    EXPECT_TRUE(SupprimerLigneSuivi(0, 1));
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A2", "A2 sms", "R1", "M1", "B1", "C1"}));
}

// A printout's rows come from its own request: the list's rows and request stay as they were.
TEST_F(LignesSuivisEssai, RequetePropreSansToucherLaListe) {
    EtatSuivis.Vue = kVueSuivisParEleve;
    ConstruireLignesSuivisEleves(Eleves(), {});
    const std::vector<std::string> liste = {"A1", "A2", "A2 sms", "R1", "M1", "B1", "C1"};
    ASSERT_EQ(Lignes(), liste);
    // A copy, not a reference, so that the comparisons at the end can reveal a request that wrote
    // into the global state.
    const EtatLignesSuivis etat = EtatSuivis;
    auto noms = [this](const std::vector<LigneSuivi>& lignes) {
        std::vector<std::string> v;
        for (const LigneSuivi& l : lignes) v.push_back(NomDe(l.NumeroSuivi));
        return v;
    };
    DemandeLignesSuivis parEleve;
    parEleve.ImpressionParEleve = true;
    DemandeLignesSuivis nonRegles;
    nonRegles.Vue = kVueSuivisNonRegles;
    nonRegles.ImpressionNonRegles = true;
    nonRegles.ImpressionToutDeployer = true;
    struct Cas {
        const char* nom;
        std::vector<LigneSuivi> lignes;
        std::vector<std::string> attendu;
    };
    // The same request object serves twice, so the folded rows must be computed before the flag is
    // turned on for the next case.
    parEleve.ImpressionToutDeployer = false;
    const std::vector<LigneSuivi> repliees = LignesSuivisElevesPour(parEleve, Eleves(), {});
    parEleve.ImpressionToutDeployer = true;
    // The request alone decides what is open. The secretary's list is mostly folded, yet "show
    // everything" gives all 13 rows, and folding hides "A2 sms" although A2 is saved as expanded.
    // The last case passes its own sort pair and leaves out the settled R1 and B1.
    const std::vector<Cas> cas = {
            {"by pupil, every fact folded, the expanded A2 too", repliees, {"A1", "A2", "R1", "M1", "B1", "C1"}},
            {"by pupil, show everything", LignesSuivisElevesPour(parEleve, Eleves(), {}), kToutParEleve},
            {"unsettled, latest date first", LignesSuivisClassesPour(nonRegles, Classes(), {}, std::pair<uint8_t, uint8_t>{kTriSuivisDate, kTriSuivisDate}),
             {"C1", "C1 appel", "M1", "M1 appel", "A2", "A2 sms", "A1", "A1 visite", "A1 appel"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(noms(c.lignes), c.attendu);
    }
    // Still the seven rows built at the start: the three requests returned their rows without
    // replacing the list's.
    EXPECT_EQ(Lignes(), liste);
    EXPECT_EQ(EtatSuivis.Vue, etat.Vue);
    EXPECT_EQ(EtatSuivis.ImpressionParEleve, etat.ImpressionParEleve);
    EXPECT_EQ(EtatSuivis.ImpressionToutDeployer, etat.ImpressionToutDeployer);
}

// A fact of an older base whose first follow-up got the action: collapsed, it still shows that row.
TEST_F(LignesSuivisEssai, FaitSansSuiviVideGardeSaLigne) {
    const uint32_t racine = SuivisDuFait(kSuiviRetard, c1).front();
    // ModifierActionSuivi takes no record number and works on the table's current record, so the
    // table must first be moved to the fact's first follow-up; otherwise another follow-up would
    // receive the action.
    ASSERT_TRUE(StockageAllerAuRecord(UniteSuivis().Table(), racine));
    ASSERT_TRUE(ModifierActionSuivi(appel));
    ASSERT_EQ(SuivisDuFait(kSuiviRetard, c1).front(), racine) << "still the fact's first follow-up";
    ConstruireLignesSuivisEleves({e.clara}, {});
    // Only the first follow-up shows: "C1 appel" stays hidden because the fact is collapsed. Had
    // the row been taken for an ordinary action row, the fact would have vanished from the list.
    ASSERT_EQ(LignesSuivisNombre(), 1u);
    EXPECT_EQ(LigneSuiviALaPosition(1)->NumeroFait, c1);
    // Once the first follow-up carries an action, its row no longer counts as unsettled, although
    // nothing has settled the lateness itself.
    EXPECT_EQ(LigneSuiviALaPosition(1)->NonRegle, 0);
}

// A fact of an older base whose rows are all deleted gets its empty follow-up back and stays in the unsettled
// view, still to be called about.
TEST_F(LignesSuivisEssai, FaitDontTousLesSuivisPartentResteNonRegle) {
    ASSERT_TRUE(connexion.Connecter(essai::kSansAbsencesSuivis));
    const uint32_t racine = SuivisDuFait(kSuiviRetard, c1).front();
    // Gives the first follow-up an action, which turns it into a row that can be deleted; an empty
    // one would be skipped, and the deletion below would count 1 instead of 2.
    ASSERT_TRUE(StockageAllerAuRecord(UniteSuivis().Table(), racine));
    ASSERT_TRUE(ModifierActionSuivi(appel));
    // Built before the hook is replaced, while ProcAfficherMessage still holds its earlier value.
    // The replacement answers Yes at once, so no message box waits for a click.
    essai::GardeCrochet<TProcAfficherMessage> messages{ProcAfficherMessage};
    ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) { return int(vcl::mrYes); };
    EtatSuivis.Vue = kVueSuivisNonRegles;
    ConstruireLignesSuivisClasses(Classes(), {});
    std::vector<uint32_t> selection = {PositionLigneSuivi(racine), Position("C1 appel")};
    ASSERT_EQ(SupprimerLignesSuivisSelectionnees(selection), 2u);
    // Read again after the deletion, since both earlier follow-ups are gone; the size is asserted
    // before front() is used.
    const std::vector<uint32_t> suivis = SuivisDuFait(kSuiviRetard, c1);
    ASSERT_EQ(suivis.size(), 1u);
    EXPECT_FALSE(SuiviEstTraite(*LireEnregistrement<Suivi>(suivis.front()))) << "an empty follow-up";
    ConstruireLignesSuivisClasses(Classes(), {});
    bool listee = false;
    // The recreated follow-up has no name in noms, so the row is recognised by its fact. The kind
    // is needed with the number because absences, lateness and meals are numbered in separate
    // tables.
    for (const LigneSuivi& l : LignesSuivisDansLOrdre()) listee = listee || (l.Genre == kSuiviRetard && l.NumeroFait == c1 && l.NonRegle);
    EXPECT_TRUE(listee) << "C1 still listed unsettled";
}

// "A1 appel" has only a sending part and "A1 visite" only a reception part, so each leaves the
// other part's cells empty. A row under a fact also leaves the pupil's name blank.
TEST_F(LignesSuivisEssai, TextesDesCellules) {
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    ConstruireLignesSuivisEleves(Eleves(), {});
    struct Cas {
        const char* ligne;
        const char* colonne;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
            {"A1 appel", "ColDate", "08/09/2026"},
            {"A1 appel", "ColAction", "Appel famille"},
            {"A1 appel", "ColAgent", "NOEL Marc"},
            {"A1 appel", "ColInterlocuteur", "Mme MERE"},
            {"A1 appel", "ColDateReponse", ""},
            {"A1 appel", "ColActionReponse", ""},
            {"A1 appel", "ColCommentaire", "A1 appel"},
            {"A1 visite", "ColDate", ""},
            {"A1 visite", "ColDateReponse", "09/09/2026"},
            {"A1 visite", "ColActionReponse", "Venue des parents"},
            {"A2 sms", "ColLettre", "Absence du jour"},
            {"A1 appel", "ColLettre", ""},
            {"A1 appel", "ColNom", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.ligne) + " " + c.colonne);
        // The row is tested before it is dereferenced; a wrong name gives position 0 and stops the
        // test there with its trace.
        const auto l = LigneSuiviALaPosition(Position(c.ligne));
        ASSERT_TRUE(l);
        EXPECT_EQ(TexteCelluleSuivi(*l, c.colonne), c.attendu);
    }
}

// The single follow-up check counts the fact's records, not its visible rows: A1 is folded to one
// line here and still answers false.
TEST_F(LignesSuivisEssai, FaitRegleEtUnSeulSuivi) {
    ConstruireLignesSuivisEleves(Eleves(), {});
    struct Cas {
        const char* ligne;
        bool regle, seul;
    };
    for (const Cas& c : {Cas{"A1", false, false}, Cas{"R1", true, false}, Cas{"M1", false, false}, Cas{"B1", true, false}}) {
        SCOPED_TRACE(c.ligne);
        const auto l = LigneSuiviALaPosition(Position(c.ligne));
        ASSERT_TRUE(l);
        EXPECT_EQ(LigneFaitRegle(*l), c.regle);
        EXPECT_EQ(LigneFaitAUnSeulSuivi(*l), c.seul);
    }
    // A newly created absence has just its initial follow-up, the one case here where the answer
    // is true. The period of the 14th alone leaves it at position 1.
    ASSERT_TRUE(AbsenceCreer(e.clara, 0, Q::Place(14, 0), Q::Place(14, 0), 0));
    ConstruireLignesSuivisEleves({e.clara}, {Q::Jour(14), Q::Jour(14)});
    const auto l = LigneSuiviALaPosition(1);
    ASSERT_TRUE(l);
    EXPECT_TRUE(LigneFaitAUnSeulSuivi(*l));
}

// The answer follows the connected account, so every case connects before asking.
TEST_F(LignesSuivisEssai, PeutModifierSelonLUtilisateur) {
    struct Cas {
        essai::CompteEssai compte;
        bool attendu;
    };
    for (const Cas& c : {Cas{essai::kSecretaire, true}, Cas{essai::kConsultation, false}, Cas{essai::kSuperviseur, true}}) {
        SCOPED_TRACE(c.compte.Login);
        ASSERT_TRUE(connexion.Connecter(c.compte));
        EXPECT_EQ(PeutModifierSuivis(), c.attendu);
    }
}

void CliquerLigneLignesSuivis(TVyxSortedStringList* liste, int ligne) {
    vcl::TRect r;
    TVyxStringList* l = liste->Liste;
    l->RectangleCellule(0, ligne + l->FixedRows() - 1, r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    // Lets the events queued by the click run before the caller goes on to its next step.
    QApplication::processEvents();
}

// Converts a record number into the 1-based line used by the dialog's lists, with 0 for a number
// that is absent.
int LigneLignesSuivis(const std::vector<uint32_t>& v, uint32_t n) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == n) return int(i) + 1;
    return 0;
}

// A1 and C1 settled from their own rows; M1, a meal, is not settled by the command; an action row
// selected is not a fact's row.
TEST_F(LignesSuivisEssai, ReglerLesFaitsSelectionnes) {
    ConstruireLignesSuivisEleves(Eleves(), {});
    // A2 is unsettled, but its SMS row does not speak for it; adding M1's own row is what makes
    // the answer true.
    EXPECT_FALSE(SelectionContientNonRegle(Positions({"A2 sms"})));
    EXPECT_TRUE(SelectionContientNonRegle(Positions({"A2 sms", "M1"})));
    // The vector goes in as the selection and comes back holding only the facts that were settled:
    // four positions in, A1 and C1 out.
    std::vector<uint32_t> selection = Positions({"A1", "M1", "C1", "A2 sms"});
    EXPECT_EQ(ReglerFaitsLignesSelectionnees(selection), 2u);
    EXPECT_EQ(selection, Positions({"A1", "C1"}));
    EXPECT_EQ(LireEnregistrement<Absence>(a1)->Regle, 1);
    EXPECT_EQ(LireEnregistrement<Retard>(c1)->Regle, 1);
    EXPECT_EQ(LireEnregistrement<AbsenceRepas>(m1)->Regle, 0);
    // Selecting "A2 sms" did not settle the absence above it.
    EXPECT_EQ(LireEnregistrement<Absence>(a2)->Regle, 0);
    EtatSuivis.Vue = kVueSuivisNonRegles;
    ConstruireLignesSuivisClasses(Classes(), {});
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A2", "A2 sms", "M1"}));
}

// A user who sees every follow-up in modification changes the sending part of four action rows: the
// letter keeps its sending action, R1's rows (a settled lateness) are left; the shared staff member
// comes preselected, the differing actions do not.
TEST_F(LignesSuivisEssai, ModifierLesActionsSelectionnees) {
    ASSERT_TRUE(connexion.Connecter(essai::kSansAbsencesSuivis));
    Action(kSuiviRetard, c1, "C1 lettre", courrier, Q::Jour(12) + 0.3, 0, 0, 7);
    ASSERT_TRUE(CreerAgent("DURAND", "Paul"));
    // Numero reads the unit's current record, so it has to be taken right after the creation,
    // before another agent becomes current.
    const uint32_t durand = Numero(UniteAgents());
    ASSERT_TRUE(ActionDeSuiviCreer("Convocation", "CNV", 92));
    const uint32_t convocation = Numero(UniteActionsDeSuivi());
    ASSERT_TRUE(ActionDeSuiviModifierEnvoi(1));
    ConstruireLignesSuivisEleves(Eleves(), {});
    // One fact row and four action rows, each for a different outcome: dropped, changed fully
    // (twice), changed except for its action, and left alone.
    std::vector<uint32_t> selection = Positions({"A1", "A1 appel", "C1 appel", "C1 lettre", "R1 lettre"});
    // Here an action row does speak for its fact: "R1 lettre" counts as settled because R1 is.
    EXPECT_TRUE(SelectionContientRegle(selection));
    // Starts at the value the test rejects, so the check also fails if the dialog never opens.
    bool validerAuDebut = true;
    std::vector<int> preselection;
    {
        // The responder has to be in place before the command is called, because the call returns
        // only once the dialog has been answered.
        test::Repondeur<TFicheSaisieActionDeSuivi> r([&](TFicheSaisieActionDeSuivi* f) {
            validerAuDebut = f->BoutonValider->isEnabled();
            // Read before the clicks below alter it: number of actions selected, line of the
            // selected staff member, line where noel stands, and whether the reception list shows.
            preselection = {f->ListeEnvoi->NombreLignesSelectionnees(), f->ListeResponsableAdministratif->LigneSelectionnee(1),
                            LigneLignesSuivis(f->Agents, noel), int(f->PanelListeReception->isVisibleTo(f))};
            CliquerLigneLignesSuivis(f->ListeEnvoi, LigneLignesSuivis(f->ActionsEnvoi, convocation));
            CliquerLigneLignesSuivis(f->ListeResponsableAdministratif, LigneLignesSuivis(f->Agents, durand));
            f->Commentaire->setFocus();
            QTest::keyClicks(f->Commentaire, "Revu");
            QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
        });
        ASSERT_TRUE(ModifierActionsLignesSelectionnees(true, selection, nullptr));
    }
    EXPECT_FALSE(validerAuDebut) << "a choice is required";
    // If the responder never ran, the vector is empty; -1 avoids reading past its end and lets the
    // comparison report the failure.
    const int noelLigne = preselection.size() > 2 ? preselection[2] : -1;
    // No action is preselected since the rows differ, the selected staff line equals noel's line,
    // and the reception panel is hidden when the sending part is edited.
    EXPECT_EQ(preselection, (std::vector<int>{0, noelLigne, noelLigne, 0}));
    EXPECT_EQ(selection, Positions({"A1 appel", "C1 appel", "C1 lettre", "R1 lettre"})) << "the fact's own row dropped";
    struct Attendu {
        const char* ligne;
        uint32_t action, agent;
        double date;
        const char* commentaire;
    };
    // The letter refuses only the new action: "C1 lettre" keeps courrier but takes durand and the
    // comment. "R1 lettre" keeps everything it had. The fraction added to a day is the time, so
    // 0.4 is 09:36.
    for (const Attendu& a : {Attendu{"A1 appel", convocation, durand, Q::Jour(8) + 0.4, "Revu"},
                             Attendu{"C1 appel", convocation, durand, Q::Jour(11) + 0.6, "Revu"},
                             Attendu{"C1 lettre", courrier, durand, Q::Jour(12) + 0.3, "Revu"},
                             Attendu{"R1 lettre", courrier, noel, Q::Jour(9) + 0.3, "R1 lettre"}}) {
        SCOPED_TRACE(a.ligne);
        const auto l = LigneSuiviALaPosition(Position(a.ligne));
        ASSERT_TRUE(l);
        const auto s = LireEnregistrement<Suivi>(l->NumeroSuivi);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->ActionEnvoi, a.action);
        EXPECT_EQ(s->AgentEnvoi, a.agent);
        EXPECT_DOUBLE_EQ(s->DateEnvoi, a.date) << "an existing date is kept";
        EXPECT_EQ(s->Commentaire.Texte(), a.commentaire);
        // The list was not rebuilt after the dialog, so the command itself must have refreshed the
        // row.
        EXPECT_EQ(l->Action, a.action) << "the row follows its record";
        EXPECT_EQ(l->Commentaire.Texte(), a.commentaire);
    }

    // the reception part of A1's visit and of B1's (settled): only A1's changes, its date kept
    selection = Positions({"A1 visite", "B1 visite"});
    uint32_t choisie = 0;
    {
        test::Repondeur<TFicheSaisieActionDeSuivi> r([&](TFicheSaisieActionDeSuivi* f) {
            choisie = f->ActionsReception.size() > 1 ? f->ActionsReception[1] : 0;
            CliquerLigneLignesSuivis(f->ListeReception, 2);
            QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
        });
        ASSERT_TRUE(ModifierActionsLignesSelectionnees(false, selection, nullptr));
    }
    // Zero would mean that the dialog did not open or offered fewer than two actions, and the
    // comparisons after it would prove nothing.
    ASSERT_NE(choisie, 0u);
    const auto visiteA1 = LireEnregistrement<Suivi>(LigneSuiviALaPosition(Position("A1 visite"))->NumeroSuivi);
    const auto visiteB1 = LireEnregistrement<Suivi>(LigneSuiviALaPosition(Position("B1 visite"))->NumeroSuivi);
    EXPECT_EQ(visiteA1->ActionReception, choisie);
    EXPECT_DOUBLE_EQ(visiteA1->DateReception, Q::Jour(9) + 0.5);
    EXPECT_EQ(visiteB1->ActionReception, visite);

    // only fact rows selected: nothing to change, no dialog
    selection = Positions({"A1", "M1"});
    // No responder is installed here, so a dialog opening would have nobody to answer it. The
    // selection is emptied even though the command returns false.
    EXPECT_FALSE(ModifierActionsLignesSelectionnees(true, selection, nullptr));
    EXPECT_TRUE(selection.empty());
}

// The action rows go after Yes, with their records; after No nothing goes; fact rows never; both
// deleting commands of the menu, each with its question.
TEST_F(LignesSuivisEssai, SupprimerLesLignesSelectionnees) {
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    ConstruireLignesSuivisEleves(Eleves(), {});
    std::vector<std::string> questions;
    // The hook below uses questions and reponse by reference, so changing reponse between calls
    // changes the answer. The guard is declared after both and is therefore destroyed before them.
    int reponse = vcl::mrNo;
    essai::GardeCrochet<TProcAfficherMessage> messages{ProcAfficherMessage};
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        questions.push_back(t);
        return reponse;
    };
    // The record numbers are kept now, because once the rows are deleted their positions can no
    // longer lead to them.
    const uint32_t appelA1 = LigneSuiviALaPosition(Position("A1 appel"))->NumeroSuivi;
    const uint32_t smsA2 = LigneSuiviALaPosition(Position("A2 sms"))->NumeroSuivi;
    std::vector<uint32_t> selection = Positions({"A1", "A1 appel", "A2 sms"});
    EXPECT_EQ(SupprimerLignesSuivisSelectionnees(selection), 0u);
    EXPECT_EQ(questions, std::vector<std::string>{TraduireCle("TvlAffListeSuivisVoulezVousSupprimer")});
    EXPECT_EQ(Lignes(), kToutParEleve);
    reponse = vcl::mrYes;
    // Built afresh, since the command may change the vector it receives.
    selection = Positions({"A1", "A1 appel", "A2 sms"});
    // Three rows selected, two deleted: A1's own row is passed over. The selection then comes back
    // empty, as its positions no longer match the shortened list.
    EXPECT_EQ(SupprimerLignesSuivisSelectionnees(selection), 2u);
    EXPECT_TRUE(selection.empty());
    EXPECT_FALSE(LireEnregistrement<Suivi>(appelA1));
    EXPECT_FALSE(LireEnregistrement<Suivi>(smsA2));
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A1 visite", "A2", "R1", "R1 lettre", "M1", "M1 appel", "B1", "B1 visite", "C1",
                                                  "C1 appel"}));
    // fact rows alone: no question
    selection = Positions({"A1", "A2"});
    EXPECT_EQ(SupprimerLignesSuivisSelectionnees(selection), 0u);
    // One question for the No and one for the Yes; this call added none.
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_FALSE(SelectionContientRegleOuEvenement(selection));

    // the menu's "delete the selected follow-ups" asks its own question
    const uint32_t appelC1 = LigneSuiviALaPosition(Position("C1 appel"))->NumeroSuivi;
    // Looked up again because the earlier deletions moved "C1 appel" from position 13 to 11.
    selection = Positions({"C1", "C1 appel"});
    EXPECT_TRUE(SelectionContientRegleOuEvenement(selection));
    EXPECT_EQ(SupprimerSuivisSelectionnes(selection), 1u);
    EXPECT_EQ(questions.back(), TraduireCle("TvlAffListeSuivisVoulezVousSupprimerSuivis"));
    // If the lookup merely gave the key back, the comparison above would hold all the same; this
    // one rules that out.
    EXPECT_NE(questions.back(), "TvlAffListeSuivisVoulezVousSupprimerSuivis") << "the question has its French text";
    EXPECT_FALSE(LireEnregistrement<Suivi>(appelC1));
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A1", "A1 visite", "A2", "R1", "R1 lettre", "M1", "M1 appel", "B1", "B1 visite", "C1"}));
}

} // namespace
