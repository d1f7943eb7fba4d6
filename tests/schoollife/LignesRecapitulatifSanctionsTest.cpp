// The recap rows over the timetable fixture's pupils, the supervisor logged in: which punishments and
// sanctions the period and the chosen natures let in, as a table of cases; the counts per kind; the
// sort of each kind on its own; the cell texts, as a table; and the cells of a record gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/LignesRecapitulatifSanctions.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// A set's values, put back into it when the case ends.
class GardeEnsembleRecap {
public:
    // Binds to a live set and keeps a private copy of its values. The copy has to be initialised
    // before LongSetCopier writes into it; the source is the first argument, the destination the
    // second.
    explicit GardeEnsembleRecap(LongSet& ensemble) : ensemble_(ensemble) {
        LongSetInitialiser(copie_);
        LongSetCopier(ensemble, copie_);
    }
    // The restore comes before the release, since the saved values are read from copie_ and are
    // gone once LongSetLiberer has run.
    ~GardeEnsembleRecap() {
        LongSetCopier(copie_, ensemble_);
        LongSetLiberer(copie_);
    }
    // A copied guard would run the destructor a second time over the same guarded set, so copying
    // is ruled out; the fixture holds its guards by unique_ptr instead.
    GardeEnsembleRecap(const GardeEnsembleRecap&) = delete;
    GardeEnsembleRecap& operator=(const GardeEnsembleRecap&) = delete;

private:
    // A reference, not a copy: the guarded set has to outlive the guard, which holds for the
    // program-wide criteria it is used on here.
    LongSet& ensemble_;
    LongSet copie_{};
};

// Fixture for code that works on shared state: the first punishment criteria, the sanction
// criteria, the panel's current pupils, the row table and the period set by the host. SetUp saves
// what the tests change and then sets a known start: all natures chosen, the punishment period 5
// to 11 October. TearDown puts everything back. The helpers create records and read the rows back
// in a form that is easy to compare.
class LignesRecapitulatifSanctionsEssai : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    // the shared criteria the gathering reads, as the other tests left them
    CriteresPunition& criteres = CriteresPunitions[0];
    // The period bounds found at the start, punishments' then sanctions'. The tests and the
    // gathering itself overwrite the shared ones, so TearDown needs these to put them back.
    double demandeDe = 0, demandeA = 0, sanctionDe = 0, sanctionA = 0;
    // Empty until SetUp has got as far as saving the natures; resetting an empty pointer does
    // nothing, so TearDown can reset them in either case.
    std::unique_ptr<GardeEnsembleRecap> naturesPunition, naturesSanction;
    std::vector<uint32_t> elevesAvant;
    // Record numbers filled in by SetUp: the CPE function, a staff member who has it, one who has
    // none, and a reason for punishments.
    uint32_t cpe = 0, noel = 0, sansFonction = 0, bagarre = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // The default natures are created only when no detention nature is found, so a base that
        // already has them is not given a second series.
        if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
        NaturesSanctionCreerParDefaut();
        if (ObjetsDossierNombre() == 0) ObjetsDossierCreerParDefaut();
        if (FonctionsCompter() == 0) CreerFonctionsParDefaut();
        // The lookup runs only if the creation returns false. Either way the CPE function has to
        // be the current record afterwards, because the next line reads its number from there.
        ASSERT_TRUE(CreerFonction("CPE", true) || FonctionsTrouverParNom("CPE"));
        cpe = StockageNumeroRecordCourant(UniteFonctions().Table());
        ASSERT_TRUE(CreerAgent("NOEL", "Marc"));
        // No agent is named in this call: it acts on the one just created. It has to stay between
        // the two CreerAgent calls, or the function would go to the other agent.
        ASSERT_TRUE(ModifierFonctionAgent(cpe));
        noel = StockageNumeroRecordCourant(UniteAgents().Table());
        // This agent is deliberately given no function; the cell for such a requester is expected
        // to read "SANS ()", with the brackets kept and nothing between them.
        ASSERT_TRUE(CreerAgent("SANS", "Paul"));
        sansFonction = StockageNumeroRecordCourant(UniteAgents().Table());
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Libelle.Affecter("BAGARRE");
        ASSERT_TRUE(ObjetDossierCreer(o));
        bagarre = StockageNumeroRecordCourant(UniteObjetsDossier().Table());

        // The saving has to come before ToutesLesNatures and the new dates below, otherwise
        // TearDown would restore the fixture's own values rather than those found.
        demandeDe = criteres.DemandeDe;
        demandeA = criteres.DemandeA;
        sanctionDe = CriteresSanctions.De;
        sanctionA = CriteresSanctions.A;
        naturesPunition = std::make_unique<GardeEnsembleRecap>(criteres.Natures);
        naturesSanction = std::make_unique<GardeEnsembleRecap>(CriteresSanctions.Natures);
        elevesAvant = ElevesCourants();
        ToutesLesNatures();
        // the week of Monday 5 October
        criteres.DemandeDe = Q::Jour(5, 10);
        // The last day is given as a plain date and counts as a whole day. The sanction period is
        // not set here: a gathering without a host period copies this one into the sanction
        // criteria.
        criteres.DemandeA = Q::Jour(11, 10);
    }
    void TearDown() override {
        RecapitulatifSanctionsLibererTable();
        // A host period left in force would take the place of the criteria's dates in the next
        // test, whatever its SetUp had put there.
        OublierPeriodeRecapitulatifSanctions();
        ElevesCourants() = elevesAvant;
        criteres.DemandeDe = demandeDe;
        criteres.DemandeA = demandeA;
        CriteresSanctions.De = sanctionDe;
        CriteresSanctions.A = sanctionA;
        // Resetting the guards here restores the chosen natures before the base fixture is taken
        // down; left to the members' destruction, it would happen only after that.
        naturesPunition.reset();
        naturesSanction.reset();
        EssaiEmploiDuTemps::TearDown();
    }

    // Makes nature filtering neutral, so that a test which says nothing about natures sees its
    // rows decided by date, pupil and kind alone. Both sets are emptied first, so the call can
    // also be repeated in the middle of a test.
    void ToutesLesNatures() {
        LongSetVider(criteres.Natures);
        // Walks the kinds from 0 up to and including kGenrePunitionAutre. A kind for which no
        // nature exists gives 0 and is skipped, so 0 does not enter the punishments' set.
        for (uint8_t g = 0; g <= kGenrePunitionAutre; ++g)
            if (const uint32_t n = NaturePunitionDeGenre(g)) LongSetAjouter(n, criteres.Natures);
        LongSetVider(CriteresSanctions.Natures);
        // Unlike the punishments' set, this one also holds 0, next to the numbers of the existing
        // natures.
        LongSetAjouter(0, CriteresSanctions.Natures);
        for (uint32_t n : NaturesSanctionNumeros()) LongSetAjouter(n, CriteresSanctions.Natures);
    }
    // Finds a nature by its kind and returns the first match, so tests need not know record
    // numbers. A missing kind is reported with ADD_FAILURE because the fatal ASSERT macros cannot
    // be used in a function that returns a value.
    static uint32_t NatureSanction_(uint8_t genre) {
        for (uint32_t n : NaturesSanctionNumeros())
            if (NatureSanctionDonnerGenre(n) == genre) return n;
        ADD_FAILURE() << "no nature of kind " << int(genre);
        return 0;
    }
    // Creates one punishment and returns its record number. The optional setter runs after the
    // defaults and before the creation, so it can override each of them. The new record is left as
    // the current one of its table, which the tests adding rows one at a time depend on.
    static uint32_t Punition_(uint32_t eleve, double date, uint8_t genre = kGenrePunitionRetenue,
                              const std::function<void(Punition&)>& regler = {}) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(genre);
        r.DateDemande = date;
        // The sort test counts on this default: its punishment without a setter gets 60 and has to
        // fall between the 30 and the 120 of the two others.
        r.Duree = 60;
        // The default argument is an empty std::function; calling it would throw, hence the test.
        if (regler) regler(r);
        EXPECT_TRUE(PunitionCreer(r, false));
        return StockageNumeroRecordCourant(UnitePunitions().Table());
    }
    // Counterpart of Punition_ for sanctions. Duration, start and end keep what SanctionVider
    // gives them unless the setter fills them in, as the exclusion cases do.
    static uint32_t Sanction_(uint32_t eleve, double date, uint8_t genre = kSanctionAvertissement,
                              const std::function<void(Sanction&)>& regler = {}) {
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        s.Nature = NatureSanction_(genre);
        s.Date = date;
        if (regler) regler(s);
        EXPECT_TRUE(SanctionCreer(s));
        return StockageNumeroRecordCourant(UniteSanctions().Table());
    }
    // The records of the rows in sort order, punishments then sanctions.
    static std::vector<int32_t> Ordre() {
        // Punishments are listed with their record number, sanctions with its negative. The two
        // kinds live in separate tables and may share a number: punishment 7 and sanction 7 come
        // out as 7 and -7, so one vector shows both the kind and the order.
        std::vector<int32_t> v;
        // Positions start at 1, and the walk stops at the first one that has no row, so an empty
        // table gives an empty vector.
        for (uint32_t p = 1; const auto l = LigneRecapitulatifSanctionsALaPosition(p); ++p)
            v.push_back(l->NumeroRecord * (l->EstPunition ? 1 : -1));
        return v;
    }
    // Expected texts go through the same translation keys as the application, so the comparisons
    // do not depend on the language loaded.
    static std::string T(const char* cle) { return TraduireCle(cle); }
};

// ---- The period and the natures ----------------------------------------------------------------

TEST_F(LignesRecapitulatifSanctionsEssai, LaPeriodeEtLesNaturesChoisiesDecidentDesLignes) {
    // One record of each kind is created per case, on the same date, so a single expected answer
    // serves for both.
    struct Cas {
        const char* nom;
        double date;
        bool avecNatures; // false: the chosen sets emptied
        bool dedans;
    };
    // Dates are counted in days, so 10.0 / 24 adds ten hours. A plain comparison with fin would
    // drop the record of the 11th at 10:00, while fin + 1, midnight of the 12th, has to stay out.
    const double debut = Q::Jour(5, 10), fin = Q::Jour(11, 10);
    const Cas cas[] = {
        {"the first day", debut, true, true},
        {"the day before", debut - 1, true, false},
        {"the last day", fin, true, true},
        // a converted course exclusion carries its time of day: still the last day
        {"the last day at 10:00", fin + 10.0 / 24, true, true},
        {"the first day at 10:00", debut + 10.0 / 24, true, true},
        {"the day after", fin + 1, true, false},
        {"inside, no nature chosen", debut + 2, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Records of the previous case would otherwise still be in the base and be counted again,
        // as they belong to the same pupil.
        PunitionsSupprimerToutes();
        SanctionsSupprimerToutes();
        // Refilled in each round, so the case that empties the sets cannot affect one placed after
        // it.
        ToutesLesNatures();
        if (!c.avecNatures) {
            LongSetVider(criteres.Natures);
            LongSetVider(CriteresSanctions.Natures);
        }
        const uint32_t p = Punition_(e.alice, c.date);
        const uint32_t s = Sanction_(e.alice, c.date);
        RecapitulatifSanctionsRemplirEleves({e.alice}, true, true);
        EXPECT_EQ(RecapitulatifSanctionsNombrePunitions(), c.dedans ? 1u : 0u);
        EXPECT_EQ(RecapitulatifSanctionsNombreSanctions(), c.dedans ? 1u : 0u);
        if (c.dedans) {
            EXPECT_EQ(Ordre(), (std::vector<int32_t>{int32_t(p), -int32_t(s)}));
        }
        // both kinds over one period: the punishments' period given to the sanction criteria
        EXPECT_EQ(CriteresSanctions.De, debut);
        // Checked for each case, including those without a row: the period is handed over whether
        // or not a record is found.
        EXPECT_EQ(CriteresSanctions.A, fin);
    }
}

// The pupil file's general period stands for the criteria's, which keep theirs for the lists.
TEST_F(LignesRecapitulatifSanctionsEssai, UnePeriodeDeLHoteRemplaceCelleDesCriteres) {
    Punition_(e.alice, Q::Jour(6, 10));
    // On the last day of the host period set below, but at 10:00: the rule that the last day
    // counts whole has to hold for that period too.
    Punition_(e.alice, Q::Jour(20, 10) + 10.0 / 24);
    Sanction_(e.alice, Q::Jour(20, 10));
    // Dates that cover none of the records. If the gathering used them no sanction would be found,
    // and if it overwrote them the later checks would show it.
    CriteresSanctions.De = Q::Jour(1, 9);
    CriteresSanctions.A = Q::Jour(2, 9);
    DefinirPeriodeRecapitulatifSanctions(Q::Jour(19, 10), Q::Jour(20, 10));
    RecapitulatifSanctionsRemplirEleves({e.alice}, true, true);
    // The punishment of the 20th is the one let in; that of the 6th lies in the criteria's week,
    // which does not count while a host period is set.
    EXPECT_EQ(RecapitulatifSanctionsNombrePunitions(), 1u);
    EXPECT_EQ(RecapitulatifSanctionsNombreSanctions(), 1u);
    EXPECT_EQ(CriteresSanctions.De, Q::Jour(1, 9)) << "the sanction list's period left alone";
    EXPECT_EQ(CriteresSanctions.A, Q::Jour(2, 9));
    OublierPeriodeRecapitulatifSanctions();
    // The second fill starts afresh: the count is 1 for the punishment of the 6th, not 2 with the
    // earlier row added.
    RecapitulatifSanctionsRemplirEleves({e.alice}, true, true);
    EXPECT_EQ(RecapitulatifSanctionsNombrePunitions(), 1u) << "the week of 5 October again";
    EXPECT_EQ(RecapitulatifSanctionsNombreSanctions(), 0u);
    EXPECT_EQ(CriteresSanctions.De, Q::Jour(5, 10));
}

// The printout walks a pupil with criteria of its own: their period and natures decide, the list's
// criteria do not; without criteria every record is a row.
TEST_F(LignesRecapitulatifSanctionsEssai, LesCriteresDonnesAuxAjoutsDecident) {
    // These criteria belong to the test: they are initialised before use and released at its end,
    // and the shared ones keep the week of the 5th so that the two can be told apart.
    CriteresPunition propresPunitions{};
    CriteresPunitionInitialiser(propresPunitions, true);
    CriteresSanction propresSanctions{};
    CriteresSanctionsInitialiser(propresSanctions);
    // Emptied before one nature is added, so what the initialisation put there has no influence on
    // the cases.
    LongSetVider(propresPunitions.Natures);
    LongSetAjouter(NaturePunitionDeGenre(kGenrePunitionRetenue), propresPunitions.Natures);
    LongSetVider(propresSanctions.Natures);
    LongSetAjouter(NatureSanction_(kSanctionAvertissement), propresSanctions.Natures);
    // their period: the week after the list's
    propresPunitions.DemandeDe = propresSanctions.De = Q::Jour(12, 10);
    propresPunitions.DemandeA = propresSanctions.A = Q::Jour(18, 10);
    struct Cas {
        const char* nom;
        double date;
        uint8_t genrePunition, genreSanction;
        bool avecCriteres, dedans;
    };
    const Cas cas[] = {
        {"in their week", Q::Jour(14, 10), kGenrePunitionRetenue, kSanctionAvertissement, true, true},
        {"on their last day at 10:00", Q::Jour(18, 10) + 10.0 / 24, kGenrePunitionRetenue, kSanctionAvertissement, true, true},
        {"in the list's week only", Q::Jour(7, 10), kGenrePunitionRetenue, kSanctionAvertissement, true, false},
        {"a nature they leave out", Q::Jour(14, 10), kGenrePunitionTIG, kSanctionBlame, true, false},
        {"no criteria: always", Q::Jour(1, 9), kGenrePunitionTIG, kSanctionBlame, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Starts each case with an empty table. Records of earlier cases stay in the base but do
        // no harm, since rows are added here one record at a time and not by walking the pupil's
        // records.
        RecapitulatifSanctionsCreerTable();
        Punition_(e.alice, c.date, c.genrePunition);
        // The call receives no record number: it takes the current punishment, the one Punition_
        // has just created. Another punishment created or read in between would be added in its
        // place.
        RecapitulatifSanctionsAjouterPunition(c.avecCriteres ? &propresPunitions : nullptr);
        Sanction_(e.alice, c.date, c.genreSanction);
        RecapitulatifSanctionsAjouterSanction(c.avecCriteres ? &propresSanctions : nullptr);
        // The last case lies outside these criteria in both date and nature, so only the null
        // pointer can account for its row.
        EXPECT_EQ(RecapitulatifSanctionsNombrePunitions(), c.dedans ? 1u : 0u);
        EXPECT_EQ(RecapitulatifSanctionsNombreSanctions(), c.dedans ? 1u : 0u);
    }
    // Released after the last case, since the loop passes pointers to both criteria.
    CriteresPunitionLiberer(propresPunitions);
    CriteresSanctionsLiberer(propresSanctions);
}

TEST_F(LignesRecapitulatifSanctionsEssai, UneNatureNonChoisieEcarteSesSeulsEnregistrements) {
    // The four records share pupil and day, so nothing but the nature can separate them.
    const uint32_t retenue = Punition_(e.alice, Q::Jour(6, 10));
    Punition_(e.alice, Q::Jour(6, 10), kGenrePunitionTIG);
    const uint32_t avertissement = Sanction_(e.alice, Q::Jour(6, 10));
    Sanction_(e.alice, Q::Jour(6, 10), kSanctionBlame);
    // One nature is taken out of each set; the detention and the warning have to remain, which
    // shows that the filter works by nature and does not drop a whole kind.
    LongSetSupprimer(NaturePunitionDeGenre(kGenrePunitionTIG), criteres.Natures);
    LongSetSupprimer(NatureSanction_(kSanctionBlame), CriteresSanctions.Natures);
    RecapitulatifSanctionsRemplirEleves({e.alice}, true, true);
    EXPECT_EQ(Ordre(), (std::vector<int32_t>{int32_t(retenue), -int32_t(avertissement)}));
}

// ---- Pupils, kinds and counts ------------------------------------------------------------------

TEST_F(LignesRecapitulatifSanctionsEssai, LesComptesSuiventLesElevesEtLesGenresDemandes) {
    const double jour = Q::Jour(7, 10);
    // Three punishments alike in pupil, day and nature: each one counts, with no merging. With the
    // records below, Alice has 3 punishments and 1 sanction, Bruno 1 and 2, which gives the 4 and
    // 3 of the two-pupil cases.
    for (int i = 0; i < 3; ++i) Punition_(e.alice, jour);
    Punition_(e.bruno, jour);
    Sanction_(e.alice, jour);
    Sanction_(e.bruno, jour);
    Sanction_(e.bruno, jour);
    struct Cas {
        const char* nom;
        std::vector<uint32_t> eleves;
        bool punitions, sanctions;
        uint32_t p, s;
    };
    const Cas cas[] = {
        {"nobody", {}, true, true, 0, 0},
        {"one pupil", {e.alice}, true, true, 3, 1},
        {"two pupils", {e.alice, e.bruno}, true, true, 4, 3},
        {"punishments only", {e.alice, e.bruno}, true, false, 4, 0},
        {"sanctions only", {e.alice, e.bruno}, false, true, 0, 3},
        {"a pupil without any", {e.clara}, true, true, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Nothing is cleared between cases: each fill replaces the rows of the one before,
        // otherwise the counts would grow from case to case.
        RecapitulatifSanctionsRemplirEleves(c.eleves, c.punitions, c.sanctions);
        EXPECT_EQ(RecapitulatifSanctionsNombrePunitions(), c.p);
        EXPECT_EQ(RecapitulatifSanctionsNombreSanctions(), c.s);
        // Even with no pupil a table exists, only empty. The check is fatal because the next line
        // dereferences the pointer.
        ASSERT_NE(TableRecapitulatifSanctions(), nullptr);
        EXPECT_EQ(TableRecapitulatifSanctions()->size(), c.p + c.s);
    }
}

TEST_F(LignesRecapitulatifSanctionsEssai, LesElevesDuPanneauSontCeuxQuiComptent) {
    Punition_(e.alice, Q::Jour(7, 10));
    Punition_(e.bruno, Q::Jour(7, 10));
    // ElevesCourants gives access to the shared list itself, so this changes the panel's selection
    // for the whole program until TearDown puts the former list back.
    ElevesCourants() = {e.bruno};
    RecapitulatifSanctionsRemplir(true, true);
    ASSERT_EQ(RecapitulatifSanctionsNombrePunitions(), 1u);
    const auto ligne = LigneRecapitulatifSanctionsALaPosition(1);
    ASSERT_TRUE(ligne);
    // The row keeps the pupil's position in the sorted table, not the record number, so the
    // expected value has to be looked up.
    EXPECT_EQ(ligne->RangEleve, int32_t(StockagePositionDuRecord(UniteEleves().Table(), e.bruno, 2)));
    // An empty selection gives no rows; it is not taken to mean all pupils.
    ElevesCourants().clear();
    RecapitulatifSanctionsRemplir(true, true);
    EXPECT_EQ(TableRecapitulatifSanctions()->size(), 0u);
}

// ---- Sorting -----------------------------------------------------------------------------------

TEST_F(LignesRecapitulatifSanctionsEssai, ChaqueGenreSeTrieSeulEtLesPunitionsRestentEnTete) {
    // Dates and durations are chosen to give different orders: by date 5, 7, 9 October, by
    // duration 30 (the 5th), 60 (the 9th), 120 (the 7th). A sort on the wrong column would
    // therefore show.
    const uint32_t p9 = Punition_(e.alice, Q::Jour(9, 10));
    const uint32_t p5 = Punition_(e.alice, Q::Jour(5, 10), kGenrePunitionTIG, [](Punition& r) { r.Duree = 30; });
    const uint32_t p7 = Punition_(e.alice, Q::Jour(7, 10), kGenrePunitionRetenue, [](Punition& r) { r.Duree = 120; });
    const uint32_t s8 = Sanction_(e.alice, Q::Jour(8, 10));
    const uint32_t s6 = Sanction_(e.alice, Q::Jour(6, 10), kSanctionBlame);
    RecapitulatifSanctionsRemplirEleves({e.alice}, true, true);
    using V = std::vector<int32_t>;
    // The same sign convention as Ordre, so that the expected vectors can be written directly.
    const int32_t P9 = int32_t(p9), P5 = int32_t(p5), P7 = int32_t(p7), S8 = -int32_t(s8), S6 = -int32_t(s6);
    // never sorted: the order the walk added them in
    const V insertion = Ordre();
    // The order within each kind is recorded rather than assumed; only the three punishments ahead
    // of the two sanctions is required. The size check is fatal because the elements are then read
    // by index.
    ASSERT_EQ(insertion.size(), 5u);
    EXPECT_GT(insertion[0], 0);
    EXPECT_GT(insertion[2], 0);
    EXPECT_LT(insertion[3], 0);

    RecapitulatifSanctionsTrierSanctions(1);
    EXPECT_EQ(Ordre(), (V{insertion[0], insertion[1], insertion[2], S6, S8})) << "the punishments did not move";
    RecapitulatifSanctionsTrierPunitions(1);
    EXPECT_EQ(Ordre(), (V{P5, P7, P9, S6, S8}));
    RecapitulatifSanctionsTrierPunitions(5);
    EXPECT_EQ(Ordre(), (V{P5, P9, P7, S6, S8})) << "by duration: 30, 60, 120";
    // the work-to-do column and an unknown one keep the keys of the last sort
    for (int colonne : {6, -1, 42}) {
        RecapitulatifSanctionsTrierPunitions(colonne);
        EXPECT_EQ(Ordre(), (V{P5, P9, P7, S6, S8})) << colonne;
    }
    // Column 7, the sanctions' comment, likewise leaves the order by date from the earlier sort in
    // place.
    RecapitulatifSanctionsTrierSanctions(7);
    EXPECT_EQ(Ordre(), (V{P5, P9, P7, S6, S8}));
    // without a table nothing happens
    RecapitulatifSanctionsLibererTable();
    // Sorting neither fails on a missing table nor creates one: the pointer is still null
    // afterwards.
    RecapitulatifSanctionsTrierPunitions(1);
    EXPECT_EQ(TableRecapitulatifSanctions(), nullptr);
}

TEST_F(LignesRecapitulatifSanctionsEssai, LesRangsManquantsViennentEnPremier) {
    // All four punishments have the same date and nature and differ only in requester or reason,
    // so the sorts on columns 4 and 3 have nothing else to go by.
    const uint32_t avecNoel = Punition_(e.alice, Q::Jour(6, 10), kGenrePunitionRetenue, [&](Punition& r) { r.AgentDemandeur = noel; });
    const uint32_t personne = Punition_(e.alice, Q::Jour(6, 10));
    const uint32_t dupont = Punition_(e.alice, Q::Jour(6, 10), kGenrePunitionRetenue, [&](Punition& r) { r.ProfesseurDemandeur = e.dupont; });
    const uint32_t motif = Punition_(e.alice, Q::Jour(6, 10), kGenrePunitionRetenue, [&](Punition& r) { r.ObjetDossier = bagarre; });
    RecapitulatifSanctionsRemplirEleves({e.alice}, true, false);
    RecapitulatifSanctionsTrierPunitions(4);
    std::vector<int32_t> o = Ordre();
    ASSERT_EQ(o.size(), 4u);
    // the first teacher's rank less one meets the rows nobody asked for at 0; the first staff
    // member's rank, 1, comes after them
    EXPECT_EQ(o.back(), int32_t(avecNoel));
    // The three leading rows have equal keys, so their order among themselves is not fixed. Both
    // sides are sorted by record number before being compared, which checks who is there and not
    // in what order.
    std::sort(o.begin(), o.end() - 1);
    std::vector<int32_t> sansDemandeurOuPremierProfesseur{int32_t(personne), int32_t(dupont), int32_t(motif)};
    std::sort(sansDemandeurOuPremierProfesseur.begin(), sansDemandeurOuPremierProfesseur.end());
    EXPECT_EQ(std::vector<int32_t>(o.begin(), o.end() - 1), sansDemandeurOuPremierProfesseur);
    RecapitulatifSanctionsTrierPunitions(3);
    // Only this row has a reason; the three without one sort ahead of it.
    EXPECT_EQ(Ordre().back(), int32_t(motif));
}

// ---- Cell texts --------------------------------------------------------------------------------

TEST_F(LignesRecapitulatifSanctionsEssai, TextesDesCellules) {
    // Both the creation and the expected text are functions, not values: the record must be
    // created inside the loop, after the previous case's records are deleted, and the text is
    // worked out only when it is compared.
    struct Cas {
        const char* nom;
        bool punition;
        std::function<uint32_t()> creer;
        int colonne;
        std::function<std::string()> attendu;
    };
    const double jour = Q::Jour(6, 10);
    // Builds a creation to be run later. The returned lambda outlives this call, so it copies the
    // setter and the nature's kind; references to them would dangle.
    auto punition = [&](auto regler, uint8_t genre = kGenrePunitionRetenue) {
        return [=, this] { return Punition_(e.alice, jour, genre, regler); };
    };
    auto sanction = [&](uint8_t genre, auto regler) { return [=, this] { return Sanction_(e.alice, jour, genre, regler); }; };
    // A generic lambda, so the same empty setter fits punishments and sanctions alike.
    auto rien = [](auto&) {};
    // Several cases fill in a field that the nature does not show: a warning with a duration of 2
    // still gives an empty cell, whereas a temporary exclusion with 3 gives the number and the
    // word for days. A permanent exclusion shows its start alone, and only when one is set. A line
    // break in a comment becomes a single space: "Vu\r\nen conseil" reads "Vu en conseil".
    const Cas cas[] = {
        {"punishment date", true, punition(rien), 1, [&] { return DateEnTexteCourt(TDateTime(jour)); }},
        {"punishment nature", true, punition(rien), 2, [] { return NaturePunitionDeGenre(kGenrePunitionRetenue) ? std::string(LireEnregistrement<NaturePunition>(NaturePunitionDeGenre(kGenrePunitionRetenue))->Nom.Texte()) : std::string("?"); }},
        {"punishment reason", true, punition([&](Punition& r) { r.ObjetDossier = bagarre; }), 3, [] { return std::string("BAGARRE"); }},
        {"no reason", true, punition(rien), 3, [] { return std::string(); }},
        {"staff requester", true, punition([&](Punition& r) { r.AgentDemandeur = noel; }), 4, [] { return std::string("NOEL (CPE)"); }},
        {"requester without function", true, punition([&](Punition& r) { r.AgentDemandeur = sansFonction; }), 4, [] { return std::string("SANS ()"); }},
        {"teacher requester", true, punition([&](Punition& r) { r.ProfesseurDemandeur = e.dupont; }), 4,
         [&] { return FormaterNomPrenomProfesseur(e.dupont, false, true) + " (" + T("TvlConstProfesseur") + ")"; }},
        {"nobody asked", true, punition(rien), 4, [] { return std::string(); }},
        {"detention of no length", true, punition([](Punition& r) { r.Duree = 0; }), 5, [] { return std::string(); }},
        {"work to do on one line", true, punition([](Punition& r) { r.CommentaireDemande.Affecter("Copier\r\nla regle"); }), 6,
         [] { return std::string("Copier la regle"); }},
        {"sanction date", false, sanction(kSanctionAvertissement, rien), 1, [&] { return DateEnTexteCourt(TDateTime(jour)); }},
        {"sanction decider", false, sanction(kSanctionAvertissement, [&](Sanction& s) { s.Demandeur = noel; }), 4,
         [] { return std::string("NOEL (CPE)"); }},
        {"warning: no period", false, sanction(kSanctionAvertissement, [&](Sanction& s) { s.Debut = s.Fin = jour; }), 5,
         [] { return std::string(); }},
        {"warning: no duration", false, sanction(kSanctionAvertissement, [](Sanction& s) { s.Duree = 2; }), 6, [] { return std::string(); }},
        {"permanent exclusion without start", false, sanction(kSanctionExclusionDefinitive, rien), 5, [] { return std::string(); }},
        {"permanent exclusion from a day", false, sanction(kSanctionExclusionDefinitive, [](Sanction& s) { s.Debut = Q::Jour(12, 10); }), 5,
         [] { return T("TvlAffRecapPunitionSanctionAPartirDu") + " 12/10"; }},
        {"permanent exclusion: no duration", false, sanction(kSanctionExclusionDefinitive, [](Sanction& s) { s.Duree = 1; }), 6,
         [] { return std::string(); }},
        {"temporary exclusion's period", false,
         sanction(kSanctionExclusionTemporaire, [](Sanction& s) { s.Debut = Q::Jour(12, 10), s.Fin = Q::Jour(14, 10); }), 5,
         [] { return "du " + DateEnTexteCourt(TDateTime(Q::Jour(12, 10))) + " au " + DateEnTexteCourt(TDateTime(Q::Jour(14, 10))) + " inclus"; }},
        {"temporary exclusion's duration", false, sanction(kSanctionExclusionTemporaire, [](Sanction& s) { s.Duree = 3; }), 6,
         [] { return "3 " + T("TvlDureeSanctionJours"); }},
        {"comment on one line", false, sanction(kSanctionBlame, [](Sanction& s) { s.Commentaire.Affecter("Vu\r\nen conseil"); }), 7,
         [] { return std::string("Vu en conseil"); }},
        {"no column 8", false, sanction(kSanctionBlame, rien), 8, [] { return std::string(); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PunitionsSupprimerToutes();
        SanctionsSupprimerToutes();
        c.creer();
        RecapitulatifSanctionsRemplirEleves({e.alice}, true, true);
        // Exactly one record exists at this point, so position 1 is its row whichever kind it is.
        const auto ligne = LigneRecapitulatifSanctionsALaPosition(1);
        ASSERT_TRUE(ligne);
        // The kind passed has to match the row's. When it does not, the text is empty except in
        // column 1, where the date cell holds ten spaces.
        EXPECT_EQ(RecapitulatifSanctionsTexteCellule(*ligne, c.punition, c.colonne), c.attendu());
        // a cell of the other kind's list is empty
        EXPECT_EQ(RecapitulatifSanctionsTexteCellule(*ligne, !c.punition, c.colonne), c.colonne == 1 ? std::string(10, ' ') : std::string());
    }
}

TEST_F(LignesRecapitulatifSanctionsEssai, UneExclusionDeCoursDonneSonHeureEtSaDuree) {
    // For this nature the duration column is built from the place of the excluded lesson as well
    // as the duration, so both are set.
    const uint32_t p = Punition_(e.alice, Q::Jour(6, 10), kGenrePunitionExclusion, [](Punition& r) {
        r.PlaceExclusion = int32_t(Q::Place(6, 1, 10));
        r.Duree = 2;
    });
    RecapitulatifSanctionsRemplirEleves({e.alice}, true, false);
    const auto ligne = LigneRecapitulatifSanctionsALaPosition(1);
    ASSERT_TRUE(ligne);
    std::string heure, duree;
    PunitionDonnerHeureExclusion(p, heure);
    PunitionDonnerDureeExclusion(p, duree);
    // The expected form is an hour without a colon, then " - ", then the duration as
    // PunitionDonnerDureeExclusion writes it; the 3 added below skips that separator.
    const std::string texte = RecapPunitionDuree(*ligne);
    EXPECT_EQ(texte.find(':'), std::string::npos) << texte;
    EXPECT_NE(texte.find(" - "), std::string::npos) << texte;
    EXPECT_EQ(texte.substr(texte.find(" - ") + 3), duree);
    // Without this, an empty duration would match an empty end of the text and the comparison
    // above would prove nothing.
    EXPECT_FALSE(duree.empty());
}

TEST_F(LignesRecapitulatifSanctionsEssai, UnEnregistrementDisparuDonneDesCellulesVides) {
    // Reason and requester are filled in so that, while the record exists, these cells have
    // something to show; their emptiness later comes from the deletion.
    const uint32_t p = Punition_(e.alice, Q::Jour(6, 10), kGenrePunitionRetenue, [&](Punition& r) {
        r.AgentDemandeur = noel;
        r.ObjetDossier = bagarre;
    });
    const uint32_t s = Sanction_(e.alice, Q::Jour(6, 10), kSanctionBlame, [&](Sanction& r) { r.Demandeur = noel; });
    // The rows are gathered before the deletion and stay in the table afterwards. They refer to
    // records by number, and the cell texts are read when asked for, which is how a row can be
    // left without its record.
    RecapitulatifSanctionsRemplirEleves({e.alice}, true, true);
    ASSERT_TRUE(PunitionsSupprimerParNumero(p));
    ASSERT_TRUE(SanctionsSupprimerParNumero(s));
    const auto punition = LigneRecapitulatifSanctionsALaPosition(1);
    ASSERT_TRUE(punition);
    // Goes through the six punishment columns; the sanctions below have a seventh, the comment.
    // The date cell keeps its ten spaces in both kinds.
    for (int colonne = 1; colonne <= 6; ++colonne)
        EXPECT_EQ(RecapitulatifSanctionsTexteCellule(*punition, true, colonne), colonne == 1 ? std::string(10, ' ') : std::string()) << colonne;
    const auto sanction = LigneRecapitulatifSanctionsALaPosition(2);
    ASSERT_TRUE(sanction);
    for (int colonne = 1; colonne <= 7; ++colonne)
        EXPECT_EQ(RecapitulatifSanctionsTexteCellule(*sanction, false, colonne), colonne == 1 ? std::string(10, ' ') : std::string()) << colonne;
    // sorting rows whose records are gone puts them first, and moves nothing of the other kind
    RecapitulatifSanctionsTrierPunitions(1);
    // The sort has to cope with a record it can no longer read and must not drop its row.
    EXPECT_EQ(RecapitulatifSanctionsNombrePunitions(), 1u);
}

} // namespace
