// The missed-meals recap over the two-class timetable: a week in half-days and a day in hours
// checked value by value against counts made by hand (a holiday, a Wednesday afternoon not worked,
// two absences in one morning, an absence begun before the window, a reason and a settled status
// that change nothing), a lunch without absence, a meal on a day of an unselected class, a regime
// left out, and the class rows with their double click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/recap/RecapRepas.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlMotifAbsence.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

// The recaps' sets and cumulate switch replaced for the test, the program's put back.
class GardeCriteresRecapRepas {
public:
    GardeCriteresRecapRepas() : sauve_(CriteresRecapitulatifs()) {
        for (LongSet* s : Ensembles()) {
            *s = LongSet{};
            LongSetInitialiser(*s);
        }
    }
    ~GardeCriteresRecapRepas() {
        for (LongSet* s : Ensembles()) LongSetLiberer(*s);
        CriteresRecapitulatifs() = sauve_;
    }
    GardeCriteresRecapRepas(const GardeCriteresRecapRepas&) = delete;
    GardeCriteresRecapRepas& operator=(const GardeCriteresRecapRepas&) = delete;

private:
    static std::vector<LongSet*> Ensembles() {
        CriteresRecapAbsRet& c = CriteresRecapitulatifs();
        return {&c.Classes, &c.Regimes, &c.MotifsAbsence};
    }
    CriteresRecapAbsRet sauve_;
};

class RecapRepas_ : public essai::EssaiEmploiDuTemps {
protected:
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<std::string> tri_{ColonneTriRecapRepas};
    essai::GardeCrochet<PasGrilleHoraire> horaire_{GrilleHoraireBase};

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        AujourdhuiPeriodes = [] { return Q::Jour(30, 10); };
        // places of one hour, as the fortnight's grid has them
        GrilleHoraireBase = PasGrilleHoraire{};
        criteres_ = std::make_unique<GardeCriteresRecapRepas>();
        demiPension = UnRegime("DEMI-PENSIONNAIRE", 1);
        externe = UnRegime("EXTERNE", 0);
        interne = UnRegime("INTERNE", 3);
        Regime(e.alice, demiPension);
        Regime(e.bruno, externe);
        ASSERT_TRUE(CreerEleve("DAVID", "", 0, 39000));
        david = StockageNumeroRecordCourant(UniteEleves().Table());
        ASSERT_TRUE(CreerRelationClasseEleve(e.sixieme, david, Q::Jour(1), Q::Jour(4, 7)));
        Regime(david, interne);
        ASSERT_TRUE(MotifAbsenceCreer("MALADIE"));
        maladie = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
        Choisir(CriteresRecapitulatifs().Classes, {e.sixieme, e.cinquieme});
        // CLARA has no regime: 0 stands for it
        Choisir(CriteresRecapitulatifs().Regimes, {0, demiPension, externe});
        CriteresRecapitulatifs().CumulParClasse = false;
        ColonneTriRecapRepas = "ColRecapRepasEleves";
    }
    void TearDown() override {
        LibererTableRecapRepas();
        criteres_.reset();
        EssaiEmploiDuTemps::TearDown();
    }

    static uint32_t UnRegime(const char* libelle, uint8_t genre) {
        EXPECT_TRUE(CreerRegimeEleve(libelle, genre));
        return StockageNumeroRecordCourant(UniteRegimesEleve().Table());
    }
    static void Regime(uint32_t eleve, uint32_t regime) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        Eleve r = EleveCourant();
        r.AnneeCourante.Regime = regime;
        ASSERT_TRUE(UniteEleves().Modifier(&r, CM_MODIFIER_ELEVE));
    }
    static void Choisir(LongSet& ensemble, const std::vector<uint32_t>& valeurs) {
        LongSetVider(ensemble);
        for (uint32_t v : valeurs) LongSetAjouter(v, ensemble);
    }
    static uint32_t Absence_(uint32_t eleve, uint32_t debut, uint32_t fin, uint32_t motif = 0) {
        EXPECT_TRUE(AbsenceCreer(eleve, motif, debut, fin, 0));
        return StockageNumeroRecordCourant(UniteAbsences().Table());
    }
    static void Repas_(uint32_t eleve, uint8_t repas, double date) { EXPECT_TRUE(CreerAbsenceRepas(eleve, repas, date)); }

    // One row as shown: pupil (or class row "[class]"), classes, regime, absence, lunches, dinners.
    struct Rangee {
        std::string Eleve, Classes, Regime, Absences;
        int32_t Midi = 0, Soir = 0;
        bool operator==(const Rangee&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& o, const Rangee& r) {
        return o << r.Eleve << "|" << r.Classes << "|" << r.Regime << "|" << r.Absences << "|" << r.Midi << "|" << r.Soir;
    }
    static std::vector<Rangee> Construire(double debut, double fin) {
        DefinirFenetreRecapRepas(debut, fin, CriteresRecapitulatifs());
        ConstruireRecapRepasAbsRet();
        return Affichees();
    }
    static std::vector<Rangee> Affichees() {
        std::vector<Rangee> v;
        for (uint32_t p = 1; p <= CompterLignesVisiblesRecapRepas(); ++p) {
            const LigneRecapRepas* l = LigneRecapRepasALaPosition(p);
            if (!l) break;
            Rangee r;
            if (l->Eleve == 0) {
                std::string n;
                LireNombreElevesLigneRecapRepas(*l, n);
                r.Eleve = "[" + n + "]";
            } else {
                LireNomEleveLigneRecapRepas(*l, r.Eleve);
            }
            LireClassesLigneRecapRepas(*l, r.Classes);
            LireRegimeLigneRecapRepas(*l, r.Regime);
            LireAbsencesLigneRecapRepas(*l, r.Absences);
            r.Midi = l->RepasMidi;
            r.Soir = l->RepasSoir;
            v.push_back(r);
        }
        return v;
    }
    static std::string Nom(uint32_t eleve) {
        std::string t;
        FormaterNomEleve(eleve, 2, t);
        return t;
    }
    static std::string DJ(int n) { return std::to_string(n) + "  1/2j"; }

    // The week of Monday 12 to Friday 16 October (the Friday a public holiday).
    void SemaineDOctobre() {
        // Monday whole day and Tuesday morning: three half-days, six places
        Absence_(e.alice, Q::Place(12, 0, 10), Q::Place(13, 1, 10));
        // Wednesday 9h to the end of the day: the afternoon is not worked, one half-day
        Absence_(e.alice, Q::Place(14, 1, 10), Q::Place(14, 3, 10));
        // two absences in Thursday's morning: one half-day
        Absence_(e.alice, Q::Place(15, 0, 10), Q::Place(15, 0, 10));
        Absence_(e.alice, Q::Place(15, 1, 10), Q::Place(15, 1, 10));
        // the holiday counts nothing, and alone gives no row
        Absence_(e.alice, Q::Place(16, 0, 10), Q::Place(16, 3, 10));
        Repas_(e.alice, 1, Q::Jour(12, 10));
        Repas_(e.alice, 3, Q::Jour(13, 10));
        // a lunch without any absence
        Repas_(e.bruno, 1, Q::Jour(14, 10));
        // begun on Friday 9: only Monday's morning is in the window
        Absence_(e.clara, Q::Place(9, 0, 10), Q::Place(12, 1, 10));
        // a reason the criteria do not hold, settled and not receivable: counted all the same
        const uint32_t a = Absence_(e.clara, Q::Place(15, 2, 10), Q::Place(15, 3, 10), maladie);
        ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), a));
        ASSERT_TRUE(AbsenceModifierReglement(true));
        // an unselected regime: neither absences nor meals
        Absence_(david, Q::Place(12, 0, 10), Q::Place(12, 3, 10));
        Repas_(david, 3, Q::Jour(12, 10));
    }

    std::unique_ptr<GardeCriteresRecapRepas> criteres_;
    uint32_t demiPension = 0, externe = 0, interne = 0, david = 0, maladie = 0;
};

// By hand, in half-days: ALICE Monday morning and afternoon, Tuesday morning, Wednesday morning,
// Thursday morning (its two absences together) = 5, the holiday nothing; BRUNO 0 with his lunch;
// CLARA Monday morning (from the absence begun on Friday 9) and Thursday afternoon = 2.
TEST_F(RecapRepas_, UneSemaineEnDemiJourneesValeurParValeur) {
    SemaineDOctobre();
    const std::vector<Rangee> attendu = {
        {Nom(e.alice), "6A", "DEMI-PENSIONNAIRE", DJ(5), 1 + 1, 1},
        {Nom(e.bruno), "5B", "EXTERNE", DJ(0), 1, 0},
        {Nom(e.clara), "5B", TraduireCle("TvlAffRecapRepasAbsRetSansRegime"), DJ(2), 0, 0},
    };
    EXPECT_EQ(Construire(Q::Jour(12, 10), Q::Jour(16, 10)), attendu);
    EXPECT_FALSE(RecapRepasAbsRet.EnHeures);
    std::string t;
    LireTotalAbsencesRecapRepas(t);
    EXPECT_EQ(t, DJ(7));
    LireTotalRepasMidiRecapRepas(t);
    EXPECT_EQ(t, "3");
    LireTotalRepasSoirRecapRepas(t);
    EXPECT_EQ(t, "1");
    LireHintAbsencesRecapRepas(t);
    EXPECT_EQ(t, TraduireCle("TvlAffRecapRepasAbsRetNbrDemiJournees"));
}

// By hand, in places of Monday 12 October alone: ALICE the whole day, 4; CLARA the morning of the
// absence begun on Friday, 2; BRUNO's Wednesday lunch is out of the day.
TEST_F(RecapRepas_, UnJourEnHeuresValeurParValeur) {
    SemaineDOctobre();
    const std::vector<Rangee> attendu = {
        {Nom(e.alice), "6A", "DEMI-PENSIONNAIRE", "4h00", 1, 0},
        {Nom(e.clara), "5B", TraduireCle("TvlAffRecapRepasAbsRetSansRegime"), "2h00", 0, 0},
    };
    EXPECT_EQ(Construire(Q::Jour(12, 10), Q::Jour(12, 10)), attendu);
    EXPECT_TRUE(RecapRepasAbsRet.EnHeures);
    std::string t;
    LireTotalAbsencesRecapRepas(t);
    EXPECT_EQ(t, "6h00");
    LireHintAbsencesRecapRepas(t);
    EXPECT_EQ(t, TraduireCle("TvlAffRecapRepasAbsRetNbrHeures"));
    // Thursday alone: the two absences of the morning are two places, the afternoon's two more
    EXPECT_EQ(Construire(Q::Jour(15, 10), Q::Jour(15, 10)).size(), 2u);
    ASSERT_NE(LigneRecapRepasALaPosition(1), nullptr);
    EXPECT_EQ(LigneRecapRepasALaPosition(1)->Absences, 2);
}

// CLARA is in 6A up to Tuesday 6 October and in 5B from the 7th; with 6A alone chosen she is listed
// (through 6A), her Monday lunch counts, her Thursday meals and absence, taken in 5B, do not.
TEST_F(RecapRepas_, UnRepasDUnJourDansUneClasseNonChoisieNeComptePas) {
    Choisir(CriteresRecapitulatifs().Classes, {e.sixieme});
    Repas_(e.clara, 1, Q::Jour(5, 10));
    Repas_(e.clara, 3, Q::Jour(8, 10));
    Absence_(e.clara, Q::Place(8, 0, 10), Q::Place(8, 1, 10));
    const std::vector<Rangee> attendu = {{Nom(e.clara), "6A, 5B", TraduireCle("TvlAffRecapRepasAbsRetSansRegime"), DJ(0), 1, 0}};
    EXPECT_EQ(Construire(Q::Jour(5, 10), Q::Jour(9, 10)), attendu);
    ASSERT_NE(LigneRecapRepasALaPosition(1), nullptr);
    EXPECT_EQ(LigneRecapRepasALaPosition(1)->NombreClasses, 2u);
    // only meals on 5B's days: no row at all
    Choisir(CriteresRecapitulatifs().Classes, {e.sixieme});
    EXPECT_TRUE(Construire(Q::Jour(7, 10), Q::Jour(9, 10)).empty());
}

// With cumulate by class, one row per class carrying its pupils' sums, its pupils hidden until the
// class is opened; sorted by lunches, the classes follow their own count and each keeps its pupils
// right under it.
TEST_F(RecapRepas_, LignesDeClasseEtOuvertureDUneClasse) {
    SemaineDOctobre();
    CriteresRecapitulatifs().CumulParClasse = true;
    ColonneTriRecapRepas = "ColRecapRepasMidi";
    const std::vector<Rangee> fermees = {
        {"[2]", "5B", "", DJ(2), 1, 0},
        {"[1]", "6A", "", DJ(5), 2, 1},
    };
    EXPECT_EQ(Construire(Q::Jour(12, 10), Q::Jour(16, 10)), fermees);
    std::string t;
    LireTotalAbsencesRecapRepas(t);
    EXPECT_EQ(t, DJ(7)) << "class rows are not counted in the totals";
    ASSERT_NE(LigneRecapRepasALaPosition(1), nullptr);
    BasculerClasseRecapRepas(1);
    const std::vector<Rangee> ouverte = {
        {"[2]", "5B", "", DJ(2), 1, 0},
        {Nom(e.clara), "5B", TraduireCle("TvlAffRecapRepasAbsRetSansRegime"), DJ(2), 0, 0},
        {Nom(e.bruno), "5B", "EXTERNE", DJ(0), 1, 0},
        {"[1]", "6A", "", DJ(5), 2, 1},
    };
    EXPECT_EQ(Affichees(), ouverte);
    // a pupil row opens nothing
    ASSERT_NE(LigneRecapRepasALaPosition(2), nullptr);
    BasculerClasseRecapRepas(2);
    EXPECT_EQ(Affichees(), ouverte);
}

// A display end before its start stands for the start's day alone, in hours.
TEST_F(RecapRepas_, UneFinAvantLeDebutDonneLeJourDuDebut) {
    SemaineDOctobre();
    const std::vector<Rangee> lundi = Construire(Q::Jour(12, 10), Q::Jour(12, 10));
    EXPECT_EQ(Construire(Q::Jour(12, 10), Q::Jour(9, 10)), lundi);
    EXPECT_TRUE(RecapRepasAbsRet.EnHeures);
}

// The meals are walked once every pupil's absences are: a row made by a meal alone comes after the
// rows made by absences, which is the order of pupils tied on the sort column. BRUNO (before CLARA
// in the pupils' records) and CLARA, both of 5B, each miss one lunch; only CLARA was absent.
TEST_F(RecapRepas_, UneLigneFaiteParUnRepasSeulVientApresLesAutresAEgalite) {
    Repas_(e.bruno, 1, Q::Jour(12, 10));
    Absence_(e.clara, Q::Place(12, 0, 10), Q::Place(12, 1, 10));
    Repas_(e.clara, 1, Q::Jour(12, 10));
    ColonneTriRecapRepas = "ColRecapRepasMidi";
    const std::vector<Rangee> attendu = {
        {Nom(e.clara), "5B", TraduireCle("TvlAffRecapRepasAbsRetSansRegime"), DJ(1), 1, 0},
        {Nom(e.bruno), "5B", "EXTERNE", DJ(0), 1, 0},
    };
    EXPECT_EQ(Construire(Q::Jour(12, 10), Q::Jour(16, 10)), attendu);
}

// An empty set of classes or of regimes lets nobody through, meals included.
TEST_F(RecapRepas_, UnEnsembleVideNeLaissePasserPersonne) {
    SemaineDOctobre();
    Choisir(CriteresRecapitulatifs().Regimes, {});
    EXPECT_TRUE(Construire(Q::Jour(12, 10), Q::Jour(16, 10)).empty());
    Choisir(CriteresRecapitulatifs().Regimes, {0, demiPension, externe});
    Choisir(CriteresRecapitulatifs().Classes, {});
    EXPECT_TRUE(Construire(Q::Jour(12, 10), Q::Jour(16, 10)).empty());
}

} // namespace
