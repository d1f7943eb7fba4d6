// The recap list's rows worked out by hand over the two-class timetable, in the four counting modes,
// under the thresholds at their edges and the criteria sets, and on hour grids without a morning or
// without an afternoon.
//
// Window: Monday 14 September to Friday 16 October 2026 (a public holiday); Friday mornings are not
// worked. Flags are written R/H/S: receivable, outside the school, health.
// - ALICE (6A): A0 Monday 7 September all day, before the window. A1 Monday 14 at 09h-10h (R1 H0 S1):
//   French missed at 09h. A2 Friday 18 all day (R0 H1 S0): the morning and its Latin not worked.
//   A3 Tuesday 29 at 08h (R1 H1 S1) and A4 at 09h (R0 H0 S0): one morning, opposite flags; maths
//   missed at 09h. Lateness Thursday 24 at 08h (10 minutes) and on the holiday at 10h.
// - BRUNO (5B): B1 Friday 11 at 10h to Monday 14 at 09h (R1 H1 S0), begun before the window: its
//   Monday morning inside, French missed at 08h. B0 Friday 25 at 08h-09h (R1 H1 S1), wholly on a
//   morning not worked. B2 Thursday 15 October at 11h to the holiday's end (R0 H0 S1).
// An absence without any worked place in the window (B0, C3) is no absence: it is not counted, as
// the views beside the list and the rates leave it out; one running over a closed morning (A2) or
// into the holiday (B2) counts once, its closed half-days adding nothing.
// - CLARA (6A up to 6 October, 5B after): C1 Monday 5 October afternoon (R0 H1 S0), C2 Thursday 8 at
//   10h (R1 H0 S0), neither in a course; C3 on the holiday at 10h, no worked place. Lateness
//   Wednesday 7 at 09h (5 minutes).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "recordstore/Stockage.h"
#include "schoollife/recap/ComptageRecapListe.h"
#include "schoollife/recap/LignesRecapitulatives.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;
using EnsembleCRL = LongSet CriteresRecapAbsRet::*;
constexpr EnsembleCRL kEnsemblesCRL[] = {&CriteresRecapAbsRet::Classes,     &CriteresRecapAbsRet::MotifsAbsence,
                                        &CriteresRecapAbsRet::MotifsRetard, &CriteresRecapAbsRet::Regimes,
                                        &CriteresRecapAbsRet::Professeurs,  &CriteresRecapAbsRet::Matieres,
                                        &CriteresRecapAbsRet::Jours,        &CriteresRecapAbsRet::Creneaux};

LongSet CopieCRL(const LongSet& s) {
    LongSet c{};
    if (s.Valeurs) LongSetCopier(s, c);
    return c;
}

// The three criteria records and the recap list's context as the test found them, put back after.
class GardeRecapCRL {
public:
    GardeRecapCRL() : criteres_(SelectionsAbsences), contexte_(RecapListeAbsRet) {
        for (auto& b : criteres_)
            for (EnsembleCRL e : kEnsemblesCRL) b.*e = CopieCRL(b.*e);
        contexte_.Lignes.Vider();
        contexte_.Classes = CopieCRL(contexte_.Classes);
        contexte_.MotifsAbsence = CopieCRL(contexte_.MotifsAbsence);
        contexte_.MotifsRetard = CopieCRL(contexte_.MotifsRetard);
    }
    ~GardeRecapCRL() {
        SelectionsAbsencesLiberer();
        SelectionsAbsences = criteres_;
        LibererTableRecapListeAbsRet();
        LongSetLiberer(RecapListeAbsRet.Classes);
        LongSetLiberer(RecapListeAbsRet.MotifsAbsence);
        LongSetLiberer(RecapListeAbsRet.MotifsRetard);
        RecapListeAbsRet = contexte_;
    }
    GardeRecapCRL(const GardeRecapCRL&) = delete;
    GardeRecapCRL& operator=(const GardeRecapCRL&) = delete;

private:
    std::array<CriteresRecapAbsRet, 3> criteres_;
    ContexteRecapListeAbsRet contexte_;
    essai::GardeCrochet<bool> absences_{AfficherAbsencesRecap}, retards_{AfficherRetardsRecap};
};

// A pupil's expected row: pupil and class as record numbers (0: none), then the columns.
struct LigneCRL {
    uint32_t Eleve, Classe, NombreClasses;
    uint32_t Total;
    int32_t Absences;
    uint32_t R, NR, H, D, S, NS;
    int32_t Retards;
};

class ComptageRecapListe_ : public essai::EssaiEmploiDuTemps {
protected:
    GardeRecapCRL garde_;
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    uint32_t a1 = 0, retardAlice = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        AujourdhuiPeriodes = [] { return Q::Jour(30, 10) + 0.5; };
        // As a base opening does: every class and reason selected.
        ReinitialiserSelectionsRecapitulatifs();
    }

    static uint32_t Absence_(uint32_t eleve, uint32_t debut, uint32_t fin, uint8_t r, uint8_t h, uint8_t s) {
        EXPECT_TRUE(AbsenceCreer(eleve, 0, debut, fin, 0));
        Absence image = AbsenceCourante();
        image.Recevable = r;
        image.HorsEtablissement = h;
        image.CauseSante = s;
        EXPECT_TRUE(AbsenceModifier(image));
        return StockageNumeroRecordCourant(UniteAbsences().Table());
    }
    static uint32_t Retard_(uint32_t eleve, uint32_t place, int32_t duree) {
        EXPECT_TRUE(RetardCreer(eleve, place, 0, 0, "", duree));
        return StockageNumeroRecordCourant(UniteRetards().Table());
    }
    void Faits() {
        quinzaine.calendrier.DemiJournees[2 * 4] = 0;
        Absence_(e.alice, Q::Place(7, 0), Q::Place(7, 3), 0, 1, 0);
        a1 = Absence_(e.alice, Q::Place(14, 1), Q::Place(14, 2), 1, 0, 1);
        Absence_(e.alice, Q::Place(18, 0), Q::Place(18, 3), 0, 1, 0);
        Absence_(e.alice, Q::Place(29, 0), Q::Place(29, 0), 1, 1, 1);
        Absence_(e.alice, Q::Place(29, 1), Q::Place(29, 1), 0, 0, 0);
        retardAlice = Retard_(e.alice, Q::Place(24, 0), 10);
        Retard_(e.alice, Q::Place(16, 2, 10), 10);
        Absence_(e.bruno, Q::Place(11, 2), Q::Place(14, 1), 1, 1, 0);
        Absence_(e.bruno, Q::Place(25, 0), Q::Place(25, 1), 1, 1, 1);
        Absence_(e.bruno, Q::Place(15, 3, 10), Q::Place(16, 3, 10), 0, 0, 1);
        Absence_(e.clara, Q::Place(5, 2, 10), Q::Place(5, 3, 10), 0, 1, 0);
        Absence_(e.clara, Q::Place(8, 2, 10), Q::Place(8, 2, 10), 1, 0, 0);
        Absence_(e.clara, Q::Place(16, 2, 10), Q::Place(16, 2, 10), 1, 1, 1);
        Retard_(e.clara, Q::Place(7, 1, 10), 5);
    }

    // What the list's refresh copies from the recaps' record, over the window.
    static void Contexte(uint8_t mode) {
        CriteresRecapAbsRet& k = CriteresRecapitulatifs();
        k.Comptabilisation = mode;
        ContexteRecapListeAbsRet& x = RecapListeAbsRet;
        x.PremierePlace = Q::Place(14, 0);
        x.DernierePlace = Q::Place(17, 0, 10) - 1;
        LongSetLiberer(x.Classes);
        LongSetLiberer(x.MotifsAbsence);
        LongSetLiberer(x.MotifsRetard);
        x.Classes = CopieCRL(k.Classes);
        x.MotifsAbsence = CopieCRL(k.MotifsAbsence);
        x.MotifsRetard = CopieCRL(k.MotifsRetard);
        x.Comptabilisation = k.Comptabilisation;
        x.MinimumParEleveActif = k.MinimumParEleveActif;
        x.MinimumParEleve = k.MinimumParEleve;
        x.NonReglesSeulement = k.NonReglesSeulement;
        x.MinimumParAbsenceActif = k.MinimumParAbsenceActif;
        x.MinimumParAbsence = k.MinimumParAbsence;
    }
    static void Ensemble(LongSet& s, const std::vector<uint32_t>& valeurs) {
        LongSetVider(s);
        if (!s.Valeurs) LongSetInitialiser(s);
        for (uint32_t v : valeurs) LongSetAjouter(v, s);
    }

    // The pupil rows in pupil order (class rows are the class builder's).
    static std::vector<LigneRecapListeAbsRet> Lignes() {
        std::vector<LigneRecapListeAbsRet> v;
        for (const LigneRecapListeAbsRet& l : RecapListeAbsRet.Lignes.Lignes())
            if (l.Eleve != 0) v.push_back(l);
        std::stable_sort(v.begin(), v.end(), [](const LigneRecapListeAbsRet& a, const LigneRecapListeAbsRet& b) { return a.Eleve < b.Eleve; });
        return v;
    }
    static uint32_t RangEleve(uint32_t n) { return StockagePositionDuRecord(UniteEleves().Table(), n, UniteEleves().Description().IndexNom); }
    static uint32_t RangClasse(uint32_t n) {
        return n ? StockagePositionDuRecord(UniteClasses().Table(), n, UniteClasses().Description().IndexNom) : 0;
    }
    // Built in the mode under the criteria asked (the recaps' record without), the rows compared
    // column by column with those expected, in pupil order.
    static void Verifier(uint8_t mode, const std::vector<LigneCRL>& attendues, uint8_t visible = 1,
                         const CriteresRecapAbsRet* demande = nullptr) {
        Contexte(mode);
        ConstruireRecapListeAbsRet(demande ? *demande : CriteresRecapitulatifs());
        const std::vector<LigneRecapListeAbsRet> lignes = Lignes();
        ASSERT_EQ(lignes.size(), attendues.size());
        for (size_t i = 0; i < lignes.size(); ++i) {
            const LigneRecapListeAbsRet& l = lignes[i];
            const LigneCRL& a = attendues[i];
            SCOPED_TRACE("row " + std::to_string(i + 1));
            EXPECT_EQ(l.Eleve, RangEleve(a.Eleve));
            EXPECT_EQ(l.Classe, RangClasse(a.Classe)) << "class";
            EXPECT_EQ(l.NombreClasses, a.NombreClasses) << "class count";
            EXPECT_EQ(l.Total, a.Total) << "total";
            EXPECT_EQ(l.Absences, a.Absences) << "absences";
            EXPECT_EQ(l.Recevable, a.R) << "receivable";
            EXPECT_EQ(l.NonRecevable, a.NR) << "not receivable";
            EXPECT_EQ(l.HorsEtab, a.H) << "outside";
            EXPECT_EQ(l.DansEtab, a.D) << "inside";
            EXPECT_EQ(l.Sante, a.S) << "health";
            EXPECT_EQ(l.NonSante, a.NS) << "not health";
            EXPECT_EQ(l.Retards, a.Retards) << "lateness";
            EXPECT_EQ(l.Visible, visible);
        }
    }

    // The rows of the facts with every criterion at its default, per mode.
    LigneCRL Alice(uint8_t mode) const {
        switch (mode) {
        // French on A1, maths on A4.
        case kComptageHeuresCours: return {e.alice, e.sixieme, 1, 2, 4, 1, 1, 0, 2, 1, 1, 1};
        // Monday 14 morning and afternoon, Friday 18 afternoon, Tuesday 29 morning: 4 half-days.
        // The smallest pair sum would be 5, the Tuesday counted twice.
        case kComptageDJBrutes: return {e.alice, e.sixieme, 1, 4, 4, 3, 2, 2, 3, 3, 2, 1};
        // Each side: one place of a morning and two of an afternoon, or two and one: 150.
        case kComptageDJCalculees: return {e.alice, e.sixieme, 1, 300, 4, 150, 150, 150, 150, 150, 150, 1};
        // A1 200, A2 100, A3 100, A4 0: its half-day is A3's.
        default: return {e.alice, e.sixieme, 1, 400, 4, 300, 100, 200, 200, 300, 100, 1};
        }
    }
    LigneCRL Bruno(uint8_t mode) const {
        switch (mode) {
        case kComptageHeuresCours: return {e.bruno, e.cinquieme, 1, 1, 2, 1, 0, 1, 0, 0, 1, 0};
        case kComptageDJBrutes: return {e.bruno, e.cinquieme, 1, 2, 2, 1, 1, 1, 1, 1, 1, 0};
        // B1: the two Monday morning places; B2: Thursday's 11h.
        case kComptageDJCalculees: return {e.bruno, e.cinquieme, 1, 150, 2, 100, 50, 100, 50, 50, 100, 0};
        // B1: 200 stored, 100 inside the window.
        default: return {e.bruno, e.cinquieme, 1, 200, 2, 100, 100, 100, 100, 100, 100, 0};
        }
    }
    LigneCRL Clara(uint8_t mode) const {
        switch (mode) {
        // No course missed: the row goes, and comes back with the lateness alone.
        case kComptageHeuresCours: return ClaraRetard();
        case kComptageDJBrutes: return {e.clara, e.cinquieme, 2, 2, 2, 1, 1, 1, 1, 0, 2, 1};
        case kComptageDJCalculees: return {e.clara, e.cinquieme, 2, 150, 2, 50, 100, 100, 50, 0, 150, 1};
        default: return {e.clara, e.cinquieme, 2, 200, 2, 100, 100, 100, 100, 0, 200, 1};
        }
    }
    LigneCRL AliceRetard() const { return {e.alice, e.sixieme, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}; }
    LigneCRL ClaraRetard() const { return {e.clara, e.cinquieme, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1}; }
};

TEST_F(ComptageRecapListe_, QuatreModesCalculesALaMain) {
    ASSERT_NO_FATAL_FAILURE(Faits());
    // Cursors elsewhere, kept by the build.
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), a1));
    ASSERT_TRUE(StockageAllerAuRecord(UniteRetards().Table(), retardAlice));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e.bruno));
    for (uint8_t mode : {kComptageHeuresCours, kComptageDJBrutes, kComptageDJCalculees, kComptageDJBulletin}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Verifier(mode, {Alice(mode), Bruno(mode), Clara(mode)});
    }
    EXPECT_EQ(StockageNumeroRecordCourant(UniteAbsences().Table()), a1);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteRetards().Table()), retardAlice);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), e.bruno);
}

TEST_F(ComptageRecapListe_, SeuilsAuxBords) {
    ASSERT_NO_FATAL_FAILURE(Faits());
    struct Cas {
        const char* Nom;
        uint8_t Mode;
        bool ParAbsence;
        uint32_t MinimumParAbsence;
        bool ParEleve;
        uint32_t MinimumParEleve;
        bool Retard;
        uint32_t MinimumRetard;
        std::vector<LigneCRL> Lignes;
    };
    const LigneCRL aliceA1Brut{e.alice, e.sixieme, 1, 2, 1, 2, 0, 0, 2, 2, 0, 1};
    const LigneCRL aliceA1Bulletin{e.alice, e.sixieme, 1, 200, 1, 200, 0, 0, 200, 200, 0, 1};
    LigneCRL aliceSansRetard = Alice(kComptageDJBrutes), claraSansRetard = Clara(kComptageDJBrutes);
    aliceSansRetard.Retards = claraSansRetard.Retards = 0;
    const Cas cas[] = {
        // Raw half-days each absence covers inside the window: A1 2, A2 1, A3 1, A4 1, B1 1, B2 1,
        // C1 1, C2 1. A4 covers the morning A3 began: above 0 all the same, as every other one.
        {"raw, per absence 0: the second absence of a morning is one half-day long", kComptageDJBrutes, true, 0, false, 0, false, 0,
         {Alice(kComptageDJBrutes), Bruno(kComptageDJBrutes), Clara(kComptageDJBrutes)}},
        {"raw, per absence 1: A1 alone is above", kComptageDJBrutes, true, 1, false, 0, false, 0, {aliceA1Brut, ClaraRetard()}},
        {"raw, per absence 2: exactly 2 is not above", kComptageDJBrutes, true, 2, false, 0, false, 0, {AliceRetard(), ClaraRetard()}},
        // Pupils' raw totals: ALICE 4, BRUNO 2, CLARA 2.
        {"raw, per pupil 3", kComptageDJBrutes, false, 0, true, 3, false, 0, {Alice(kComptageDJBrutes), ClaraRetard()}},
        {"raw, per pupil 4: exactly 4 is not above", kComptageDJBrutes, false, 0, true, 4, false, 0, {AliceRetard(), ClaraRetard()}},
        // Computed: A1 1.00, A2 1.00, A3 and A4 0.50 (ALICE 3.00); BRUNO and CLARA 1.50.
        {"computed, per absence 1: 1.00 is not above", kComptageDJCalculees, true, 1, false, 0, false, 0, {AliceRetard(), ClaraRetard()}},
        {"computed, per pupil 1", kComptageDJCalculees, false, 0, true, 1, false, 0,
         {Alice(kComptageDJCalculees), Bruno(kComptageDJCalculees), Clara(kComptageDJCalculees)}},
        {"computed, per pupil 3: 3.00 is not above", kComptageDJCalculees, false, 0, true, 3, false, 0, {AliceRetard(), ClaraRetard()}},
        // Report card: A1 2.00, the others 1.00 or less; ALICE 4.00, BRUNO and CLARA 2.00.
        {"report card, per absence 1", kComptageDJBulletin, true, 1, false, 0, false, 0, {aliceA1Bulletin, ClaraRetard()}},
        {"report card, per pupil 2: 2.00 is not above", kComptageDJBulletin, false, 0, true, 2, false, 0,
         {Alice(kComptageDJBulletin), ClaraRetard()}},
        {"course hours: no minimum applies", kComptageHeuresCours, true, 5, true, 5, false, 0,
         {Alice(kComptageHeuresCours), Bruno(kComptageHeuresCours), Clara(kComptageHeuresCours)}},
        // Lateness of 10 (ALICE) and 5 minutes (CLARA).
        {"lateness longer than 5", kComptageDJBrutes, false, 0, false, 0, true, 5,
         {Alice(kComptageDJBrutes), Bruno(kComptageDJBrutes), claraSansRetard}},
        {"lateness longer than 10", kComptageDJBrutes, false, 0, false, 0, true, 10,
         {aliceSansRetard, Bruno(kComptageDJBrutes), claraSansRetard}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        CriteresRecapAbsRet& k = CriteresRecapitulatifs();
        k.MinimumParAbsenceActif = c.ParAbsence;
        k.MinimumParAbsence = c.MinimumParAbsence;
        k.MinimumParEleveActif = c.ParEleve;
        k.MinimumParEleve = c.MinimumParEleve;
        k.MinimumRetardActif = c.Retard;
        k.MinimumDureeRetard = c.MinimumRetard;
        Verifier(c.Mode, c.Lignes);
    }
}

// Raw half-days under the sets and switches; A1 and ALICE's Thursday lateness settled.
TEST_F(ComptageRecapListe_, CriteresDesEnsembles) {
    ASSERT_NO_FATAL_FAILURE(Faits());
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), a1));
    ASSERT_TRUE(AbsenceModifierReglement(true));
    ASSERT_TRUE(StockageAllerAuRecord(UniteRetards().Table(), retardAlice));
    ASSERT_TRUE(RetardModifierReglement(true));
    const uint8_t m = kComptageDJBrutes;
    // A2, A3, A4: Friday 18 afternoon and Tuesday 29 morning.
    const LigneCRL aliceNonReglee{e.alice, e.sixieme, 1, 2, 3, 1, 2, 2, 1, 1, 2, 0};
    // C2 alone: 8 October, in 5B.
    const LigneCRL claraEn5B{e.clara, e.cinquieme, 2, 1, 1, 1, 0, 0, 1, 0, 1, 1};
    LigneCRL alice = Alice(m), bruno = Bruno(m), clara = Clara(m);
    LigneCRL aliceSansRetard = alice, claraSansRetard = clara;
    aliceSansRetard.Retards = claraSansRetard.Retards = 0;
    struct Cas {
        const char* Nom;
        std::function<void(CriteresRecapAbsRet&)> Choisir;
        std::vector<LigneCRL> Lignes;
        uint8_t Visible = 1;
    };
    const Cas cas[] = {
        {"settled ones counted", [](CriteresRecapAbsRet&) {}, {alice, bruno, clara}},
        {"not settled only", [](CriteresRecapAbsRet& k) { k.NonReglesSeulement = true; }, {aliceNonReglee, bruno, clara}},
        {"no absence reason", [](CriteresRecapAbsRet& k) { Ensemble(k.MotifsAbsence, {}); }, {AliceRetard(), ClaraRetard()}},
        {"no lateness reason", [](CriteresRecapAbsRet& k) { Ensemble(k.MotifsRetard, {}); }, {aliceSansRetard, bruno, claraSansRetard}},
        {"no class", [](CriteresRecapAbsRet& k) { Ensemble(k.Classes, {}); }, {}},
        {"5B only: by the classes of each absence's and lateness's own dates",
         [this](CriteresRecapAbsRet& k) { Ensemble(k.Classes, {e.cinquieme}); }, {bruno, claraEn5B}},
        {"cumulate by class: pupil rows hidden", [](CriteresRecapAbsRet& k) { k.CumulParClasse = true; }, {alice, bruno, clara}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Each case from the defaults of a base opening.
        ReinitialiserSelectionsRecapitulatifs();
        c.Choisir(CriteresRecapitulatifs());
        Verifier(m, c.Lignes, c.Visible);
    }
}

// The lateness are counted under the criteria the build is given, whatever the recaps' record holds:
// a batch asks with its own, and the screen's record is not read behind it.
TEST_F(ComptageRecapListe_, LesRetardsSuiventLesCriteresDonnes) {
    ASSERT_NO_FATAL_FAILURE(Faits());
    const uint8_t m = kComptageDJBrutes;
    const LigneCRL alice = Alice(m), bruno = Bruno(m), clara = Clara(m);
    LigneCRL aliceSansRetard = alice, claraSansRetard = clara;
    aliceSansRetard.Retards = claraSansRetard.Retards = 0;
    // the same criteria but no lateness reason, in a set of its own
    CriteresRecapAbsRet demande = CriteresRecapitulatifs();
    demande.MotifsRetard = LongSet{};
    Ensemble(demande.MotifsRetard, {});
    Verifier(m, {aliceSansRetard, bruno, claraSansRetard}, 1, &demande);
    EXPECT_GT(CriteresRecapitulatifs().MotifsRetard.Nombre, 0u) << "the recaps' record untouched";
    Verifier(m, {alice, bruno, clara});
    // and the other way round: the record without lateness reason, the request with all of them
    LongSetLiberer(demande.MotifsRetard);
    demande.MotifsRetard = CopieCRL(CriteresRecapitulatifs().MotifsRetard);
    Ensemble(CriteresRecapitulatifs().MotifsRetard, {});
    Verifier(m, {alice, bruno, clara}, 1, &demande);
    LongSetLiberer(demande.MotifsRetard);
}

// A class created once the base is open is in the classes set and counts at the next build.
TEST_F(ComptageRecapListe_, ClasseCreeeApresOuverture) {
    ASSERT_NO_FATAL_FAILURE(Faits());
    ASSERT_TRUE(CreerClasse("4C"));
    const uint32_t quatrieme = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_EQ(AffecterEleveALaClasse(e.bruno, quatrieme, Q::Jour(1), Q::Jour(4, 7)), ResultatPlacement::Fait);
    LigneCRL bruno = Bruno(kComptageDJBrutes);
    bruno.Classe = quatrieme;
    Verifier(kComptageDJBrutes, {Alice(kComptageDJBrutes), bruno, Clara(kComptageDJBrutes)});
}

// Eight places a day, all of them in the morning or all in the afternoon: the half with no place
// gives 0 instead of dividing by it. Shares of eight places round half to even: one place 12.5
// gives 12, three 37.5 give 38; CLARA's total of six places is 75, not the two rounded 38s.
TEST_F(ComptageRecapListe_, GrilleSansMatinOuSansApresMidi) {
    quinzaine.grille.PlacesParJour = 8;
    quinzaine.grille.HeuresParJour = 8;
    for (int32_t midi : {8, 0}) {
        SCOPED_TRACE("first afternoon place " + std::to_string(midi));
        quinzaine.grille.PremierePlaceApresMidi = midi;
        const std::vector<uint32_t> absences = {
            Absence_(e.alice, Q::Place(14, 0), Q::Place(14, 0), 1, 1, 1),
            Absence_(e.bruno, Q::Place(15, 0), Q::Place(15, 2), 0, 0, 0),
            Absence_(e.clara, Q::Place(5, 0, 10), Q::Place(5, 2, 10), 1, 1, 1),
            Absence_(e.clara, Q::Place(8, 0, 10), Q::Place(8, 2, 10), 0, 0, 0),
        };
        Verifier(kComptageDJCalculees, {
                                           {e.alice, e.sixieme, 1, 12, 1, 12, 0, 12, 0, 12, 0, 0},
                                           {e.bruno, e.cinquieme, 1, 38, 1, 0, 38, 0, 38, 0, 38, 0},
                                           {e.clara, e.cinquieme, 2, 75, 2, 38, 38, 38, 38, 38, 38, 0},
                                       });
        for (uint32_t a : absences) ASSERT_TRUE(AbsencesSupprimerParNumero(a));
    }
}

// Two absences of one pupil over the same place (an older base may hold them): in computed
// half-days the place counts once on each side and in the total, never more than the half-day.
TEST_F(ComptageRecapListe_, AbsencesQuiSeChevauchentComptentUneFois) {
    Absence_(e.alice, Q::Place(14, 0), Q::Place(14, 1), 1, 1, 1);
    Absence_(e.alice, Q::Place(14, 1), Q::Place(14, 1), 1, 0, 0);
    Absence_(e.bruno, Q::Place(15, 0), Q::Place(15, 1), 1, 1, 1);
    Absence_(e.bruno, Q::Place(15, 1), Q::Place(15, 2), 0, 0, 0);
    ASSERT_EQ(StockageNombreRecords(UniteAbsences().Table()), 4u) << "the overlaps are kept";
    Verifier(kComptageDJCalculees, {
                                       {e.alice, e.sixieme, 1, 100, 2, 100, 0, 100, 50, 100, 50, 0},
                                       // the morning whole and half the afternoon, each side's own places
                                       {e.bruno, e.cinquieme, 1, 150, 2, 100, 100, 100, 100, 100, 100, 0},
                                   });
}

// A pupil without a class belongs to the unnamed class record: the criteria as a base opening
// sets them take him in, his absence is listed, and the classes' summary still reads "all".
TEST_F(ComptageRecapListe_, EleveSansClasseDansLesCriteresParDefaut) {
    // the default class every base holds, as a new base makes it
    ClassesCreerParDefaut();
    const uint32_t sansNom = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(ClasseCourante().Nom.Texte().empty());
    ASSERT_TRUE(CreerEleve("SANSCLASSE", "Paul", sansNom, 38000));
    const uint32_t paul = StockageNumeroRecordCourant(UniteEleves().Table());
    ReinitialiserSelectionsRecapitulatifs();
    ASSERT_EQ(ClassesDeLEleveEntreDates(paul, Q::Jour(14), Q::Jour(14)), std::vector<uint32_t>{sansNom});
    Absence_(paul, Q::Place(14, 0), Q::Place(14, 1), 1, 1, 1);
    Verifier(kComptageDJBrutes, {{paul, sansNom, 1, 1, 1, 1, 0, 1, 0, 1, 0, 0}});
    EXPECT_EQ(ClassesNommeesChoisiesRecap(CriteresRecapitulatifs().Classes), ClassesCompterNonHistoriques());
}

} // namespace
